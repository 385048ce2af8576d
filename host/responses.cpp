#include "tannix/responses.h"

namespace tannix {

IRPCResponse::~IRPCResponse() = default;

SessionInitRPCResponse::SessionInitRPCResponse(bool success, long code, std::string& message)
    : RPCResponse(success, code, message) {}

HeartbeatRPCResponse::HeartbeatRPCResponse(bool success, long code, std::string& message)
    : RPCResponse(success, code, message) {}

RPCCallResponse::RPCCallResponse(bool success, long code, std::string& message,
                                 ZorvVariant* returnValue, IZorvExceptionInfo* exceptionInfo)
    : RPCResponse(success, code, message),
      returnValue_(returnValue),
      exceptionInfo_(exceptionInfo) {}

bool RPCCallResponse::hasException() const { return exceptionInfo_ != nullptr; }
const IZorvExceptionInfo* RPCCallResponse::getExceptionInfo() const { return exceptionInfo_.get(); }
ZorvVariant* RPCCallResponse::getReturnValue() const { return returnValue_.get(); }

}  // namespace tannix
