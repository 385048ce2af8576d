// Velmora carries a host's messages to a front end over XML-RPC, through an embedded Python 2.7.
//
// Threads. Any thread may call, but it must hold the interpreter's global lock for the whole call;
// the thread on which initialize() starts the interpreter does. The interpreter gives that lock up
// inside every request, so heartbeats and other Python threads also run during a call; between
// calls they stop unless the host gives it up. Requests go one at a time, and each waits for its
// reply without a time limit. Python 2 creates its global lock only on demand: a host with several
// threads must call PyEval_InitThreads() right after initialize().
//
// Ownership. A message, and all that its accessors give, is borrowed for the call. A response is
// new and the caller deletes it.
//
// Failure. A request that cannot be built, sent or understood gives null, false or nothing, as does
// any request while the library is not initialised. A refusal by the front end is not such a
// failure: it gives a response whose isSuccess() is false. No function throws, and no request
// leaves an interpreter error pending.
#pragma once

#include <map>
#include <string>

#include "tannix/messages.h"
#include "tannix/responses.h"

#if !defined(_WIN32)
#define VELMORA_API __attribute__((visibility("default")))
#elif defined(velmora_EXPORTS)
#define VELMORA_API __declspec(dllexport)
#else
#define VELMORA_API __declspec(dllimport)
#endif

extern "C" {

// Starts the interpreter unless it is running, and aims at http://<DRAVIK_HOST>:<PORT>. The host is
// taken from the environment and defaults to 127.0.0.1; the port is taken from `properties`, which
// gains an empty "PORT" if it has none. Sends nothing. If it fails, it prints the interpreter's
// error and leaves the library uninitialised. May be repeated, but not during another call.
// Close the session first, or its heartbeat's requests will overlap the host's.
VELMORA_API void initialize(std::map<std::string, std::string>& properties) noexcept;

// Leaves the library uninitialised and the interpreter running. It does not stop the heartbeat, so
// close the session first. The argument is not read. Must not be called during another call.
VELMORA_API void uninitialize(void* unused) noexcept;

// True only if the front end answers "echo" with "Echo".
VELMORA_API bool checkRPCConnection() noexcept;

// Once the front end has accepted the session, sets the locale to the one it names and starts the
// heartbeat of the Python module ZorvClient. Neither can fail the session. The locale is that of
// the interpreter's C runtime, which on Windows need not be the host's.
VELMORA_API tannix::ISessionInitRPCResponse* sendSessionInitMessage(
    tannix::ISessionInitMessage* message) noexcept;

VELMORA_API tannix::IHeartbeatRPCResponse* sendHeartbeatMessage(
    tannix::IHeartbeatMessage* message) noexcept;

// A successful response carries either a return value or a remote exception. Null does not mean
// that the call has not run. A call named "RunSyntax" that returns a value sets the locale anew.
// A void or empty parameter fails the call, with nothing sent.
VELMORA_API tannix::IRPCCallResponse* sendFunctionCallMessage(
    tannix::IFunctionCallMessage* message) noexcept;
VELMORA_API tannix::IRPCCallResponse* sendMethodCallMessage(
    tannix::IMethodCallMessage* message) noexcept;

// Stops the heartbeat, whichever session it serves, and then closes the session.
VELMORA_API void sendSessionCloseMessage(tannix::ISessionCloseMessage* message) noexcept;

VELMORA_API void sendStatusMessage(tannix::IStatusMessage* message) noexcept;

VELMORA_API void sendReferenceReleaseMessage(tannix::IReferenceReleaseMessage* message) noexcept;

}  // extern "C"
