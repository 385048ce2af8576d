// A host that links neither Velmora nor Python, and in which no interpreter is running.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "velmora/velmora.h"

namespace {

using namespace tannix;

// Throws if the symbol is missing, so that a caller cannot get a null pointer.
template <typename Function>
Function* find(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (!address) throw std::runtime_error(name);
  return reinterpret_cast<Function*>(address);
}

// Takes the type from the header's declaration and looks the name up as written, which works only
// for functions exported with C linkage.
#define EXPORTED(name) find<decltype(name)>(library, #name)

TEST(Loading, WorksThroughDlopenAndStartsTheInterpreterOnlyInInitialize) {
  setenv("PYTHONPATH", TEST_PYTHONPATH, 1);
  unsetenv("DRAVIK_HOST");
  // RTLD_LOCAL keeps the library's symbols from the rest of the process. The interpreter's
  // functions are still found through the handle, because dlsym also searches the library's
  // dependencies.
  void* library = dlopen(VELMORA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto isRunning = find<int()>(library, "Py_IsInitialized");
  const auto runPython = find<int(const char*)>(library, "PyRun_SimpleString");

  const RemoteObjectReference target("r", 1);
  SessionInitMessage open("s", "", "", "");
  HeartbeatMessage beat("s");
  FunctionCallMessage function("s", "m", "f");
  MethodCallMessage method("s", target, "f");
  StatusMessage status("s", 0, "");
  ReferenceReleaseMessage release("s", target);
  SessionCloseMessage close("s");

  // Before `initialize`, all of these must return without effect, and none may start the
  // interpreter.
  EXPECT_FALSE(EXPORTED(checkRPCConnection)());
  EXPECT_EQ(EXPORTED(sendSessionInitMessage)(&open), nullptr);
  EXPECT_EQ(EXPORTED(sendHeartbeatMessage)(&beat), nullptr);
  EXPECT_EQ(EXPORTED(sendFunctionCallMessage)(&function), nullptr);
  EXPECT_EQ(EXPORTED(sendMethodCallMessage)(&method), nullptr);
  EXPORTED(sendStatusMessage)(&status);
  EXPORTED(sendReferenceReleaseMessage)(&release);
  EXPORTED(sendSessionCloseMessage)(&close);
  EXPORTED(uninitialize)(nullptr);
  EXPECT_FALSE(isRunning());

  // Without a PORT, `initialize` still starts the interpreter and adds the key with an empty
  // value; `at` would throw if it were absent.
  std::map<std::string, std::string> properties;
  EXPORTED(initialize)(properties);
  ASSERT_TRUE(isRunning());
  EXPECT_EQ(properties.at("PORT"), "");

  // The front end runs in the interpreter that the library started. Python passes changes of
  // os.environ on to the C environment, where getenv finds the port.
  ASSERT_EQ(runPython("import harness, os; front_end = harness.FrontEnd()\n"
                      "os.environ['TEST_PORT'] = str(front_end.port)"),
            0);
  const char* port = std::getenv("TEST_PORT");
  ASSERT_NE(port, nullptr);
  properties["PORT"] = port;
  // A second call with a port is enough to connect; no `uninitialize` is needed in between.
  EXPORTED(initialize)(properties);
  EXPECT_TRUE(EXPORTED(checkRPCConnection)());
  const std::unique_ptr<IRPCCallResponse> response(EXPORTED(sendFunctionCallMessage)(&function));
  ASSERT_NE(response, nullptr);

  // The slots are still filled, and the response outlives the library that made it.
  EXPECT_EQ(runPython("front_end.stop()"), 0);
  EXPECT_EQ(dlclose(library), 0);
  // RTLD_NOLOAD gives a handle only to a library that is still loaded, so null proves that dlclose
  // has unmapped it. The response's virtual functions therefore must not lie in the library, or
  // the next line would jump into unmapped memory.
  EXPECT_EQ(dlopen(VELMORA_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(response->getReturnValue()->getIntValue(), 1);
}

}  // namespace
