// A host that goes through all ten exports with front_end.py, and checks every answer.
// ZorvClient.py must be on PYTHONPATH.
#include <Python.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "values.h"
#include "velmora/velmora.h"

using namespace example;
using namespace std::chrono_literals;

namespace {

constexpr const char* session = "demo-session";

using CallResponse = std::unique_ptr<IRPCCallResponse>;

void step(const char* what, const std::string& result, const std::string& expected) {
  std::printf("%-30s %s\n", what, result.c_str());
  if (result != expected) throw std::runtime_error("expected " + expected);
}

template <typename... Parameters>
CallResponse call(const char* function, Parameters... parameters) {
  FunctionCallMessage message(session, "demo", function);
  (message.addParameter(std::move(parameters)), ...);
  return CallResponse(sendFunctionCallMessage(&message));
}

std::string connection() { return checkRPCConnection() ? "connected" : "not connected"; }

std::string heartbeat() {
  HeartbeatMessage message(session);
  return describe(std::unique_ptr<IHeartbeatRPCResponse>(sendHeartbeatMessage(&message)));
}

// Asks the front end whether any heartbeat reached it while `wait` ran.
template <typename Wait>
std::string heartbeatsDuring(Wait wait) {
  const auto now = [] {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return doubleOf(std::chrono::duration<double>(sinceEpoch).count());
  };
  ZorvVariant start = now();
  wait();
  const std::string answer = describe(call("heardHeartbeat", std::move(start), now()));
  if (answer == "true") return "heartbeats flow";
  return answer == "false" ? "no heartbeat" : answer;
}

// The heartbeat is a Python thread, and this thread has held the interpreter's global lock since
// initialize(). A host that sits on that lock while it is idle lets its session starve.
void showHeartbeats() {
  const auto idle = [] { std::this_thread::sleep_for(1500ms); };
  step("idle, global lock held", heartbeatsDuring(idle), "no heartbeat");

  const auto idleWithoutLock = [&] {
    PyThreadState* state = PyEval_SaveThread();
    idle();
    PyEval_RestoreThread(state);
  };
  step("idle, global lock given up", heartbeatsDuring(idleWithoutLock), "heartbeats flow");
  step("sendHeartbeatMessage", heartbeat(), "accepted");
}

void showFunctions() {
  step("sendFunctionCallMessage", describe(call("divide", intOf(7), doubleOf(2))), "double 3.5");
  step("  scalars, there and back",
       describe(call("identity", vectorOf(boolOf(true), shortOf(-3), longOf(70000), floatOf(0.25F),
                                          enumOf("Colour", 2)))),
       "[true, short -3, long 70000, float 0.25, enum Unknown 2]");
  step(
      "  text in a nested vector",
      describe(call("identity", vectorOf(textOf("Größe"), vectorOf(wideOf(L"世界 🌍"), intOf(42))))),
      "['Größe', ['世界 🌍', int 42]]");
  step("  a remote exception", describe(call("divide", intOf(1), intOf(0))),
       "raised 1 'division by zero' from 'ZeroDivisionError'");
  step("  a refused call", describe(call("teleport")), "refused with 404 'Ungültig: teleport'");
}

void showRemoteObject() {
  const CallResponse created = call("newCounter", intOf(40));
  step("  a remote object", describe(created), "reference counter-1 of type 1");
  const std::unique_ptr<IRemoteObjectReference> counter(
      created->getReturnValue()->getRemoteObjectReference());

  MethodCallMessage add(session, *counter, "add");
  add.addParameter(intOf(2));
  step("sendMethodCallMessage", describe(CallResponse(sendMethodCallMessage(&add))), "int 42");

  ReferenceReleaseMessage release(session, *counter);
  sendReferenceReleaseMessage(&release);
  step("sendReferenceReleaseMessage",
       "the method is now " + describe(CallResponse(sendMethodCallMessage(&add))),
       "the method is now refused with 410 'no such object'");
}

void run(const char* port) {
  std::map<std::string, std::string> properties = {{"PORT", port}};
  initialize(properties);
  PyEval_InitThreads();  // creates the global lock, which any other thread of the host would need
  step("initialize", Py_IsInitialized() ? "interpreter running" : "none", "interpreter running");
  step("checkRPCConnection", connection(), "connected");

  SessionInitMessage open(session, "interactive", "example", "Example host");
  step("sendSessionInitMessage",
       describe(std::unique_ptr<ISessionInitRPCResponse>(sendSessionInitMessage(&open))),
       "accepted");

  showHeartbeats();
  showFunctions();
  showRemoteObject();

  // The exports without a result report nothing, so the next request shows what they did.
  StatusMessage status(session, 0, "all is well");
  sendStatusMessage(&status);
  step("sendStatusMessage", "the front end has " + describe(call("lastStatus")),
       "the front end has [int 0, 'all is well']");

  SessionCloseMessage close(session);
  sendSessionCloseMessage(&close);
  step("sendSessionCloseMessage", "a heartbeat is now " + heartbeat(),
       "a heartbeat is now refused with 401 'no such session'");

  uninitialize(nullptr);
  step("uninitialize", connection(), "not connected");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: example_host PORT");
  run(argv[1]);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
