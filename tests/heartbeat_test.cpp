/*
 * Checks how opening and closing a session drive the heartbeat, first with a spy in place of the
 * heartbeat object and then with the real thread of ZorvClient. An accepted session hands a new
 * object the proxy, the lock and the session's identifier, and then starts it; a close stops it.
 * The spies log their calls in `spied`, and an entry of `spies`, when called, gives its object, or
 * None once that is gone. Tests with the real thread wait for a state that they can observe before
 * they go on.
 */
#include "Harness.h"

namespace {

using namespace std::string_literals;

// The library's side, against a spy.
using HandOver = Transport;

TEST_F(HandOver, GivesProxyLockAndSessionThenStartsAndStopsOutsideTheLock) {
  run(R"(spy_on_heartbeat()
dumps = xmlrpclib.dumps
sent = []
patch(xmlrpclib, 'dumps', lambda params, *a, **k: sent.append(params[0]) or dumps(params, *a, **k)))");
  // With no session opened yet there is nothing to stop, but the close is still sent.
  closeSession();
  EXPECT_PY("front_end.methods(), spied", "['closeSession'], []");

  // Empties the record, so that sent[0] below belongs to initSession.
  run("del sent[:]");
  initSession();
  // Both closes appear as stopHeartbeat below, so a close keeps the object and a second one stops
  // it again.
  closeSession();
  closeSession();
  EXPECT_PY("[call[:2] for call in spied]",
            "[(name, False) for name in"
            " 'setProxy setLock setSession start stopHeartbeat stopHeartbeat'.split()]");
  EXPECT_PY(
      "spied[0][2] is proxies()[0], spied[1][2] is lock(), spied[2][2] is sent[0]['session_id']",
      "True, True, True");
}

// The two accepted sessions make two spies, and the two failed ones make none. The first spy is
// gone once it is replaced; the one reference left to the second is the library's.
TEST_F(HandOver, HoldsOneReferenceToTheLatestObjectOfAnAcceptedSession) {
  run("spy_on_heartbeat()");
  initSession();
  initSession();
  for (const char* reply : {"{'Failure': {}}", "'no dictionary'"}) {
    run("front_end.reply = "s + reply);
    initSession();
  }
  // getrefcount counts its own argument.
  EXPECT_PY("len(spies), spies[0](), sys.getrefcount(spies[1]()) - 1", "2, None, 1");
}

// SystemExit and KeyboardInterrupt are not subclasses of Exception, and PyErr_Print would end the
// process on a SystemExit. All five steps must still run, and both requests must still be sent.
TEST_F(HandOver, EveryErrorIsPrintedKeptNowhereAndStopsNothing) {
  run("spy_on_heartbeat(setProxy=SystemExit, setLock=KeyboardInterrupt, setSession=ValueError,"
      "                 start=SystemExit, stopHeartbeat=SystemExit)");
  EXPECT_EQ(initSession(), "accepted");
  closeSession();
  EXPECT_PY("printed()",
            "['SystemExit: setProxy broke', 'KeyboardInterrupt: setLock broke',"
            " 'ValueError: setSession broke', 'SystemExit: start broke',"
            " 'SystemExit: stopHeartbeat broke']");
  EXPECT_PY("front_end.methods()", "['initSession', 'closeSession']");
  uninitialize(nullptr);
  // A stored traceback would hold the frames of the failed calls, and with them the spy.
  EXPECT_PY("spies[0](), hasattr(sys, 'last_traceback')", "None, False");
}

TEST_F(HandOver, ErrorsGoToTheHostsHookWhichCannotEndTheProcess) {
  run("spy_on_heartbeat(start=ValueError)\n"
      "patch(sys, 'excepthook', lambda kind, error, traceback: spied.append(str(error)))");
  initSession();
  EXPECT_PY("spied[-1], printed()", "'start broke', []");

  // The hook itself now fails. The heartbeat's error must then be printed, and the hook's
  // SystemExit must not take effect.
  run("sys.excepthook = raiser(SystemExit(3))");
  initSession();
  EXPECT_PY("printed()", "['ValueError: start broke']");
}

// A None in sys.modules makes Python 2 refuse the import. The record is emptied before the damage,
// so an empty one after the close shows that the old object was not called again.
TEST_F(HandOver, WithoutANewObjectTheOldOneIsDroppedAndTheSessionStands) {
  const struct {
    const char* damage;
    const char* error;
  } cases[] = {
      {"sys.modules['ZorvClient'] = None", "['ImportError: No module named ZorvClient']"},
      {"ZorvClient.getHeartbeat = raiser(SystemExit(3))", "['SystemExit: 3']"},
  };
  for (const auto& c : cases) {
    run("spy_on_heartbeat()");
    initSession();
    run("del spied[:]; "s + c.damage);
    EXPECT_EQ(initSession(), "accepted");
    run("sys.modules['ZorvClient'] = ZorvClient");
    closeSession();
    EXPECT_PY("printed()", c.error);
    EXPECT_PY("spies[-1](), spied", "None, []");
  }
}

// PyErr_SetInterrupt only sets a flag, so KeyboardInterrupt arises later, in Python code that the
// close runs. Neither the stop nor the request may be lost to it.
TEST_F(HandOver, APendingInterruptDoesNotLeaveTheHeartbeatRunning) {
  run("spy_on_heartbeat()");
  initSession();
  PyErr_SetInterrupt();
  closeSession();
  EXPECT_PY("spied[-1][0], front_end.methods()[-1]", "'stopHeartbeat', 'closeSession'");
}

// The real ZorvClient.
class Heartbeat : public Transport {
  void SetUp() override {
    Transport::SetUp();
    // Beats now follow each other closely, so a test has to expect one at any moment while a
    // session is open.
    run("ZorvClient.Heartbeat.interval = 0.001");
  }
};

TEST_F(Heartbeat, BeatsForItsSessionAndSurvivesFailedBeatsAndCloses) {
  run("front_end.reply = lambda method, _: {} if method == 'initSession' else http('', '500 No')");
  run("patch(xmlrpclib.Transport, 'close', raiser(IOError))");
  initSession();
  // More than three requests means the opening and at least three beats, which are the entries 1
  // to 3 compared below.
  run("wait_until(lambda: len(front_end.requests) > 3)");
  EXPECT_PY("front_end.requests[1:4]", "[('sendHeartBeat', {'session_id': 's1'})] * 3");
  EXPECT_PY("ZorvClient._latest.daemon", "True");
}

// The beat stops its own thread, so exactly one is sent. Its 502 reply leaves the connection open
// with an unread body, which the host's next call must not take for its own reply.
TEST_F(Heartbeat, AFailedBeatDoesNotSpoilTheHostsNextCall) {
  run(R"(def fail_the_last_beat(method, params):
    if method != 'sendHeartBeat':
        return kept_alive_reply(method, params)
    ZorvClient._latest.stopHeartbeat()
    return chunked('try later', '502 Bad Gateway')
front_end.reply = fail_the_last_beat)");
  initSession();
  run("wait_until(lambda: not ZorvClient._latest.is_alive())");
  EXPECT_EQ(callFunction(), "int 1");
  EXPECT_PY("front_end.methods()", "['initSession', 'sendHeartBeat', 'callFunction']");
}

// The main thread can take its own lock again, so both requests go out while the beat waits in
// `acquire`. Once released, the beat has to notice the stop before it sends. `call` is used
// because the lock is not free.
TEST_F(Heartbeat, ABeatThatWaitsForTheLockIsNotSentAfterTheClose) {
  AnyMessage message;
  run("lock().acquire()");
  initSession.call(&message);
  run("beat = ZorvClient._latest\n"
      "wait_until(lambda: sys._current_frames()[beat.ident].f_code.co_name == 'acquire')");
  closeSession.call(&message);  // would never return if stopping waited for the thread
  run("lock().release(); wait_until(lambda: not beat.is_alive()); del beat");
  EXPECT_PY("front_end.methods()", "['initSession', 'closeSession']");
}

// Getting a new object stops the running one. The new one is stopped twice before it starts, and
// its thread must then end by itself.
TEST_F(Heartbeat, ANewOneStopsTheOneBeforeAndStoppingIsAlwaysAllowed) {
  initSession();
  run(R"(running = ZorvClient._latest
fresh = ZorvClient.getHeartbeat()
wait_until(lambda: not running.is_alive())
fresh.stopHeartbeat()
fresh.stopHeartbeat()
fresh.start()
wait_until(lambda: not fresh.is_alive()))");
  EXPECT_PY("fresh is running, printed()", "False, []");
  run("del running, fresh");
}

}  // namespace
