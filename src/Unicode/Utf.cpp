// A converter is a reader of one form joined to a writer of another. The reader hands each
// character straight to the writer, from a branch of its own for each length, so that the compiler
// makes one straight run of code per length; that is where the speed comes from.
#include "Unicode/Utf.h"

#include <bit>
#include <cstring>

namespace velmora {
namespace {

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t replacementCharacter = 0xFFFD;

constexpr bool isHighSurrogate(char32_t v) { return (v & ~surrogateMask) == firstHighSurrogate; }
constexpr bool isLowSurrogate(char32_t v) { return (v & ~surrogateMask) == firstLowSurrogate; }
constexpr bool isSurrogate(char32_t v) { return isHighSurrogate(v) || isLowSurrogate(v); }

struct SurrogatePair {
  char32_t high;
  char32_t low;
};

constexpr SurrogatePair split(char32_t value) {
  const char32_t offset = value - supplementaryBase;
  return {firstHighSurrogate + (offset >> surrogateShift),
          firstLowSurrogate + (offset & surrogateMask)};
}

constexpr char32_t join(SurrogatePair pair) {
  return ((pair.high - firstHighSurrogate) << surrogateShift) + supplementaryBase +
         (pair.low - firstLowSurrogate);
}

// What became of one character. All but Converted end the conversion, with the result they equal.
enum class Step {
  Converted = -1,
  ConvertedNul = UTF_DONE,
  Truncated = UTF_INPUT_TRUNCATED,
  Full = UTF_OUTPUT_FULL,
  Malformed = UTF_INPUT_MALFORMED,
};

template <typename Unit>
struct Cursor {
  Unit* next;
  Unit* end;

  bool has(std::ptrdiff_t units) const { return end - next >= units; }

  // Source side: a character is passed only once the writer has taken it.
  Step consume(std::ptrdiff_t units, Step written) {
    if (written == Step::Converted || written == Step::ConvertedNul) next += units;
    return written;
  }

  // Target side: a NUL that was written is not passed.
  Step commit(std::ptrdiff_t units, char32_t value) {
    if (value == 0) [[unlikely]]
      return Step::ConvertedNul;
    next += units;
    return Step::Converted;
  }
};

// The second bytes that a lead byte may have: `count` values from `first` on, and none if the byte
// cannot lead at all.
struct SecondBytes {
  std::uint8_t first;
  std::uint8_t count;
};

constexpr std::array<SecondBytes, 256> secondBytes = [] {
  std::array<SecondBytes, 256> table{};
  for (std::size_t lead = 0; lead <= 0xF4; ++lead) {
    if (lead < 0x80 || lead >= 0xC2) table[lead] = {0x80, 0x40};
  }
  table[0xE0] = {0xA0, 0x20};  // lower would be overlong
  table[0xF0] = {0x90, 0x30};  // lower would be overlong
  table[0xF4] = {0x80, 0x10};  // higher would pass U+10FFFF
  return table;
}();

template <int Length>
inline bool isAcceptable(const std::uint8_t* bytes) {
  const SecondBytes second = secondBytes[bytes[0]];
  if constexpr (Length == 1) {
    return bytes[0] < 0x80 || second.count != 0;
  } else {
    for (int i = 2; i < Length; ++i) {
      if ((bytes[i] & 0xC0) != 0x80) return false;
    }
    return static_cast<std::uint8_t>(bytes[1] - second.first) < second.count;
  }
}

struct Utf8 {
  using Unit = std::uint8_t;

  template <typename Write>
  static Step read(Cursor<const Unit>& in, UtfMode /*mode*/, Write write) {
    const auto tail = utf8TailLengths[*in.next];
    if (tail == 0) return decode<1>(in, write);
    if (!in.has(tail + 1)) [[unlikely]]
      return Step::Truncated;
    if (tail == 1) return decode<2>(in, write);
    if (tail == 2) return decode<3>(in, write);
    if (tail == 3) return decode<4>(in, write);
    return Step::Malformed;
  }

  static Step write(Cursor<Unit>& out, char32_t value, UtfMode /*mode*/) {
    if (value < 0x80) return encode<1>(out, value);
    if (value < 0x800) return encode<2>(out, value);
    if (value < 0x10000) return encode<3>(out, value);
    if (value < 0x200000) return encode<4>(out, value);
    return encode<3>(out, replacementCharacter);
  }

  template <int Length, typename Write>
  static Step decode(Cursor<const Unit>& in, Write write) {
    if (!isAcceptable<Length>(in.next)) [[unlikely]]
      return Step::Malformed;
    char32_t sum = 0;
    for (int i = 0; i < Length; ++i) sum = (sum << 6) + in.next[i];
    return in.consume(Length, write(sum - utf8MarkerBias[Length - 1]));
  }

  template <int Length>
  static Step encode(Cursor<Unit>& out, char32_t value) {
    if (!out.has(Length)) [[unlikely]]
      return Step::Full;
    char32_t rest = value;
    for (int i = Length - 1; i > 0; --i, rest >>= 6) {
      out.next[i] = static_cast<Unit>(0x80 | (rest & 0x3F));
    }
    out.next[0] = static_cast<Unit>(rest | utf8LeadPrefixes[Length]);
    return out.commit(Length, value);
  }
};

// The two ways in which a 16-bit unit lies in a buffer.
struct NativeLayout {
  using Unit = char16_t;
  static constexpr std::ptrdiff_t width = 1;
  static char32_t load(const Unit* at) { return *at; }
  static void store(Unit* at, char32_t unit) { *at = static_cast<Unit>(unit); }
};

template <UtfByteOrder Order>
struct ByteLayout {
  using Unit = std::uint8_t;
  static constexpr std::ptrdiff_t width = 2;

  static char32_t load(const Unit* at) {
    std::uint16_t unit = 0;
    std::memcpy(&unit, at, sizeof unit);
    return reorder(unit);
  }

  static void store(Unit* at, char32_t value) {
    const std::uint16_t unit = reorder(static_cast<std::uint16_t>(value));
    std::memcpy(at, &unit, sizeof unit);
  }

  // From the machine's byte order to the buffer's, or back.
  static std::uint16_t reorder(std::uint16_t unit) {
    constexpr bool same =
        (Order == UTF_LITTLE_ENDIAN) == (std::endian::native == std::endian::little);
    return same ? unit : static_cast<std::uint16_t>(unit << 8 | unit >> 8);
  }
};

template <typename Layout>
struct Utf16 {
  using Unit = typename Layout::Unit;
  static constexpr std::ptrdiff_t width = Layout::width;

  template <typename Write>
  static Step read(Cursor<const Unit>& in, UtfMode mode, Write write) {
    if (!in.has(width)) [[unlikely]]
      return Step::Truncated;
    const char32_t first = Layout::load(in.next);
    if (!isSurrogate(first)) return in.consume(width, write(first));
    if (isHighSurrogate(first)) {
      if (!in.has(2 * width)) [[unlikely]]
        return Step::Truncated;
      const char32_t second = Layout::load(in.next + width);
      if (isLowSurrogate(second)) return in.consume(2 * width, write(join({first, second})));
    }
    return mode == UTF_STRICT ? Step::Malformed : in.consume(width, write(first));
  }

  static Step write(Cursor<Unit>& out, char32_t value, UtfMode mode) {
    if (!out.has(width)) [[unlikely]]
      return Step::Full;
    if (isSurrogate(value) || value > largestCodePoint) {
      if (mode == UTF_STRICT) [[unlikely]]
        return Step::Malformed;
      value = replacementCharacter;
    }
    if (value < supplementaryBase) {
      Layout::store(out.next, value);
      return out.commit(width, value);
    }
    if (!out.has(2 * width)) [[unlikely]]
      return Step::Full;
    const SurrogatePair pair = split(value);
    Layout::store(out.next, pair.high);
    Layout::store(out.next + width, pair.low);
    return out.commit(2 * width, value);
  }
};

using Utf16Native = Utf16<NativeLayout>;
using Utf16Le = Utf16<ByteLayout<UTF_LITTLE_ENDIAN>>;
using Utf16Be = Utf16<ByteLayout<UTF_BIG_ENDIAN>>;

// UTF-32 that takes every value as it comes, for use with UTF-16, which judges surrogates itself.
struct RawUtf32 {
  using Unit = char32_t;

  template <typename Write>
  static Step read(Cursor<const Unit>& in, UtfMode /*mode*/, Write write) {
    return in.consume(1, write(*in.next));
  }

  static Step write(Cursor<Unit>& out, char32_t value, UtfMode /*mode*/) {
    if (!out.has(1)) [[unlikely]]
      return Step::Full;
    *out.next = value;
    return out.commit(1, value);
  }
};

// UTF-32 that judges surrogates, for use with UTF-8, which does not.
struct Utf32 {
  using Unit = char32_t;

  template <typename Write>
  static Step read(Cursor<const Unit>& in, UtfMode mode, Write write) {
    if (isSurrogate(*in.next) && mode == UTF_STRICT) [[unlikely]]
      return Step::Malformed;
    return RawUtf32::read(in, mode, write);
  }

  static Step write(Cursor<Unit>& out, char32_t value, UtfMode mode) {
    if (!out.has(1)) [[unlikely]]
      return Step::Full;
    if (!isSurrogate(value)) return RawUtf32::write(out, value, mode);
    return mode == UTF_STRICT ? Step::Malformed : RawUtf32::write(out, replacementCharacter, mode);
  }
};

template <typename From, typename To, typename In, typename Out>
UtfResult transcode(const In** source, const In* sourceEnd, Out** target, Out* targetEnd,
                    UtfMode mode) {
  Cursor<const In> in{*source, sourceEnd};
  Cursor<Out> out{*target, targetEnd};
  const auto write = [&out, mode](char32_t value) { return To::write(out, value, mode); };

  Step step = Step::Converted;
  while (step == Step::Converted && in.has(1)) step = From::read(in, mode, write);

  *source = in.next;
  *target = out.next;
  return step == Step::Converted ? UTF_DONE : static_cast<UtfResult>(step);
}

}  // namespace

bool checkUtf8Bytes(const std::uint8_t* lead, int count) noexcept {
  switch (count) {
    case 1:
      return isAcceptable<1>(lead);
    case 2:
      return isAcceptable<2>(lead);
    case 3:
      return isAcceptable<3>(lead);
    case 4:
      return isAcceptable<4>(lead);
    default:
      return false;
  }
}

bool checkUtf8Sequence(const std::uint8_t* lead, const std::uint8_t* end) noexcept {
  if (lead >= end) return false;
  const int length = utf8TailLengths[*lead] + 1;
  return length <= end - lead && checkUtf8Bytes(lead, length);
}

bool checkUtf8StringStart(const std::uint8_t* start, int count) noexcept {
  if (count == 0) return false;
  const int length = utf8TailLengths[*start] + 1;
  if (count < 0) {
    count = 1;
    while (count < length && start[count - 1] != 0) ++count;
  }
  return length <= count && checkUtf8Bytes(start, length);
}

UtfResult transcodeUtf8ToUtf16Bytes(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                    std::uint8_t** target, std::uint8_t* targetEnd, UtfMode mode,
                                    UtfByteOrder order) noexcept {
  return order == UTF_LITTLE_ENDIAN
             ? transcode<Utf8, Utf16Le>(source, sourceEnd, target, targetEnd, mode)
             : transcode<Utf8, Utf16Be>(source, sourceEnd, target, targetEnd, mode);
}

UtfResult transcodeUtf8ToUtf16Le(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept {
  return transcodeUtf8ToUtf16Bytes(source, sourceEnd, target, targetEnd, mode, UTF_LITTLE_ENDIAN);
}

UtfResult transcodeUtf8ToUtf16Be(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept {
  return transcodeUtf8ToUtf16Bytes(source, sourceEnd, target, targetEnd, mode, UTF_BIG_ENDIAN);
}

UtfResult transcodeUtf16BytesToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                    std::uint8_t** target, std::uint8_t* targetEnd, UtfMode mode,
                                    UtfByteOrder order) noexcept {
  return order == UTF_LITTLE_ENDIAN
             ? transcode<Utf16Le, Utf8>(source, sourceEnd, target, targetEnd, mode)
             : transcode<Utf16Be, Utf8>(source, sourceEnd, target, targetEnd, mode);
}

UtfResult transcodeUtf16LeToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept {
  return transcodeUtf16BytesToUtf8(source, sourceEnd, target, targetEnd, mode, UTF_LITTLE_ENDIAN);
}

UtfResult transcodeUtf16BeToUtf8(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                                 std::uint8_t** target, std::uint8_t* targetEnd,
                                 UtfMode mode) noexcept {
  return transcodeUtf16BytesToUtf8(source, sourceEnd, target, targetEnd, mode, UTF_BIG_ENDIAN);
}

UtfResult transcodeUtf8ToUtf32(const std::uint8_t** source, const std::uint8_t* sourceEnd,
                               char32_t** target, char32_t* targetEnd, UtfMode mode) noexcept {
  return transcode<Utf8, Utf32>(source, sourceEnd, target, targetEnd, mode);
}

UtfResult transcodeUtf32ToUtf8(const char32_t** source, const char32_t* sourceEnd,
                               std::uint8_t** target, std::uint8_t* targetEnd,
                               UtfMode mode) noexcept {
  return transcode<Utf32, Utf8>(source, sourceEnd, target, targetEnd, mode);
}

UtfResult transcodeUtf16ToUtf32(const char16_t** source, const char16_t* sourceEnd,
                                char32_t** target, char32_t* targetEnd, UtfMode mode) noexcept {
  return transcode<Utf16Native, RawUtf32>(source, sourceEnd, target, targetEnd, mode);
}

UtfResult transcodeUtf32ToUtf16(const char32_t** source, const char32_t* sourceEnd,
                                char16_t** target, char16_t* targetEnd, UtfMode mode) noexcept {
  return transcode<RawUtf32, Utf16Native>(source, sourceEnd, target, targetEnd, mode);
}

}  // namespace velmora
