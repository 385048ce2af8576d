#include "tannix/errors.h"

namespace tannix {

const char* getErrorMessage(ERROR_CODE code) noexcept {
  switch (code) {
    case UNSUPPORTED_DATATYPE:
      return "Unsupported datatype in Method/Function Call params.";
    case TEXT_CONVERSION_FAILED:
      return "Conversion from string to wstring failed!";
  }
  return "Unknown error.";
}

IZorvExceptionInfo::~IZorvExceptionInfo() = default;

ZorvExceptionInfo::ZorvExceptionInfo(int code, const char* message, const char* cause)
    : code_(code), message_(message), cause_(cause) {}

int ZorvExceptionInfo::getExceptionCode() const { return code_; }
std::string ZorvExceptionInfo::getExceptionMessage() const { return message_; }
std::string ZorvExceptionInfo::getExceptionCause() const { return cause_; }

// NOLINTNEXTLINE(bugprone-throw-keyword-missing): that is a base class being initialised.
TannixException::TannixException(const char* message) : ZorvExceptionInfo(-1, message, "") {}

const char* TannixException::what() const noexcept { return message_.c_str(); }

}  // namespace tannix
