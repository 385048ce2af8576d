// Conversion between UTF-8, UTF-16 and UTF-32 in buffers that the caller owns. Nothing here
// allocates, throws or keeps state, so any thread may call at any time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

// On every result but UTF_DONE the source cursor is on the first unit of the character concerned
// and nothing of that character has been written, so the caller can resume from there.
enum UtfResult : int {
  UTF_DONE = 0,             // reached the end of the source, or a NUL
  UTF_INPUT_TRUNCATED = 1,  // the source ends inside a character
  UTF_OUTPUT_FULL = 2,      // the next character does not fit
  UTF_INPUT_MALFORMED = 3,  // the next character is ill-formed, or refused by UTF_STRICT
};

// Decides what becomes of a surrogate where none may stand: UTF_STRICT refuses it, and any other
// value does what the converter's comment says. Ill-formed UTF-8 is refused in both modes.
enum UtfMode : int { UTF_STRICT = 0, UTF_TOLERANT = 1 };

// Any value but UTF_LITTLE_ENDIAN means high byte first.
enum UtfByteOrder : int { UTF_LITTLE_ENDIAN = 0, UTF_BIG_ENDIAN = 1 };

inline constexpr std::uint32_t surrogateShift = 10;
inline constexpr std::uint32_t supplementaryBase = 0x10000;
inline constexpr std::uint32_t surrogateMask = 0x3FF;
inline constexpr std::uint32_t largestCodePoint = 0x10FFFF;

// By sequence length: the marker bits of the lead byte.
inline constexpr std::array<std::uint8_t, 7> utf8LeadPrefixes = {0x00, 0x00, 0xC0, 0xE0,
                                                                 0xF0, 0xF8, 0xFC};

// By lead byte: the number of continuation bytes that it announces.
inline constexpr std::array<std::int8_t, 256> utf8TailLengths = [] {
  std::array<std::int8_t, 256> tails{};
  for (std::size_t length = 2; length < utf8LeadPrefixes.size(); ++length) {
    for (std::size_t lead = utf8LeadPrefixes[length]; lead < tails.size(); ++lead) ++tails[lead];
  }
  return tails;
}();

// By number of continuation bytes: what all the marker bits add to a sequence's shift-and-add sum.
inline constexpr std::array<std::uint32_t, 6> utf8MarkerBias = {0x0,       0x3080,     0xE2080,
                                                                0x3C82080, 0xFA082080, 0x82082080};

// Whether the `count` bytes at `lead` form one acceptable sequence. The count is trusted, not
// compared with the lead byte. Encoded surrogates are acceptable: the converters judge them by
// mode.
bool checkUtf8Bytes(const std::uint8_t* lead, int count) noexcept;

// Whether the sequence that starts at `lead` lies wholly before `end` and is acceptable.
bool checkUtf8Sequence(const std::uint8_t* lead, const std::uint8_t* end) noexcept;

// Whether a string of `count` bytes (negative: NUL-terminated) begins with an acceptable sequence.
bool checkUtf8StringStart(const std::uint8_t* start, int count) noexcept;

// Every converter reads from `*source` up to `sourceEnd`, writes from `*target` up to `targetEnd`
// and advances both cursors, whatever its result. A NUL is converted and then ends the conversion
// with UTF_DONE: the source cursor is past it, and the target cursor is on it.

// UTF-8 to UTF-16 held as bytes. Tolerant: a surrogate becomes U+FFFD.
UtfResult transcodeUtf8ToUtf16Bytes(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                    std::uint8_t** target, std::uint8_t* targetEnd, UtfMode mode,
                                    UtfByteOrder order) noexcept;
UtfResult transcodeUtf8ToUtf16Le(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept;
UtfResult transcodeUtf8ToUtf16Be(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept;

// UTF-16 held as bytes to UTF-8. Tolerant: an unpaired surrogate is encoded as it is.
UtfResult transcodeUtf16BytesToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                    std::uint8_t** target, std::uint8_t* targetEnd, UtfMode mode,
                                    UtfByteOrder order) noexcept;
UtfResult transcodeUtf16LeToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept;
UtfResult transcodeUtf16BeToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept;

// Tolerant: a surrogate becomes U+FFFD.
UtfResult transcodeUtf8ToUtf32(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                               char32_t** target, char32_t* targetEnd, UtfMode mode) noexcept;

// Tolerant: a surrogate is encoded as it is. Neither mode refuses a value above U+10FFFF: up to
// 0x1FFFFF it takes four bytes, and beyond that it becomes U+FFFD.
UtfResult transcodeUtf32ToUtf8(const char32_t** source, const char32_t* sourceEnd,
                               std::uint8_t** target, std::uint8_t* targetEnd,
                               UtfMode mode) noexcept;

// Tolerant: an unpaired surrogate is copied.
UtfResult transcodeUtf16ToUtf32(const char16_t** source, const char16_t* sourceEnd,
                                char32_t** target, char32_t* targetEnd, UtfMode mode) noexcept;

// A value above U+10FFFF is treated like a surrogate. Tolerant: both become U+FFFD.
UtfResult transcodeUtf32ToUtf16(const char32_t** source, const char32_t* sourceEnd,
                                char16_t** target, char16_t* targetEnd, UtfMode mode) noexcept;

}  // namespace velmora
