#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tannix/api.h"

namespace tannix {

enum PARAM_VARTYPE : int {
  PARAM_EMPTY = 0,  // no value has been set
  PARAM_VOID = 1,
  PARAM_BOOL = 2,
  PARAM_SHORT = 3,
  PARAM_INT = 4,
  PARAM_LONG = 5,
  PARAM_FLOAT = 6,
  PARAM_DOUBLE = 7,
  PARAM_STRING = 8,
  PARAM_WSTRING = 9,
  PARAM_REFERENCE = 10,
  PARAM_VECTOR = 11,
  PARAM_ENUM = 12,
};

// Names an object that lives in the front end. Deleting it does not release that object.
class TANNIX_API IRemoteObjectReference {
 public:
  virtual const std::string& getReferenceId() const = 0;
  virtual std::int32_t getReferenceTypeId() const = 0;
  // A new copy, which the caller deletes.
  virtual IRemoteObjectReference* clone() const = 0;
  virtual ~IRemoteObjectReference();
};

class TANNIX_API RemoteObjectReference : public IRemoteObjectReference {
 public:
  RemoteObjectReference(const std::string& id, std::int32_t typeId);

  const std::string& getReferenceId() const override;
  std::int32_t getReferenceTypeId() const override;
  IRemoteObjectReference* clone() const override;

 private:
  std::string id_;
  std::int32_t typeId_;
};

struct ZorvEnumType {
  ZorvEnumType(std::string name, std::int32_t number) : typeName(std::move(name)), value(number) {}

  std::string typeName;
  std::int32_t value;
};

class ZorvVariant;
using ZorvVariantList = std::vector<ZorvVariant*>;

// A tagged value. It can be moved but not copied, and each setter replaces what it held.
class TANNIX_API ZorvVariant {
 public:
  ZorvVariant() noexcept;
  ZorvVariant(ZorvVariant&& other) noexcept;
  ZorvVariant& operator=(ZorvVariant&& other) noexcept;
  ~ZorvVariant();

  PARAM_VARTYPE getDataType() const noexcept;

  // These throw TannixException if the variant holds another type.
  bool getBoolValue() const;
  std::int16_t getShortValue() const;
  std::int32_t getIntValue() const;
  std::int32_t getLongValue() const;
  float getFloatValue() const;
  double getDoubleValue() const;

  // These lend what they give until the next setter, and give null for another type.
  const std::string* getStringValue() const noexcept;
  const std::wstring* getWideStringValue() const noexcept;
  const ZorvVariantList* getVectorValue() const noexcept;
  const ZorvEnumType* getEnumValue() const noexcept;

  // A new copy, which the caller deletes; null for another type.
  IRemoteObjectReference* getRemoteObjectReference() const;

  void setVoidValue() noexcept;
  void setBoolValue(bool value) noexcept;
  void setShortValue(std::int16_t value) noexcept;
  void setIntValue(std::int32_t value) noexcept;
  void setLongValue(std::int32_t value) noexcept;
  void setFloatValue(float value) noexcept;
  void setDoubleValue(double value) noexcept;

  // These copy their argument. A wide text set directly after a narrow one is taken for the wide
  // form of the same text: the tag becomes PARAM_WSTRING and both getters answer.
  void setStringValue(const std::string& text);
  void setWideStringValue(const std::wstring& text);
  void setRemoteObjectReference(const IRemoteObjectReference* reference);

  // These take over their argument, and a list's elements with it. All must come from `new`.
  void setVectorValue(ZorvVariantList* elements) noexcept;
  void setEnumValue(ZorvEnumType* value) noexcept;

 private:
  struct Void {};
  struct WideText {
    std::wstring wide;
    std::optional<std::string> narrow;
  };
  struct DeleteList {
    void operator()(ZorvVariantList* list) const noexcept;
  };

  // In the order of PARAM_VARTYPE: the index is the tag.
  std::variant<std::monostate, Void, bool, std::int16_t, std::int32_t, std::int32_t, float, double,
               std::string, WideText, std::unique_ptr<IRemoteObjectReference>,
               std::unique_ptr<ZorvVariantList, DeleteList>, std::unique_ptr<ZorvEnumType>>
      value_;
};

}  // namespace tannix
