// The fixture of every test that needs the interpreter: an initialised library, and a front end on
// loopback that the test scripts in Python. See harness.py for the names that snippets can use.
#pragma once

#include <Python.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "values.h"
#include "velmora/velmora.h"

using namespace example;

// Both throw if the Python code raises.
void run(const std::string& statements);
std::string show(const std::string& expression);

// Compares two Python expressions, by type as well as by value.
#define EXPECT_PY(actual, expected) EXPECT_EQ(show(actual), show(expected))

// A message of every kind at once, whose accessors can be watched and made to misbehave.
struct AnyMessage final : ISessionInitMessage,
                          IHeartbeatMessage,
                          ISessionCloseMessage,
                          IFunctionCallMessage,
                          IMethodCallMessage,
                          IStatusMessage,
                          IReferenceReleaseMessage {
  std::string session = "s1";
  std::string sessionType = "batch";
  std::string clientType = "script";
  std::string clientName = "Zoë";
  std::string moduleName = "m";
  std::string name = "f";
  std::string status = "bad";
  RemoteObjectReference target{"r1", -5};
  const IRemoteObjectReference* reference = &target;
  ZorvVariantList list;
  const ZorvVariantList* parameters = &list;
  std::function<void(const char*)> onAccess = [](const char*) {};

  const std::string& getSessionId() const override { return give(session, "session"); }
  const std::string& getSessionType() const override { return give(sessionType, "sessionType"); }
  const std::string& getClientType() const override { return give(clientType, "clientType"); }
  const std::string& getClientName() const override { return give(clientName, "clientName"); }
  const std::string& getModuleName() const override { return give(moduleName, "module"); }
  const std::string& getFunctionName() const override { return give(name, "function"); }
  const std::string& getMethodName() const override { return give(name, "method"); }
  const std::string& getAdaptorErrorMessage() const override { return give(status, "status"); }
  std::int32_t getAdaptorErrorCode() const override { return give(-1, "code"); }
  const ZorvVariantList* getParameters() const override { return give(parameters, "parameters"); }
  const IRemoteObjectReference* getObjectReference() const override {
    return give(reference, "reference");
  }

 private:
  template <typename T>
  const T& give(const T& value, const char* accessor) const {
    onAccess(accessor);
    return value;
  }
};

// One of the eight exports that send a request. Results are given as `describe` puts them.
struct Export {
  std::string method;
  std::string (*call)(AnyMessage*);
  std::string success;  // with the front end's default reply
  std::string failure;

  // Calls it, and checks what must hold after every export.
  std::string operator()(AnyMessage* message) const;
  std::string operator()() const;
};

extern const Export echo, initSession, sendHeartBeat, callFunction, callMethod, reportStatus,
    releaseObjectReference, closeSession;
extern const std::vector<Export> allExports;

// A nested vector with a value of each type that can be sent.
ZorvVariant everyType();

// No interpreter error is pending and the lock is free.
void expectSettled();

class Transport : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Initialises the library for the front end that is running.
  static void connect();

  // Calls a function with one parameter.
  static std::string callWith(ZorvVariant& parameter);

  // Calls a function, to which the front end answers with the given Python expression.
  static std::unique_ptr<IRPCCallResponse> callAnswered(const std::string& reply);
};
