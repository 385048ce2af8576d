#include "Velmora/WideText.h"

#include "Unicode/Utf.h"
#include "Velmora/Failure.h"

namespace velmora {
namespace {

// Converts all of `source` into a Target with `room` units, which must cover the worst case. The
// converter's units are those of the strings, or bytes, through which any object may be accessed.
template <typename Target, typename Source, typename In, typename Out>
Target convert(UtfResult (*transcode)(const In**, const In*, Out**, Out*, UtfMode) noexcept,
               const Source& source, std::size_t room) {
  Target target(room, 0);
  const auto* in = reinterpret_cast<const In*>(source.data());
  const auto* inEnd = reinterpret_cast<const In*>(source.data() + source.size());
  auto* out = reinterpret_cast<Out*>(target.data());
  auto* outEnd = reinterpret_cast<Out*>(target.data() + room);
  if (transcode(&in, inEnd, &out, outEnd, UTF_STRICT) != UTF_DONE) {
    fail(tannix::TEXT_CONVERSION_FAILED);
  }
  target.resize(
      static_cast<std::size_t>(reinterpret_cast<typename Target::pointer>(out) - target.data()));
  return target;
}

}  // namespace

std::string wideToUtf8(const std::wstring& text) {
  if constexpr (sizeof(wchar_t) == 2) {
    return convert<std::string>(transcodeUtf16LeToUtf8, text, 3 * text.size() + 1);
  } else if constexpr (sizeof(wchar_t) == 4) {
    // A copy, because wchar_t may not be read as char32_t.
    const std::u32string units(text.begin(), text.end());
    // The converter would pass these on as ill-formed UTF-8, or as U+FFFD.
    for (const char32_t* unit = units.c_str(); *unit != 0; ++unit) {
      if (*unit > largestCodePoint) fail(tannix::TEXT_CONVERSION_FAILED);
    }
    return convert<std::string>(transcodeUtf32ToUtf8, units, 4 * text.size() + 1);
  } else {
    fail(tannix::TEXT_CONVERSION_FAILED);
  }
}

std::wstring utf8ToWide(const std::string& text) {
  // No sequence gives more units than it has bytes.
  if constexpr (sizeof(wchar_t) == 2) {
    return convert<std::wstring>(transcodeUtf8ToUtf16Le, text, text.size());
  } else if constexpr (sizeof(wchar_t) == 4) {
    const auto units = convert<std::u32string>(transcodeUtf8ToUtf32, text, text.size());
    return {units.begin(), units.end()};
  } else {
    fail(tannix::TEXT_CONVERSION_FAILED);
  }
}

}  // namespace velmora
