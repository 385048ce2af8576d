// The C library's iconv, as the reference that the converters are tested and timed against.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class Iconv {
 public:
  Iconv(const char* from, const char* to) : handle_(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(handle_) == -1) throw std::runtime_error("iconv_open");
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  ~Iconv() { iconv_close(handle_); }

  // Converts all of `source` into the start of `target`, and gives the number of units written.
  template <typename In, typename Out>
  std::size_t convert(const std::vector<In>& source, std::vector<Out>& target) {
    char* in = reinterpret_cast<char*>(const_cast<In*>(source.data()));
    char* out = reinterpret_cast<char*>(target.data());
    std::size_t inLeft = source.size() * sizeof(In);
    std::size_t outLeft = target.size() * sizeof(Out);
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) != 0) throw std::runtime_error("iconv");
    return target.size() - outLeft / sizeof(Out);
  }

 private:
  iconv_t handle_;
};

// `text` in the named encoding, in a buffer of exactly its size.
template <typename Unit>
std::vector<Unit> encodedAs(const char* encoding, const std::vector<char32_t>& text) {
  std::vector<Unit> target(text.size() * 4 / sizeof(Unit));
  target.resize(Iconv("UTF-32LE", encoding).convert(text, target));
  return {target.begin(), target.end()};
}
