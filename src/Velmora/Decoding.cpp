/*
 * Turns the typed values of a reply, dictionaries with a "DataType" and a "DataValue", into
 * ZorvVariants. decodeVariant picks the setter by the type name; a vector goes through
 * decodeVector, which calls it again for each element, one level deeper. The scalar and text
 * readers end in parse, which throws for null, so what findEntry gives can be passed to them
 * unchecked.
 */
#include "Velmora/Decoding.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "Velmora/Interpreter.h"
#include "Velmora/ValueFormat.h"
#include "Velmora/WideText.h"

namespace velmora {

using namespace tannix;

namespace {

// A text that this gives points into the object.
template <typename Value>
Value parse(PyObject* object, const char* format) {
  Value value{};
  // PyArg_Parse sets the interpreter's error on a mismatch, whereas a null object throws without
  // setting one.
  if (!object || !PyArg_Parse(object, format, &value)) fail("A reply value cannot be read.");
  return value;
}

// Like strtol, but with 32 bits on every platform and regardless of the locale.
std::int32_t parseLong(std::string_view text) {
  // For a blank text find_first_not_of gives npos, which min cuts to the size; the text ends up
  // empty and the result is 0.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  const std::int64_t limit = std::int64_t{INT32_MAX} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (const char digit : text.substr(0, text.find_first_not_of("0123456789"))) {
    // Clamping at each digit keeps the next product within 64 bits however long the text is.
    // "-3000000000" stops at 2147483648 and gives -2147483648; "12x" gives 12.
    magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void decodeString(PyObject* value, ZorvVariant& variant) {
  std::string text = readText(value);
  variant.setStringValue(text);
  std::wstring wide = utf8ToWide(text);
  variant.setWideStringValue(wide);
}

void decodeReference(PyObject* value, ZorvVariant& variant) {
  const std::string id = readText(findEntry(value, referenceIdKey));
  RemoteObjectReference reference(id, readInt(findEntry(value, referenceTypeKey)));
  variant.setRemoteObjectReference(&reference);
}

void decodeVector(PyObject* value, ZorvVariant& variant, int depth) {
  const int innerDepth = elementDepth(depth);
  // required throws on null before PyList_Check can look at the object's type.
  const bool isList = PyList_Check(&required(value));
  if (!isList && !PyTuple_Check(value)) fail("A vector is neither a list nor a tuple.");
  const Py_ssize_t size = isList ? PyList_Size(value) : PyTuple_Size(value);

  // Owns the elements until all are decoded, so that a bad one also frees those before it.
  std::vector<std::unique_ptr<ZorvVariant>> elements(static_cast<std::size_t>(size));
  Py_ssize_t index = 0;
  for (auto& element : elements) {
    PyObject* item = isList ? PyList_GetItem(value, index) : PyTuple_GetItem(value, index);
    element = std::make_unique<ZorvVariant>();
    decodeVariant(item, *element, innerDepth);
    ++index;
  }

  auto list = std::make_unique<ZorvVariantList>();
  list->reserve(elements.size());  // the last step that can fail
  for (auto& element : elements) list->push_back(element.release());
  variant.setVectorValue(list.release());
}

}  // namespace

bool readBool(PyObject* object) { return readInt(object) != 0; }

std::int32_t readInt(PyObject* object) { return parse<int>(object, "i"); }

double readDouble(PyObject* object) { return parse<double>(object, "d"); }

std::string readText(PyObject* object) {
  if (!object || !PyUnicode_Check(object)) return parse<const char*>(object, "s");
  // The returned string copies the bytes before `utf8` gives them up. In both branches "s" refuses
  // a text with a NUL inside.
  const PyRef utf8 = PyRef::adopt(PyUnicode_AsUTF8String(object));
  return parse<const char*>(utf8.get(), "s");
}

void decodeVariant(PyObject* typedValue, ZorvVariant& variant, int depth) {
  PyObject* typeName = findEntry(typedValue, "DataType");
  PyObject* value = findEntry(typedValue, "DataValue");
  // A missing type name throws here, while an unknown one just matches no branch below.
  const std::string_view type = parse<const char*>(typeName, "s");

  if (type == "Boolean") {
    variant.setBoolValue(readBool(value));
  } else if (type == "Short") {
    variant.setShortValue(static_cast<std::int16_t>(readInt(value)));  // wraps
  } else if (type == "Integer") {
    variant.setIntValue(readInt(value));
  } else if (type == "Long") {
    // A Short of 40000 wraps to -25536, but a Long is clamped: "3000000000" gives 2147483647.
    variant.setLongValue(parseLong(readText(value)));
  } else if (type == "Float") {
    static_assert(std::numeric_limits<float>::is_iec559, "too large a value becomes an infinity");
    variant.setFloatValue(static_cast<float>(readDouble(value)));
  } else if (type == "Double") {
    variant.setDoubleValue(readDouble(value));
  } else if (type == "String") {
    decodeString(value, variant);
  } else if (type == "ObjectReference") {
    decodeReference(value, variant);
  } else if (type == "Enum") {  // a reply does not name the enumeration
    variant.setEnumValue(std::make_unique<ZorvEnumType>("Unknown", readInt(value)).release());
  } else if (type == "Vector") {
    decodeVector(value, variant, depth);
  } else if (type == "Void") {
    variant.setVoidValue();
  }
}

}  // namespace velmora
