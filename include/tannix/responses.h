// What a host gets back. It owns each response and may delete it through any of its interfaces.
#pragma once

#include <memory>
#include <string>

#include "tannix/api.h"
#include "tannix/errors.h"
#include "tannix/values.h"

namespace tannix {

class TANNIX_API IRPCResponse {
 public:
  virtual ~IRPCResponse();
  // False if the front end refused the request. A call that ran and raised counts as a success.
  virtual bool isSuccess() const = 0;
  virtual long getErrorCode() const = 0;
  virtual const std::string& getErrorMessage() const = 0;
};

class TANNIX_API ISessionInitRPCResponse : public virtual IRPCResponse {};

class TANNIX_API IHeartbeatRPCResponse : public virtual IRPCResponse {};

class TANNIX_API IRPCCallResponse : public virtual IRPCResponse {
 public:
  virtual bool hasException() const = 0;
  // Both are lent, and null if the response carries none. The value may be moved from.
  virtual const IZorvExceptionInfo* getExceptionInfo() const = 0;
  virtual ZorvVariant* getReturnValue() const = 0;
};

template <typename Interface>
class RPCResponse : public Interface {
 public:
  bool isSuccess() const override { return success_; }
  long getErrorCode() const override { return code_; }
  const std::string& getErrorMessage() const override { return message_; }

 protected:
  RPCResponse(bool success, long code, std::string message)
      : success_(success), code_(code), message_(std::move(message)) {}

 private:
  bool success_;
  long code_;
  std::string message_;
};

// All three constructors copy the message.

class TANNIX_API SessionInitRPCResponse : public RPCResponse<ISessionInitRPCResponse> {
 public:
  SessionInitRPCResponse(bool success, long code, std::string& message);
};

class TANNIX_API HeartbeatRPCResponse : public RPCResponse<IHeartbeatRPCResponse> {
 public:
  HeartbeatRPCResponse(bool success, long code, std::string& message);
};

class TANNIX_API RPCCallResponse : public RPCResponse<IRPCCallResponse> {
 public:
  // Takes over the last two arguments, either of which may be null. If it throws, they are still
  // the caller's.
  RPCCallResponse(bool success, long code, std::string& message, ZorvVariant* returnValue,
                  IZorvExceptionInfo* exceptionInfo);

  bool hasException() const override;
  const IZorvExceptionInfo* getExceptionInfo() const override;
  ZorvVariant* getReturnValue() const override;

 private:
  std::unique_ptr<ZorvVariant> returnValue_;
  std::unique_ptr<IZorvExceptionInfo> exceptionInfo_;
};

}  // namespace tannix
