#include "tannix/values.h"

#include "tannix/errors.h"

namespace tannix {
namespace {

template <PARAM_VARTYPE Tag, typename Storage>
auto scalar(const Storage& storage) {
  const auto* value = std::get_if<Tag>(&storage);
  if (!value) throw TannixException("The variant holds another type.");
  return *value;
}

template <PARAM_VARTYPE Tag, typename Storage>
auto* owned(const Storage& storage) {
  const auto* owner = std::get_if<Tag>(&storage);
  return owner ? owner->get() : nullptr;
}

// The value is complete before the old one goes, so a failed copy leaves the variant as it was.
template <PARAM_VARTYPE Tag, typename Storage, typename Value>
void store(Storage& storage, Value value) noexcept {
  storage = Storage(std::in_place_index<Tag>, std::move(value));
}

}  // namespace

IRemoteObjectReference::~IRemoteObjectReference() = default;

// NOLINTNEXTLINE(modernize-pass-by-value): the signature is part of the interface.
RemoteObjectReference::RemoteObjectReference(const std::string& id, std::int32_t typeId)
    : id_(id), typeId_(typeId) {}

const std::string& RemoteObjectReference::getReferenceId() const { return id_; }
std::int32_t RemoteObjectReference::getReferenceTypeId() const { return typeId_; }

IRemoteObjectReference* RemoteObjectReference::clone() const {
  return new RemoteObjectReference(*this);
}

// Lists may nest deeper than the stack, and there may be no memory to spare, so the way back up is
// kept in the values themselves: while an element's list is being emptied, that element holds the
// list it came from, and its place in that list holds the `parent` before it.
void ZorvVariant::DeleteList::operator()(ZorvVariantList* list) const noexcept {
  const auto listOf = [](ZorvVariant* variant) {
    return variant ? std::get_if<PARAM_VECTOR>(&variant->value_) : nullptr;
  };
  ZorvVariant* parent = nullptr;
  while (parent || !list->empty()) {
    if (list->empty()) {
      delete std::exchange(list, listOf(parent)->release());
      std::swap(parent, list->back());
    } else if (auto* inner = listOf(list->back()); inner && *inner) {
      std::swap(parent, list->back());
      inner->reset(std::exchange(list, inner->release()));
    } else {
      delete list->back();
      list->pop_back();
    }
  }
  delete list;
}

ZorvVariant::ZorvVariant() noexcept = default;
ZorvVariant::ZorvVariant(ZorvVariant&& other) noexcept = default;
ZorvVariant::~ZorvVariant() = default;

ZorvVariant& ZorvVariant::operator=(ZorvVariant&& other) noexcept {
  auto taken = std::move(other.value_);  // `other` may be one of this variant's own elements
  value_ = std::move(taken);
  return *this;
}

PARAM_VARTYPE ZorvVariant::getDataType() const noexcept {
  return static_cast<PARAM_VARTYPE>(value_.index());
}

bool ZorvVariant::getBoolValue() const { return scalar<PARAM_BOOL>(value_); }
std::int16_t ZorvVariant::getShortValue() const { return scalar<PARAM_SHORT>(value_); }
std::int32_t ZorvVariant::getIntValue() const { return scalar<PARAM_INT>(value_); }
std::int32_t ZorvVariant::getLongValue() const { return scalar<PARAM_LONG>(value_); }
float ZorvVariant::getFloatValue() const { return scalar<PARAM_FLOAT>(value_); }
double ZorvVariant::getDoubleValue() const { return scalar<PARAM_DOUBLE>(value_); }

const std::string* ZorvVariant::getStringValue() const noexcept {
  const auto* text = std::get_if<PARAM_WSTRING>(&value_);
  return text && text->narrow ? &*text->narrow : std::get_if<PARAM_STRING>(&value_);
}

const std::wstring* ZorvVariant::getWideStringValue() const noexcept {
  const auto* text = std::get_if<PARAM_WSTRING>(&value_);
  return text ? &text->wide : nullptr;
}

const ZorvVariantList* ZorvVariant::getVectorValue() const noexcept {
  return owned<PARAM_VECTOR>(value_);
}

const ZorvEnumType* ZorvVariant::getEnumValue() const noexcept { return owned<PARAM_ENUM>(value_); }

IRemoteObjectReference* ZorvVariant::getRemoteObjectReference() const {
  const IRemoteObjectReference* reference = owned<PARAM_REFERENCE>(value_);
  return reference ? reference->clone() : nullptr;
}

void ZorvVariant::setVoidValue() noexcept { store<PARAM_VOID>(value_, Void()); }
void ZorvVariant::setBoolValue(bool value) noexcept { store<PARAM_BOOL>(value_, value); }
void ZorvVariant::setShortValue(std::int16_t value) noexcept { store<PARAM_SHORT>(value_, value); }
void ZorvVariant::setIntValue(std::int32_t value) noexcept { store<PARAM_INT>(value_, value); }
void ZorvVariant::setLongValue(std::int32_t value) noexcept { store<PARAM_LONG>(value_, value); }
void ZorvVariant::setFloatValue(float value) noexcept { store<PARAM_FLOAT>(value_, value); }
void ZorvVariant::setDoubleValue(double value) noexcept { store<PARAM_DOUBLE>(value_, value); }

void ZorvVariant::setStringValue(const std::string& text) { store<PARAM_STRING>(value_, text); }

void ZorvVariant::setWideStringValue(const std::wstring& text) {
  WideText copy{text, std::nullopt};
  if (auto* narrow = std::get_if<PARAM_STRING>(&value_)) copy.narrow = std::move(*narrow);
  store<PARAM_WSTRING>(value_, std::move(copy));
}

void ZorvVariant::setRemoteObjectReference(const IRemoteObjectReference* reference) {
  store<PARAM_REFERENCE>(value_, reference ? reference->clone() : nullptr);
}

void ZorvVariant::setVectorValue(ZorvVariantList* elements) noexcept {
  store<PARAM_VECTOR>(value_, elements);
}

void ZorvVariant::setEnumValue(ZorvEnumType* value) noexcept { store<PARAM_ENUM>(value_, value); }

}  // namespace tannix
