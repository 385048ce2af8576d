// The four converters that carry wide text, against iconv.
#include <exception>
#include <string_view>

#include "Comparison.h"
#include "Iconv.h"
#include "Unicode/Utf.h"

using namespace velmora;

namespace {

template <typename Converter, typename In, typename Out>
void compare(Comparisons& comparisons, const std::string& name, Converter converter,
             Iconv&& reference, const std::vector<In>& source, const std::vector<Out>& expected) {
  std::vector<Out> theirs(expected.size());
  std::vector<Out> ours(expected.size());
  comparisons.run(
      "utf/" + name, 101, [&] { reference.convert(source, theirs); },
      [&] {
        const In* in = source.data();
        Out* out = ours.data();
        converter(&in, in + source.size(), &out, out + ours.size(), UTF_STRICT);
      });
  if (ours != expected) throw std::runtime_error(name + " gave the wrong text");
}

// `sample`, repeated until it fills 1 MiB as UTF-8.
std::vector<char32_t> mebibyteOf(std::u32string_view sample) {
  const auto sampleBytes = encodedAs<char>("UTF-8", {sample.begin(), sample.end()}).size();
  std::vector<char32_t> text;
  for (std::size_t bytes = 0; bytes < (1U << 20); bytes += sampleBytes) {
    text.insert(text.end(), sample.begin(), sample.end());
  }
  return text;
}

}  // namespace

int main() try {
  const struct {
    std::string name;
    std::u32string_view sample;
  } texts[] = {
      {"ascii", U"The front end answered every call, and the host went on with its script. "},
      {"latin", U"Ungültige Größe: l'été dernier, à Besançon, el niño pidió più caffè. "},
      {"cjk", U"前端已经回答了所有调用。ホストは処理を続けます。호스트는계속실행됩니다。"},
      {"emoji", U"😀🚀🎉🐍🔒📦🌍🧪😅🙌🔥💡"},
  };

  Comparisons comparisons;
  for (const auto& [name, sample] : texts) {
    const auto utf32 = mebibyteOf(sample);
    const auto utf8 = encodedAs<std::uint8_t>("UTF-8", utf32);
    const auto utf16 = encodedAs<std::uint8_t>("UTF-16LE", utf32);
    compare(comparisons, "utf8-to-utf16le-" + name, transcodeUtf8ToUtf16Le,
            Iconv("UTF-8", "UTF-16LE"), utf8, utf16);
    compare(comparisons, "utf16le-to-utf8-" + name, transcodeUtf16LeToUtf8,
            Iconv("UTF-16LE", "UTF-8"), utf16, utf8);
    compare(comparisons, "utf8-to-utf32-" + name, transcodeUtf8ToUtf32, Iconv("UTF-8", "UTF-32LE"),
            utf8, utf32);
    compare(comparisons, "utf32-to-utf8-" + name, transcodeUtf32ToUtf8, Iconv("UTF-32LE", "UTF-8"),
            utf32, utf8);
  }
  comparisons.printRatios();
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
