// From the host's values to the typed values of a request. The host's objects are only read.
// `depth` is the number of vectors around what is encoded.
#pragma once

#include "Velmora/PyRef.h"

#include "tannix/values.h"

namespace velmora {

struct EncodedValue {
  PyRef typeTag;
  PyRef value;
};

// Throws for a null, void or empty variant, for ill-formed wide text and for too deep a nesting.
EncodedValue encodeVariant(const tannix::ZorvVariant* variant, int depth = 0);

// Fills two new lists that have a slot for each parameter.
void encodeParameterList(const tannix::ZorvVariantList* parameters, PyObject* typeTags,
                         PyObject* values, int depth = 0);

// Enters `list` into a dictionary as two parallel lists, of type tags and of values.
void setValueLists(PyObject* dictionary, const char* typeTagsKey, const char* valuesKey,
                   const tannix::ZorvVariantList* list, int depth = 0);

}  // namespace velmora
