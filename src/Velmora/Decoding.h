// From the typed values of a reply to the host's values. Everything here throws if its object is
// null or of the wrong kind, and may leave the interpreter's error pending.
#pragma once

#include "Velmora/PyRef.h"

#include <cstdint>
#include <string>

#include "tannix/values.h"

namespace velmora {

bool readBool(PyObject* object);
std::int32_t readInt(PyObject* object);
double readDouble(PyObject* object);

// A unicode object as UTF-8, or a byte string as it is.
std::string readText(PyObject* object);

// Fills `variant`, or leaves it alone if the type name is unknown. After a failure the variant is
// fit only to be discarded. `depth` is the number of vectors around the value.
void decodeVariant(PyObject* typedValue, tannix::ZorvVariant& variant, int depth = 0);

}  // namespace velmora
