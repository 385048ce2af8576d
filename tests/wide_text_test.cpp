/*
 * Tests conversion between wide strings and UTF-8 in both directions, including where input ends
 * and which input is refused. Refusals are compared as exception text, so a changed message fails
 * these tests too.
 */
#include <gtest/gtest.h>

#include "Velmora/WideText.h"
#include "tannix/errors.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Returns "none" when nothing is thrown, so a missing refusal shows as a text mismatch; other
// exception types pass through.
template <typename Convert, typename Text>
std::string errorOf(Convert convert, const Text& text) {
  try {
    convert(text);
  } catch (const tannix::TannixException& error) {
    return error.what();
  }
  return "none";
}

const char* const conversionFailed = "Conversion from string to wstring failed!";

TEST(WideText, ConvertsBothWays) {
  const struct {
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"", L""},
      {"abc", L"abc"},                                // the most units for a byte
      {"\xE2\x82\xAC\xE2\x82\xAC", L"\x20AC\x20AC"},  // the most bytes for a 16-bit unit
      {"\xF0\x9F\x98\x80\xF0\x9F\x8C\x8D\xF0\x9F\x8E\x89",
       L"\U0001F600\U0001F30D\U0001F389"},  // and for a 32-bit one
      {"\xC3\xA9\xF4\x8F\xBF\xBF", L"\u00E9\U0010FFFF"},
      {"\xF0\x9F\x98\x80",
       sizeof(wchar_t) == 2 ? std::wstring{0xD83D, 0xDE00} : std::wstring(L"\U0001F600")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wideToUtf8(c.wide), c.utf8);
    EXPECT_EQ(utf8ToWide(c.utf8), c.wide);
  }
}

TEST(WideText, StopsAtTheFirstNulWithoutJudgingTheRest) {
  EXPECT_EQ(wideToUtf8({L'a', 0, 0xD800, static_cast<wchar_t>(-1)}), "a");
  // The s suffix keeps the bytes after the NUL; a plain literal would be cut to "a" before the
  // call.
  EXPECT_EQ(utf8ToWide("a\0\xFF"s), L"a");
}

TEST(WideText, RefusesIllFormedText) {
  for (const std::wstring& wide : {std::wstring{L'a', 0xD800}, {0xD800, L'a'}, {0xDC00, 0xD800}}) {
    EXPECT_EQ(errorOf(wideToUtf8, wide), conversionFailed);
  }
  // In order: a cut-off sequence, a lead byte followed by a space, an encoded surrogate (U+D800),
  // and an overlong NUL.
  for (const char* utf8 : {"a\xC3", "\xE9 ab", "\xED\xA0\x80", "\xC0\x80"}) {
    EXPECT_EQ(errorOf(utf8ToWide, utf8), conversionFailed);
  }
}

#if WCHAR_MAX > 0xFFFF
TEST(WideText, RefusesUnitsAboveTheLastCodePoint) {
  // 0x110000 is one past U+10FFFF; a 16-bit wchar_t would truncate it to 0, hence the guard.
  for (const int unit : {0x110000, 0x200000, -1}) {
    EXPECT_EQ(errorOf(wideToUtf8, std::wstring{L'a', static_cast<wchar_t>(unit)}),
              conversionFailed);
  }
}
#endif

}  // namespace
}  // namespace velmora
