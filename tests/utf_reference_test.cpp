/*
 * Checks the UTF transcoders against reference encodings over the whole code point range. One
 * UTF-32 list is turned by encodedAs into UTF-8 and UTF-16, and each encoding serves both as
 * source and as expected result, so conversions are tested in both directions. A shared helper
 * runs each of them in strict and tolerant mode.
 */
#include <gtest/gtest.h>

#include "Iconv.h"
#include "Unicode/Utf.h"

namespace velmora {
namespace {

template <typename Converter, typename In, typename Out>
testing::AssertionResult converts(Converter converter, const std::vector<In>& source,
                                  const std::vector<Out>& expected) {
  for (const UtfMode mode : {UTF_STRICT, UTF_TOLERANT}) {
    // Sized to exactly the expected length, so the converter gets no spare room, and a short
    // result shows as out stopping before the end.
    std::vector<Out> target(expected.size());
    const In* in = source.data();
    Out* out = target.data();
    const UtfResult result = converter(&in, in + source.size(), &out, out + target.size(), mode);
    if (result != UTF_DONE || in != source.data() + source.size() ||
        out != target.data() + target.size() || target != expected) {
      return testing::AssertionFailure()
             << "mode " << mode << ": result " << result << " at unit " << in - source.data();
    }
  }
  return testing::AssertionSuccess();
}

TEST(UtfReference, EveryScalarValueConvertsAsIconvConvertsIt) {
  std::vector<char32_t> utf32;
  // Starting at 1 leaves out U+0000; skipping the 2,048 surrogates then gives 1,112,063 values.
  for (char32_t value = 1; value <= 0x10FFFF; ++value) {
    if (value < 0xD800 || value > 0xDFFF) utf32.push_back(value);
  }
  const auto utf8 = encodedAs<std::uint8_t>("UTF-8", utf32);
  const auto utf16 = encodedAs<char16_t>("UTF-16LE", utf32);
  const auto little = encodedAs<std::uint8_t>("UTF-16LE", utf32);
  const auto big = encodedAs<std::uint8_t>("UTF-16BE", utf32);

  EXPECT_TRUE(converts(transcodeUtf8ToUtf16Le, utf8, little));
  EXPECT_TRUE(converts(transcodeUtf8ToUtf16Be, utf8, big));
  EXPECT_TRUE(converts(transcodeUtf16LeToUtf8, little, utf8));
  EXPECT_TRUE(converts(transcodeUtf16BeToUtf8, big, utf8));
  EXPECT_TRUE(converts(transcodeUtf8ToUtf32, utf8, utf32));
  EXPECT_TRUE(converts(transcodeUtf32ToUtf8, utf32, utf8));
  EXPECT_TRUE(converts(transcodeUtf16ToUtf32, utf16, utf32));
  EXPECT_TRUE(converts(transcodeUtf32ToUtf16, utf32, utf16));

  // Order 0 must match the little-endian bytes; 1 and 7 must both match the big-endian ones.
  for (const int order : {0, 1, 7}) {
    // Appends the byte order as a sixth argument, since converts passes only five.
    const auto inOrder = [order](auto worker) {
      return [=](auto... arguments) { return worker(arguments..., UtfByteOrder{order}); };
    };
    const auto& bytes = order == 0 ? little : big;
    EXPECT_TRUE(converts(inOrder(transcodeUtf8ToUtf16Bytes), utf8, bytes)) << order;
    EXPECT_TRUE(converts(inOrder(transcodeUtf16BytesToUtf8), bytes, utf8)) << order;
  }
}

}  // namespace
}  // namespace velmora
