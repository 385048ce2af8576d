// What typed values have in common in requests and in replies.
#pragma once

#include "Velmora/Failure.h"

namespace velmora {

inline constexpr const char* referenceIdKey = "object_reference";
inline constexpr const char* referenceTypeKey = "object_reference_type_enum";

// Both directions recurse once for each vector, on the host's stack.
inline constexpr int maxVectorDepth = 1000;

// The depth of a vector's elements, given the number of vectors around the vector itself.
inline int elementDepth(int depth) {
  if (depth >= maxVectorDepth) fail("Vectors are nested too deeply.");
  return depth + 1;
}

}  // namespace velmora
