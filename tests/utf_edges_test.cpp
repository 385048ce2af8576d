// What a reference converter cannot judge. Every buffer is on the heap and of exact size, so that
// AddressSanitizer sees one unit too many.
#include <gtest/gtest.h>

#include <vector>

#include "Unicode/Utf.h"

namespace velmora {
namespace {

using Units = std::vector<std::uint32_t>;
using Bytes = std::vector<std::uint8_t>;

// Source and target cursors are passed by address and come back moved past what was read and
// written, whatever the result, so a caller can go on from there.
template <typename In, typename Out>
using Converter = UtfResult (*)(const In**, const In*, Out**, Out*, UtfMode) noexcept;

template <typename Unit>
std::vector<Unit> bufferOf(const Units& units) {
  std::vector<Unit> buffer(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) buffer[i] = static_cast<Unit>(units[i]);
  return buffer;
}

const std::vector<int> strict = {0};
// Mode 7 stands beside 1, so being tolerant cannot hang on the exact value 1.
const std::vector<int> tolerant = {1, 7};
const std::vector<int> both = {0, 1, 7};

struct Case {
  Units source;
  std::size_t room;
  std::vector<int> modes;
  UtfResult result;
  std::ptrdiff_t read;
  Units written;           // all that is written; the rest of the target must be untouched
  std::ptrdiff_t nul = 0;  // how many of the last written units are a NUL that is not passed
};

template <typename In, typename Out>
void expectCases(Converter<In, Out> converter, const std::vector<Case>& cases) {
  constexpr std::uint32_t untouched = 0x55;
  for (const Case& c : cases) {
    for (const int mode : c.modes) {
      SCOPED_TRACE(testing::Message()
                   << testing::PrintToString(c.source) << ", room " << c.room << ", mode " << mode);
      const auto source = bufferOf<In>(c.source);
      auto target = bufferOf<Out>(Units(c.room, untouched));
      const In* in = source.data();
      Out* out = target.data();
      EXPECT_EQ(converter(&in, in + source.size(), &out, out + c.room, UtfMode{mode}), c.result);
      EXPECT_EQ(in - source.data(), c.read);
      // A final NUL is written, but the cursor stays on it, so text appended later would overwrite
      // it.
      EXPECT_EQ(out - target.data(), std::ssize(c.written) - c.nul);
      Units expected = c.written;
      expected.resize(c.room, untouched);
      EXPECT_EQ(Units(target.begin(), target.end()), expected);
    }
  }
}

TEST(UtfEdges, BadUtf8StopsAtItsLeadByteBeforeRoomIsTested) {
  const struct {
    // Length is judged first, by the lead byte alone: 0xF8 claims five bytes and 0xFF six, so 0xFF
    // with four more is truncated and with five more malformed. For the same reason 0xE0 0x41 is
    // truncated, though 0x41 can never continue a sequence.
    Units source;
    UtfResult result;
  } sequences[] = {
      {{0xC3}, UTF_INPUT_TRUNCATED},
      {{0xE0, 0x41}, UTF_INPUT_TRUNCATED},
      {{0xF0, 0x9F, 0x98}, UTF_INPUT_TRUNCATED},
      {{0xFF}, UTF_INPUT_TRUNCATED},
      {{0xFF, 0x80, 0x80, 0x80, 0x80}, UTF_INPUT_TRUNCATED},
      {{0xFF, 0x80, 0x80, 0x80, 0x80, 0x80}, UTF_INPUT_MALFORMED},
      {{0xF8, 0x88, 0x80, 0x80}, UTF_INPUT_TRUNCATED},
      {{0xF8, 0x88, 0x80, 0x80, 0x80}, UTF_INPUT_MALFORMED},
      {{0x80}, UTF_INPUT_MALFORMED},
      {{0xC0, 0x80}, UTF_INPUT_MALFORMED},
      {{0xC1, 0xBF}, UTF_INPUT_MALFORMED},
      {{0xC3, 0xC0}, UTF_INPUT_MALFORMED},
      {{0xE0, 0x9F, 0xBF}, UTF_INPUT_MALFORMED},
      {{0xE2, 0x82, 0x41}, UTF_INPUT_MALFORMED},
      {{0xF0, 0x8F, 0xBF, 0xBF}, UTF_INPUT_MALFORMED},
      {{0xF0, 0x9F, 0x98, 0x7F}, UTF_INPUT_MALFORMED},
      {{0xF4, 0x41, 0x80, 0x80}, UTF_INPUT_MALFORMED},
      {{0xF4, 0x90, 0x80, 0x80}, UTF_INPUT_MALFORMED},
      {{0xF5, 0x80, 0x80, 0x80}, UTF_INPUT_MALFORMED},
  };
  for (const auto& s : sequences) {
    // With no room at all, the result is still the fault in the source and not UTF_OUTPUT_FULL.
    expectCases(transcodeUtf8ToUtf16Le, {{s.source, 0, both, s.result, 0, {}}});
    expectCases(transcodeUtf8ToUtf32, {{s.source, 4, both, s.result, 0, {}}});
    const auto bytes = bufferOf<std::uint8_t>(s.source);
    EXPECT_FALSE(checkUtf8Sequence(bytes.data(), bytes.data() + bytes.size()));
  }
}

// A NUL ends the text: from 0x41, 0, 0xFF two bytes are read and the 0xFF is not judged. A
// character goes out whole or not at all, so 0xF0 0x9F 0x98 0x80 writes nothing into a room of 3,
// as its surrogate pair takes four bytes. An encoded surrogate is malformed in strict mode and
// becomes U+FFFD in tolerant mode, but room is tested before that: too little gives
// UTF_OUTPUT_FULL in both.
TEST(UtfEdges, Utf8ToUtf16) {
  expectCases(transcodeUtf8ToUtf16Le,
              {
                  {{}, 0, both, UTF_DONE, 0, {}},
                  {{0x41, 0, 0xFF}, 6, both, UTF_DONE, 2, {0x41, 0, 0, 0}, 2},
                  {{0}, 1, both, UTF_OUTPUT_FULL, 0, {}},
                  {{0xF0, 0x9F, 0x98, 0x80}, 3, both, UTF_OUTPUT_FULL, 0, {}},
                  {{0x41, 0xED, 0xA0, 0x80}, 4, strict, UTF_INPUT_MALFORMED, 1, {0x41, 0}},
                  {{0x41, 0xED, 0xBF, 0xBF}, 4, tolerant, UTF_DONE, 4, {0x41, 0, 0xFD, 0xFF}},
                  {{0x41, 0xED, 0xA0, 0x80}, 2, both, UTF_OUTPUT_FULL, 1, {0x41, 0}},
              });
  expectCases(transcodeUtf8ToUtf16Be,
              {{{0xED, 0xA0, 0x80}, 2, tolerant, UTF_DONE, 3, {0xFF, 0xFD}},
               {{0xED, 0xA0, 0x80}, 2, strict, UTF_INPUT_MALFORMED, 0, {}}});
}

// Tolerant mode keeps a lone surrogate as its three-byte form instead of replacing it: D800 D800
// DC00 gives ED A0 80 for the first unit and F0 90 80 80 for the pair, seven bytes in all. Both a
// truncated and a malformed source are reported before a lack of room. In the little-endian cases,
// an odd last byte is half a unit and so truncated.
TEST(UtfEdges, Utf16ToUtf8) {
  expectCases(transcodeUtf16BeToUtf8,
              {
                  {{0, 0x41, 0, 0, 0xDC, 0}, 4, both, UTF_DONE, 4, {0x41, 0}, 1},
                  {{0, 0}, 0, both, UTF_OUTPUT_FULL, 0, {}},
                  {{0xD8, 0x3D, 0xDE, 0}, 3, both, UTF_OUTPUT_FULL, 0, {}},
                  {{0, 0x41, 0xD8, 0}, 1, both, UTF_INPUT_TRUNCATED, 2, {0x41}},
                  {{0xD8, 0, 0, 0x41}, 0, strict, UTF_INPUT_MALFORMED, 0, {}},
                  {{0xDC, 0}, 0, strict, UTF_INPUT_MALFORMED, 0, {}},
                  {{0xDC, 0, 0, 0x41}, 4, tolerant, UTF_DONE, 4, {0xED, 0xB0, 0x80, 0x41}},
                  {{0xD8, 0, 0xD8, 0, 0xDC, 0},
                   7,
                   tolerant,
                   UTF_DONE,
                   6,
                   {0xED, 0xA0, 0x80, 0xF0, 0x90, 0x80, 0x80}},
              });
  expectCases(transcodeUtf16LeToUtf8,
              {
                  {{0x41, 0, 0x42}, 4, both, UTF_INPUT_TRUNCATED, 2, {0x41}},
                  {{0x3D, 0xD8, 0}, 4, both, UTF_INPUT_TRUNCATED, 0, {}},
                  {{0, 0xDC}, 3, tolerant, UTF_DONE, 2, {0xED, 0xB0, 0x80}},
              });
}

// As with UTF-16 output, a tolerated surrogate becomes U+FFFD, and a lack of room is reported
// before the surrogate is judged.
TEST(UtfEdges, Utf8ToUtf32) {
  expectCases(transcodeUtf8ToUtf32, {
                                        {{0x41, 0, 0x42}, 3, both, UTF_DONE, 2, {0x41, 0}, 1},
                                        {{0}, 0, both, UTF_OUTPUT_FULL, 0, {}},
                                        {{0xED, 0xA0, 0x80}, 1, strict, UTF_INPUT_MALFORMED, 0, {}},
                                        {{0xED, 0xA0, 0x80}, 1, tolerant, UTF_DONE, 3, {0xFFFD}},
                                        {{0xED, 0xA0, 0x80}, 0, both, UTF_OUTPUT_FULL, 0, {}},
                                    });
}

// In these cases only surrogates depend on the mode, and they are tested before room. Values past
// 0x10FFFF still get four bytes in both modes, up to 0x1FFFFF, the largest that 21 bits hold; from
// 0x200000 on, the three bytes of U+FFFD are written instead.
TEST(UtfEdges, Utf32ToUtf8) {
  expectCases(transcodeUtf32ToUtf8,
              {
                  {{0x41, 0, 0x42}, 3, both, UTF_DONE, 2, {0x41, 0}, 1},
                  {{0x20AC}, 2, both, UTF_OUTPUT_FULL, 0, {}},
                  {{0xD800}, 0, strict, UTF_INPUT_MALFORMED, 0, {}},
                  {{0xD800}, 3, tolerant, UTF_DONE, 1, {0xED, 0xA0, 0x80}},
                  {{0x110000}, 4, both, UTF_DONE, 1, {0xF4, 0x90, 0x80, 0x80}},
                  {{0x1FFFFF}, 4, both, UTF_DONE, 1, {0xF7, 0xBF, 0xBF, 0xBF}},
                  {{0x200000}, 3, both, UTF_DONE, 1, {0xEF, 0xBF, 0xBD}},
                  {{0xFFFFFFFF}, 3, both, UTF_DONE, 1, {0xEF, 0xBF, 0xBD}},
                  {{0x200000}, 2, both, UTF_OUTPUT_FULL, 0, {}},
              });
}

// Tolerated lone surrogates pass through unchanged. A high surrogate at the end is truncated even
// with no room left, whereas a complete pair without room gives UTF_OUTPUT_FULL.
TEST(UtfEdges, Utf16ToUtf32) {
  expectCases(transcodeUtf16ToUtf32,
              {
                  {{0x41, 0, 0x42}, 3, both, UTF_DONE, 2, {0x41, 0}, 1},
                  {{0xD800, 0x41}, 0, strict, UTF_INPUT_MALFORMED, 0, {}},
                  {{0xD800, 0x41, 0xDFFF}, 3, tolerant, UTF_DONE, 3, {0xD800, 0x41, 0xDFFF}},
                  {{0x41, 0xD800}, 1, both, UTF_INPUT_TRUNCATED, 1, {0x41}},
                  {{0x41, 0xD83D, 0xDE00}, 1, both, UTF_OUTPUT_FULL, 1, {0x41}},
              });
}

// Surrogates and values past 0x10FFFF are malformed, or U+FFFD when tolerated. 0x1F600 needs two
// units, so after 0x41 a room of 2 is too small and just one source unit is read.
TEST(UtfEdges, Utf32ToUtf16) {
  expectCases(transcodeUtf32ToUtf16,
              {
                  {{0x41, 0, 0x42}, 3, both, UTF_DONE, 2, {0x41, 0}, 1},
                  {{0x41, 0x110000}, 3, strict, UTF_INPUT_MALFORMED, 1, {0x41}},
                  {{0xDFFF}, 1, strict, UTF_INPUT_MALFORMED, 0, {}},
                  {{0x110000, 0xD800, 0x80000000}, 3, tolerant, UTF_DONE, 3, Units(3, 0xFFFD)},
                  {{0x41, 0x1F600}, 2, both, UTF_OUTPUT_FULL, 1, {0x41}},
                  {{0xD800}, 0, both, UTF_OUTPUT_FULL, 0, {}},
              });
}

// Supplies one more unit of input, or one more of room, only when the converter asks for it.
template <typename In, typename Out>
void expectResumable(Converter<In, Out> converter, const Units& text, const Units& expected) {
  const auto source = bufferOf<In>(text);
  std::vector<Out> target(expected.size());
  const In* in = source.data();
  // Both windows start empty and grow by one unit at a time, so the converter meets characters cut
  // off after each of their units.
  const In* inEnd = in;
  Out* out = target.data();
  Out* outEnd = out;
  while (in != source.data() + source.size()) {
    const UtfResult result = converter(&in, inEnd, &out, outEnd, UTF_STRICT);
    // Input cut off inside a character must count as truncated, never as malformed, or a caller
    // could not tell that more input would help.
    ASSERT_NE(result, UTF_INPUT_MALFORMED);
    if (result == UTF_OUTPUT_FULL) {
      // Asking for room beyond the exact length of the expected text is a failure.
      ASSERT_NE(outEnd, target.data() + target.size());
      ++outEnd;
    } else if (inEnd != source.data() + source.size()) {
      ++inEnd;
    } else {
      ASSERT_EQ(result, UTF_DONE);
    }
  }
  EXPECT_EQ(Units(target.data(), out), expected);
}

TEST(UtfEdges, ResumingGivesTheSameTextAsOneCall) {
  // The same four characters in each form, one for each UTF-8 length from one to four bytes; the
  // last is a surrogate pair in UTF-16. None is NUL, which would end a conversion early.
  const Units utf8 = {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80};
  const Units little = {0x41, 0, 0xE9, 0, 0xAC, 0x20, 0x3D, 0xD8, 0, 0xDE};
  const Units big = {0, 0x41, 0, 0xE9, 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0};
  const Units utf16 = {0x41, 0xE9, 0x20AC, 0xD83D, 0xDE00};
  const Units utf32 = {0x41, 0xE9, 0x20AC, 0x1F600};
  expectResumable(transcodeUtf8ToUtf16Le, utf8, little);
  expectResumable(transcodeUtf8ToUtf16Be, utf8, big);
  expectResumable(transcodeUtf16LeToUtf8, little, utf8);
  expectResumable(transcodeUtf16BeToUtf8, big, utf8);
  expectResumable(transcodeUtf8ToUtf32, utf8, utf32);
  expectResumable(transcodeUtf32ToUtf8, utf32, utf8);
  expectResumable(transcodeUtf16ToUtf32, utf16, utf32);
  expectResumable(transcodeUtf32ToUtf16, utf32, utf16);
}

TEST(UtfEdges, ValidityTests) {
  const struct {
    Bytes bytes;
    // The count stands in for the length that the lead byte claims: 0xC3 alone passes here but
    // fails the other two, which want two bytes, and 0x41 0xFF does the reverse. Encoded
    // surrogates pass all three.
    bool asOneSequence;  // checkUtf8Bytes, over all the bytes
    bool atTheStart;     // the two tests that take the length from the lead byte
  } cases[] = {
      {{}, false, false},
      {{0}, true, true},
      {{0xC3, 0xA9}, true, true},
      {{0xC3}, true, false},
      {{0xBF}, false, false},
      {{0x41, 0xFF}, false, true},
      {{0xE2, 0, 0x80}, false, false},
      {{0xED, 0xA0, 0x80}, true, true},
      {{0xF4, 0x8F, 0xBF, 0xBF}, true, true},
      {{0xF4, 0x90, 0x80, 0x80}, false, false},
      {{0xF0, 0x90, 0x80, 0x80, 0x80}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    const std::uint8_t* start = c.bytes.data();
    const int count = static_cast<int>(c.bytes.size());
    EXPECT_EQ(checkUtf8Bytes(start, count), c.asOneSequence);
    EXPECT_EQ(checkUtf8Sequence(start, start + count), c.atTheStart);
    EXPECT_EQ(checkUtf8StringStart(start, count), c.atTheStart);
  }

  // With a negative count, nothing is read past the NUL or past the first sequence.
  EXPECT_TRUE(checkUtf8StringStart(Bytes{0}.data(), -1));
  EXPECT_TRUE(checkUtf8StringStart(Bytes{0xE2, 0x82, 0xAC}.data(), -1));
  // 0xF0 claims four bytes, but the NUL in second place must decide before the buffer of two ends.
  EXPECT_FALSE(checkUtf8StringStart(Bytes{0xF0, 0}.data(), -1));
}

}  // namespace
}  // namespace velmora
