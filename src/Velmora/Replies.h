// From the front end's replies to the host's responses. A reply is only read.
#pragma once

#include "Velmora/PyRef.h"

#include <cstdint>
#include <memory>
#include <string>

#include "tannix/responses.h"

namespace velmora {

struct Outcome {
  bool success;
  std::int32_t code;
  std::string message;
};

// A reply is a success unless it has a "Failure" entry. Throws if it is no dictionary.
Outcome readOutcome(PyObject* reply);

template <typename Response>
std::unique_ptr<Response> newResponse(Outcome outcome) {
  return std::make_unique<Response>(outcome.success, outcome.code, outcome.message);
}

// Null if the reply holds no failure, exception or return value. Throws if it is no dictionary or
// its return value cannot be read.
std::unique_ptr<tannix::IRPCCallResponse> decodeCallReply(PyObject* reply);

// Empty if the reply names no locale.
std::string readLocaleName(PyObject* reply);

}  // namespace velmora
