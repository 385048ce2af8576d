// Wide text is UTF-16 where wchar_t has 16 bits, and UTF-32 where it has 32.
// Both functions stop at the first NUL, and throw TannixException (TEXT_CONVERSION_FAILED) if the
// text before it is ill-formed.
#pragma once

#include <string>

namespace velmora {

std::string wideToUtf8(const std::wstring& text);
std::wstring utf8ToWide(const std::string& text);

}  // namespace velmora
