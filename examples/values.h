// Shorthand for making Tannix values, and for printing values and responses.
#pragma once

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tannix/responses.h"
#include "tannix/values.h"

namespace example {

using namespace tannix;

template <typename Setter, typename... Value>
ZorvVariant variantOf(Setter setter, Value... value) {
  ZorvVariant variant;
  std::invoke(setter, variant, value...);
  return variant;
}

inline ZorvVariant boolOf(bool v) { return variantOf(&ZorvVariant::setBoolValue, v); }
inline ZorvVariant shortOf(std::int16_t v) { return variantOf(&ZorvVariant::setShortValue, v); }
inline ZorvVariant intOf(std::int32_t v) { return variantOf(&ZorvVariant::setIntValue, v); }
inline ZorvVariant longOf(std::int32_t v) { return variantOf(&ZorvVariant::setLongValue, v); }
inline ZorvVariant floatOf(float v) { return variantOf(&ZorvVariant::setFloatValue, v); }
inline ZorvVariant doubleOf(double v) { return variantOf(&ZorvVariant::setDoubleValue, v); }

inline ZorvVariant textOf(const std::string& text) {
  return variantOf(&ZorvVariant::setStringValue, text);
}

inline ZorvVariant wideOf(const std::wstring& text) {
  return variantOf(&ZorvVariant::setWideStringValue, text);
}

inline ZorvVariant referenceOf(const std::string& id, std::int32_t typeId) {
  const RemoteObjectReference reference(id, typeId);
  return variantOf(&ZorvVariant::setRemoteObjectReference, &reference);
}

inline ZorvVariant enumOf(const std::string& typeName, std::int32_t value) {
  return variantOf(&ZorvVariant::setEnumValue, new ZorvEnumType(typeName, value));
}

template <typename... Elements>
ZorvVariant vectorOf(Elements... elements) {
  return variantOf(&ZorvVariant::setVectorValue,
                   new ZorvVariantList{new ZorvVariant(std::move(elements))...});
}

// Not by printf or a stream: a session may have switched the process to a decimal comma.
template <typename Number>
std::string decimal(Number number) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, number).ptr};
}

inline std::string describe(const ZorvVariant& value) {
  switch (value.getDataType()) {
    case PARAM_EMPTY:
      return "empty";
    case PARAM_VOID:
      return "void";
    case PARAM_BOOL:
      return value.getBoolValue() ? "true" : "false";
    case PARAM_SHORT:
      return "short " + decimal(value.getShortValue());
    case PARAM_INT:
      return "int " + decimal(value.getIntValue());
    case PARAM_LONG:
      return "long " + decimal(value.getLongValue());
    case PARAM_FLOAT:
      return "float " + decimal(value.getFloatValue());
    case PARAM_DOUBLE:
      return "double " + decimal(value.getDoubleValue());
    case PARAM_STRING:
    case PARAM_WSTRING:  // a text from a reply has both forms
      return value.getStringValue() ? "'" + *value.getStringValue() + "'" : "wide text";
    case PARAM_REFERENCE: {
      const std::unique_ptr<IRemoteObjectReference> reference(value.getRemoteObjectReference());
      return "reference " + reference->getReferenceId() + " of type " +
             decimal(reference->getReferenceTypeId());
    }
    case PARAM_VECTOR: {
      std::string items;
      for (const ZorvVariant* element : *value.getVectorValue()) {
        items += (items.empty() ? "" : ", ") + describe(*element);
      }
      return "[" + items + "]";
    }
    case PARAM_ENUM:
      return "enum " + value.getEnumValue()->typeName + " " + decimal(value.getEnumValue()->value);
  }
  return "unknown";
}

inline std::string describe(const IRPCResponse* response) {
  if (!response) return "no response";
  if (response->isSuccess()) return "accepted";
  return "refused with " + decimal(response->getErrorCode()) + " '" + response->getErrorMessage() +
         "'";
}

inline std::string describe(const IRPCCallResponse* response) {
  if (!response || !response->isSuccess()) {
    return describe(static_cast<const IRPCResponse*>(response));
  }
  if (!response->hasException()) return describe(*response->getReturnValue());
  const IZorvExceptionInfo& exception = *response->getExceptionInfo();
  return "raised " + decimal(exception.getExceptionCode()) + " '" +
         exception.getExceptionMessage() + "' from '" + exception.getExceptionCause() + "'";
}

template <typename Response>
std::string describe(const std::unique_ptr<Response>& response) {
  return describe(response.get());
}

}  // namespace example
