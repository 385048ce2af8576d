#pragma once

#include <exception>
#include <string>

#include "tannix/api.h"

namespace tannix {

enum ERROR_CODE : int {
  UNSUPPORTED_DATATYPE = 9,
  TEXT_CONVERSION_FAILED = 12,
};

// Never null. The text lives as long as the library.
TANNIX_API const char* getErrorMessage(ERROR_CODE code) noexcept;

class TANNIX_API IZorvExceptionInfo {
 public:
  virtual int getExceptionCode() const = 0;
  virtual std::string getExceptionMessage() const = 0;
  virtual std::string getExceptionCause() const = 0;
  virtual ~IZorvExceptionInfo();
};

class TANNIX_API ZorvExceptionInfo : public IZorvExceptionInfo {
 public:
  // Copies both texts.
  ZorvExceptionInfo(int code, const char* message, const char* cause);

  int getExceptionCode() const override;
  std::string getExceptionMessage() const override;
  std::string getExceptionCause() const override;

 private:
  friend class TannixException;

  int code_;
  std::string message_;
  std::string cause_;
};

class TANNIX_API TannixException : public std::exception, public ZorvExceptionInfo {
 public:
  // Copies the text. The code is -1 and the cause is empty.
  explicit TannixException(const char* message);

  const char* what() const noexcept override;
};

}  // namespace tannix
