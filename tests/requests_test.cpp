// What each export sends, and what the frame around all of them promises.
#include "Harness.h"

namespace {

using namespace std::string_literals;
using Requests = Transport;

TEST_F(Requests, EachExportReadsItsMessageInOrderAndSendsOneRequestUnderTheLock) {
  const struct {
    const Export& send;
    const char* accessors;
    const char* arguments;
  } cases[] = {
      {echo, "", ""},
      {initSession, "session sessionType clientType clientName ",
       R"(dict(session_id='s1', session_type='batch', client_type='script', client_name=u'Zo\xeb'))"},
      {sendHeartBeat, "session ", "dict(session_id='s1')"},
      {callFunction, "session module function parameters ",
       "dict(session_id='s1', module_name='m', function_name='f', param_types=[], "
       "param_values=[])"},
      {callMethod, "session reference reference method parameters ",
       "dict(session_id='s1', object_reference='r1', object_reference_type_enum=-5,"
       "     method_name='f', param_types=[], param_values=[])"},
      {reportStatus, "session status code ",
       "dict(session_id='s1', adaptor_errorMessage='bad', adaptor_errorCode=-1)"},
      {releaseObjectReference, "session reference reference ",
       "dict(session_id='s1', object_reference='r1', object_reference_type_enum=-5)"},
      {closeSession, "session ", "dict(session_id='s1')"},
  };
  // append returns None, so the "or" goes on to good_reply after noting the lock's recursion
  // count; _RLock__count is the mangled name of a private field of Python 2's RLock. A count of 1
  // means held exactly once.
  run("front_end.reply = lambda *r: spied.append(lock()._RLock__count) or good_reply(*r)");
  for (const auto& c : cases) {
    std::string accessors;
    AnyMessage message;
    // The NUL and the text after it must not be sent: the session still arrives as 's1'.
    message.session += "\0cut off"s;
    message.onAccess = [&](const char* name) { accessors += name + " "s; };
    EXPECT_EQ(c.send(&message), c.send.success);
    EXPECT_EQ(accessors, c.accessors);
    EXPECT_PY("front_end.take()", "[('" + c.send.method + "', " + c.arguments + ")]");
    EXPECT_PY("spied.pop()", "1");
  }
}

TEST_F(Requests, ABrokenMessageFailsWithNothingSent) {
  for (const Export& send : allExports) {
    // Echo reads nothing from its message, so a broken one cannot fail it.
    if (send.method == "echo") continue;
    EXPECT_EQ(send(nullptr), send.failure);
    AnyMessage message;
    message.onAccess = [](const char*) { throw std::runtime_error("the host's own"); };
    EXPECT_EQ(send(&message), send.failure);
    // A thrown int is no std::exception, so a handler for that type alone would let it through.
    message.onAccess = [](const char*) { throw 42; };
    EXPECT_EQ(send(&message), send.failure);
  }

  AnyMessage message;
  message.reference = nullptr;
  EXPECT_EQ(callMethod(&message), "no response");
  releaseObjectReference(&message);
  // The reference is valid again, so that the next failures can come only from the parameters:
  // first a null element, then a null list.
  message.reference = &message.target;
  message.list = {nullptr};
  for (const Export& call : {callFunction, callMethod}) EXPECT_EQ(call(&message), "no response");
  message.parameters = nullptr;
  for (const Export& call : {callFunction, callMethod}) EXPECT_EQ(call(&message), "no response");
  EXPECT_PY("front_end.take()", "[]");
}

TEST_F(Requests, AHostThatHoldsTheLockStillHoldsItOnceAfterwards) {
  // The lock is reentrant, so the exports can take it again on this thread. A count back at 1
  // shows that acquires and releases balance, after a good reply, a refusal and an HTTP error
  // alike.
  run("lock().acquire()");
  for (const char* reply : {"good_reply", "{'Failure': {}}", "http('', '500 Oops')"}) {
    run("front_end.reply = "s + reply);
    for (const Export& send : allExports) {
      AnyMessage message;
      send.call(&message);
      EXPECT_PY("lock()._RLock__count", "1") << send.method << ", " << reply;
    }
  }
  run("lock().release()");
}

TEST_F(Requests, AnInterruptedAcquireSendsNothingAndReleasesNothing) {
  // An attribute on the instance hides the class's release, so a release without an acquire would
  // be noted; deleting the attribute below brings the real method back.
  run("lock().release = lambda: spied.append('release')");
  for (const Export& send : allExports) {
    AnyMessage message;
    // The simulated interrupt goes off when the interpreter next runs Python code, here the
    // acquire.
    PyErr_SetInterrupt();
    EXPECT_EQ(send.call(&message), send.failure);
    EXPECT_EQ(PyErr_Occurred(), nullptr);
  }
  EXPECT_PY("front_end.take(), spied, holds_lock()", "[], [], False");
  run("del lock().release");
  EXPECT_EQ(echo(), "true");
}

TEST_F(Requests, AnInterruptJustBeforeTheReleaseDoesNotKeepTheLock) {
  AnyMessage message;
  message.onAccess = [](const char*) { PyErr_SetInterrupt(); };
  message.parameters = nullptr;  // so that the release is the next Python code to run
  EXPECT_EQ(callFunction(&message), "no response");
}

TEST_F(Requests, AnErrorThatTheHostLeftPendingIsNotTheRequests) {
  for (const Export& send : allExports) {
    // An export that checked for a Python error without clearing this one first would take it for
    // its own.
    PyErr_SetString(PyExc_ValueError, "stale");
    EXPECT_EQ(send(), send.success);
    EXPECT_PY("front_end.methods()", "['" + send.method + "']");
  }
}

}  // namespace
