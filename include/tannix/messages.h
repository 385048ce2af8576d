// What a host sends: an interface for each kind of message, then a plain class that implements it.
// A message keeps all that its accessors give, and only lends it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tannix/values.h"

namespace tannix {

class IRPCMessage {
 public:
  virtual ~IRPCMessage() = default;
  virtual const std::string& getSessionId() const = 0;
};

class ISessionInitMessage : public virtual IRPCMessage {
 public:
  virtual const std::string& getClientType() const = 0;
  virtual const std::string& getClientName() const = 0;
  virtual const std::string& getSessionType() const = 0;
};

class IHeartbeatMessage : public virtual IRPCMessage {};

class ISessionCloseMessage : public virtual IRPCMessage {};

class IFunctionCallMessage : public virtual IRPCMessage {
 public:
  virtual const std::string& getModuleName() const = 0;
  virtual const std::string& getFunctionName() const = 0;
  virtual const ZorvVariantList* getParameters() const = 0;
};

class IMethodCallMessage : public virtual IRPCMessage {
 public:
  virtual const IRemoteObjectReference* getObjectReference() const = 0;
  virtual const std::string& getMethodName() const = 0;
  virtual const ZorvVariantList* getParameters() const = 0;
};

class IStatusMessage : public virtual IRPCMessage {
 public:
  virtual std::int32_t getAdaptorErrorCode() const = 0;
  virtual const std::string& getAdaptorErrorMessage() const = 0;
};

class IReferenceReleaseMessage : public virtual IRPCMessage {
 public:
  virtual const IRemoteObjectReference* getObjectReference() const = 0;
};

template <typename Interface>
class RPCMessage : public Interface {
 public:
  explicit RPCMessage(std::string sessionId) : sessionId_(std::move(sessionId)) {}

  const std::string& getSessionId() const override { return sessionId_; }

 private:
  std::string sessionId_;
};

template <typename Interface>
class CallMessage : public RPCMessage<Interface> {
 public:
  using RPCMessage<Interface>::RPCMessage;
  // It can be moved but not copied, like its parameters.
  CallMessage(CallMessage&&) noexcept = default;
  CallMessage& operator=(CallMessage&&) noexcept = default;

  void addParameter(ZorvVariant value) {
    list_.push_back(values_.emplace_back(std::make_unique<ZorvVariant>(std::move(value))).get());
  }
  const ZorvVariantList* getParameters() const override { return &list_; }

 private:
  std::vector<std::unique_ptr<ZorvVariant>> values_;  // owns what `list_` points to
  ZorvVariantList list_;
};

using HeartbeatMessage = RPCMessage<IHeartbeatMessage>;
using SessionCloseMessage = RPCMessage<ISessionCloseMessage>;

class SessionInitMessage : public RPCMessage<ISessionInitMessage> {
 public:
  SessionInitMessage(std::string sessionId, std::string sessionType, std::string clientType,
                     std::string clientName)
      : RPCMessage(std::move(sessionId)),
        sessionType_(std::move(sessionType)),
        clientType_(std::move(clientType)),
        clientName_(std::move(clientName)) {}

  const std::string& getClientType() const override { return clientType_; }
  const std::string& getClientName() const override { return clientName_; }
  const std::string& getSessionType() const override { return sessionType_; }

 private:
  std::string sessionType_;
  std::string clientType_;
  std::string clientName_;
};

class FunctionCallMessage : public CallMessage<IFunctionCallMessage> {
 public:
  FunctionCallMessage(std::string sessionId, std::string moduleName, std::string functionName)
      : CallMessage(std::move(sessionId)),
        moduleName_(std::move(moduleName)),
        functionName_(std::move(functionName)) {}

  const std::string& getModuleName() const override { return moduleName_; }
  const std::string& getFunctionName() const override { return functionName_; }

 private:
  std::string moduleName_;
  std::string functionName_;
};

class MethodCallMessage : public CallMessage<IMethodCallMessage> {
 public:
  MethodCallMessage(std::string sessionId, const IRemoteObjectReference& target,
                    std::string methodName)
      : CallMessage(std::move(sessionId)),
        target_(target.getReferenceId(), target.getReferenceTypeId()),
        methodName_(std::move(methodName)) {}

  const IRemoteObjectReference* getObjectReference() const override { return &target_; }
  const std::string& getMethodName() const override { return methodName_; }

 private:
  RemoteObjectReference target_;
  std::string methodName_;
};

class StatusMessage : public RPCMessage<IStatusMessage> {
 public:
  StatusMessage(std::string sessionId, std::int32_t code, std::string text)
      : RPCMessage(std::move(sessionId)), code_(code), text_(std::move(text)) {}

  std::int32_t getAdaptorErrorCode() const override { return code_; }
  const std::string& getAdaptorErrorMessage() const override { return text_; }

 private:
  std::int32_t code_;
  std::string text_;
};

class ReferenceReleaseMessage : public RPCMessage<IReferenceReleaseMessage> {
 public:
  ReferenceReleaseMessage(std::string sessionId, const IRemoteObjectReference& reference)
      : RPCMessage(std::move(sessionId)),
        reference_(reference.getReferenceId(), reference.getReferenceTypeId()) {}

  const IRemoteObjectReference* getObjectReference() const override { return &reference_; }

 private:
  RemoteObjectReference reference_;
};

}  // namespace tannix
