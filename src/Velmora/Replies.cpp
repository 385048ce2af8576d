/*
 * Turns reply dictionaries into the host's response objects. readOutcome looks for "Failure"
 * first; only without one does decodeCallReply look under "Success", for an exception and then for
 * a return value. Messages, causes and codes are read leniently through readDetail, but a return
 * value that cannot be decoded throws.
 */
#include "Velmora/Replies.h"

#include <tuple>

#include "Velmora/Decoding.h"
#include "Velmora/Interpreter.h"

namespace velmora {

using namespace tannix;

namespace {

// Stands for a code that is absent or unreadable, and is also the code given with a return value.
constexpr std::int32_t noCode = -1;

// For a detail whose loss must not hide the outcome: if it is absent or unreadable, the default.
template <typename Value>
Value readDetail(PyObject* dictionary, const char* key, Value (*read)(PyObject*),
                 Value fallback = {}) {
  // findEntry accepts null or a non-dictionary, so a missing outer entry also ends in the
  // fallback.
  PyObject* entry = findEntry(dictionary, key);
  if (!entry) return fallback;
  try {
    return read(entry);
  } catch (const TannixException&) {
    if (PyErr_ExceptionMatches(PyExc_MemoryError)) throw;  // no fault of the entry's
    // Left pending, the error would make the next PyRef::adopt throw for a call that had worked.
    PyErr_Clear();
    return fallback;
  }
}

std::unique_ptr<IRPCCallResponse> newCallResponse(Outcome outcome,
                                                  std::unique_ptr<ZorvVariant> value,
                                                  std::unique_ptr<IZorvExceptionInfo> exception) {
  // Until this succeeds the two unique_ptrs remain the owners, so a throw frees both. Either may
  // be null.
  auto response = std::make_unique<RPCCallResponse>(outcome.success, outcome.code, outcome.message,
                                                    value.get(), exception.get());
  // Only now that the response exists are they its own.
  std::ignore = value.release();
  std::ignore = exception.release();
  return response;
}

std::unique_ptr<IRPCCallResponse> decodeException(PyObject* entry) {
  std::string message = readDetail(entry, "ExceptionMessage", readText);
  const std::string cause = readDetail(entry, "ExceptionCause", readText);
  const std::int32_t code = readDetail(entry, "ExceptionCode", readInt, noCode);
  auto exception = std::make_unique<ZorvExceptionInfo>(code, message.c_str(), cause.c_str());
  // The outcome is a success because the call itself went through. The message is moved only after
  // the exception info has been built from it.
  return newCallResponse({true, code, std::move(message)}, nullptr, std::move(exception));
}

std::unique_ptr<IRPCCallResponse> decodeReturnValue(PyObject* entry) {
  auto value = std::make_unique<ZorvVariant>();
  // An unknown type name leaves the variant as constructed, and the response still carries it.
  decodeVariant(entry, *value);
  return newCallResponse({true, noCode, {}}, std::move(value), nullptr);
}

}  // namespace

Outcome readOutcome(PyObject* reply) {
  if (!PyDict_Check(reply)) fail("The reply is not a dictionary.");
  PyObject* failure = findEntry(reply, "Failure");
  // Only the presence of the entry counts. A "Failure" of None is still a failure, with an empty
  // message and code -1.
  if (!failure) return {true, 0, {}};
  std::string message = readDetail(failure, "ErrorMessage", readText);
  const std::int32_t code = readDetail(failure, "ErrorCode", readInt, noCode);
  return {false, code, std::move(message)};
}

std::unique_ptr<IRPCCallResponse> decodeCallReply(PyObject* reply) {
  Outcome outcome = readOutcome(reply);
  if (!outcome.success) return newCallResponse(std::move(outcome), nullptr, nullptr);
  PyObject* success = findEntry(reply, "Success");
  // A reply without "Success" makes both lookups give null, and so the result is null.
  if (PyObject* entry = findEntry(success, "Exception")) return decodeException(entry);
  if (PyObject* entry = findEntry(success, "ReturnValue")) return decodeReturnValue(entry);
  return nullptr;
}

std::string readLocaleName(PyObject* reply) {
  return readDetail(findEntry(reply, "Success"), "ZORVLocale", readText);
}

}  // namespace velmora
