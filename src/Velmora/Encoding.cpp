/*
 * Turns the host's variants into pairs of a type tag and an interpreter object. encodeVariant
 * chooses both by the data type; for a vector it goes through encodeVector, setValueLists and
 * encodeParameterList back to itself, with the depth raised once per vector. New objects stay in a
 * PyRef until a list or dictionary holds them, so a throw at any point gives up what was built so
 * far.
 */
#include "Velmora/Encoding.h"

#include <memory>

#include "Velmora/Interpreter.h"
#include "Velmora/ValueFormat.h"
#include "Velmora/WideText.h"

namespace velmora {

using namespace tannix;

namespace {

PyRef newFloat(double value) { return PyRef::adopt(PyFloat_FromDouble(value)); }

PyRef encodeReference(const ZorvVariant& variant) {
  PyRef dictionary = newDictionary();
  // The unique_ptr deletes the reference object on every way out, also when a later step throws.
  std::unique_ptr<IRemoteObjectReference> reference(variant.getRemoteObjectReference());
  const PyRef id = newText(required(reference.get()).getReferenceId());
  const PyRef typeId = newInteger(reference->getReferenceTypeId());
  // The id and the type are interpreter objects of their own by now, so nothing below needs the
  // host's object.
  reference.reset();
  setEntry(dictionary.get(), referenceIdKey, id);
  setEntry(dictionary.get(), referenceTypeKey, typeId);
  return dictionary;
}

PyRef encodeVector(const ZorvVariantList* elements, int depth) {
  PyRef dictionary = newDictionary();
  // elementDepth is evaluated first, so too deep a nesting throws before any list is made.
  setValueLists(dictionary.get(), "VectorElementTypes", "VectorElementValues", elements,
                elementDepth(depth));
  return dictionary;
}

// A request names the enumeration along with the number.
PyRef encodeEnum(const ZorvEnumType& value) {
  PyRef dictionary = newDictionary();
  setEntry(dictionary.get(), "EnumType", newText(value.typeName));
  setEntry(dictionary.get(), "EnumValue", newInteger(value.value));
  return dictionary;
}

EncodedValue tagged(const char* typeTag, PyRef value) {
  PyRef tag = newText(typeTag);
  return {std::move(tag), std::move(value)};
}

}  // namespace

EncodedValue encodeVariant(const ZorvVariant* variant, int depth) {
  // Once required has ruled out null, the cases can use `variant` directly.
  switch (required(variant).getDataType()) {
    case PARAM_BOOL:
      return tagged("boolean", PyRef::adopt(PyBool_FromLong(variant->getBoolValue())));
    case PARAM_SHORT:
      return tagged("short", newInteger(variant->getShortValue()));
    case PARAM_INT:
      return tagged("integer", newInteger(variant->getIntValue()));
    case PARAM_LONG:  // not by a stream, which would group digits as the host's locale says
      return tagged("long", newText(std::to_string(variant->getLongValue())));
    case PARAM_FLOAT:
      return tagged("float", newFloat(variant->getFloatValue()));
    case PARAM_DOUBLE:
      return tagged("double", newFloat(variant->getDoubleValue()));
    case PARAM_STRING:
      return tagged("string", newText(required(variant->getStringValue())));
    case PARAM_WSTRING:
      return tagged("wstring", newText(wideToUtf8(required(variant->getWideStringValue()))));
    case PARAM_REFERENCE:
      return tagged("reference", encodeReference(*variant));
    case PARAM_VECTOR:
      return tagged("vector", encodeVector(variant->getVectorValue(), depth));
    case PARAM_ENUM:
      return tagged("enum", encodeEnum(required(variant->getEnumValue())));
    // Void and empty variants end here too, so one of them among the parameters fails the whole
    // request.
    default:
      fail(UNSUPPORTED_DATATYPE);
  }
}

void encodeParameterList(const ZorvVariantList* parameters, PyObject* typeTags, PyObject* values,
                         int depth) {
  const std::size_t count = required(parameters).size();
  for (std::size_t i = 0; i < count; ++i) {
    EncodedValue encoded = encodeVariant((*parameters)[i], depth);
    // setItem takes the references over, hence the moves. Tag and value share an index, which is
    // all that pairs them.
    setItem(typeTags, i, std::move(encoded.typeTag));
    setItem(values, i, std::move(encoded.value));
  }
}

void setValueLists(PyObject* dictionary, const char* typeTagsKey, const char* valuesKey,
                   const ZorvVariantList* list, int depth) {
  // This check also covers the use of `list` on the next line.
  const PyRef typeTags = newList(required(list).size());
  const PyRef values = newList(list->size());
  encodeParameterList(list, typeTags.get(), values.get(), depth);
  // The lists are entered only once every slot is filled. The dictionary adds its own references,
  // and these two end with the function.
  setEntry(dictionary, typeTagsKey, typeTags);
  setEntry(dictionary, valuesKey, values);
}

}  // namespace velmora
