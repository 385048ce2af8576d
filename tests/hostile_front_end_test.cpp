/*
 * Makes the front end misbehave in many ways and checks that the harm stays within one request. A
 * test scripts `front_end.reply`, sends through the exports, and compares the result with the
 * export's own `success` or `failure` string. The counts of requests and connections then show
 * whether something was sent twice and whether a connection was reused.
 */
#include "Harness.h"

namespace {

using HostileFrontEnd = Transport;

// Pairs each harm with each export. Cutting 25 characters damages the XML inside a whole HTTP
// reply, while cutting 60 damages the HTTP reply itself.
TEST_F(HostileFrontEnd, FailsOneRequestAndNotTheNext) {
  const char* const behave = "front_end.reply = good_reply";
  const struct {
    const char* harm;
    const char* recovery;
  } cases[] = {
      {"front_end.reply = lambda *r: http(xml_of(good_reply(*r)), '500 Oops')", behave},
      {"front_end.reply = http(xmlrpclib.dumps(xmlrpclib.Fault(1, 'no')))", behave},
      {"front_end.reply = lambda *r: http(xml_of(good_reply(*r))[:-25])", behave},
      {"front_end.reply = lambda *r: Raw(http(xml_of(good_reply(*r)))[:-60])", behave},
      {"front_end.reply = Raw('')", behave},
      {"front_end.reply = Raw('\\xff no HTTP at all')", behave},
      // These leave the connection open, with a reply that has not been read to its end.
      {"front_end.reply = chunked('no such page', '404 Not Found')", behave},
      {"front_end.reply = chunked('try later', '502 Bad Gateway')", behave},
      {R"(front_end.reply = Raw('HTTP/1.1 204 No Content\r\n\r\n'))", behave},
      {"front_end.reply = lambda *r: interrupt_main() or kept_alive_reply(*r)", behave},
      // Refuses the connection, then comes back as a new server on the same port.
      {"front_end.stop()", "front_end = FrontEnd(front_end.port)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.harm);
    for (const Export& send : allExports) {
      // Set again for each export, because the recovery of the one before has undone it.
      run(c.harm);
      EXPECT_EQ(send(), send.failure);
      run(c.recovery);
      // Forgets the requests so far, so that the list below holds just the one that follows.
      run("front_end.take()");
      EXPECT_EQ(send(), send.success);
      EXPECT_PY("front_end.methods()", "['" + send.method + "']");
    }
  }
}

// A refusal is a complete reply, so it keeps the connection and the count stays at 1. The 502
// costs the connection, yet its request is listed once; the next call opens the second connection.
TEST_F(HostileFrontEnd, OnlyAFailedRequestCostsTheConnectionAndItIsNotSentAgain) {
  run("front_end.reply = kept_alive_reply");
  for (const Export& send : allExports) EXPECT_EQ(send(), send.success);
  run("front_end.reply = chunked(xml_of({'Failure': {}}))");
  EXPECT_EQ(callFunction(), "refused with -1 ''");
  run("front_end.take(); front_end.reply = chunked('try later', '502 Bad Gateway')");
  EXPECT_EQ(callFunction(), "no response");
  EXPECT_PY("front_end.connections, front_end.methods()", "1, ['callFunction']");

  run("front_end.reply = kept_alive_reply");
  EXPECT_EQ(callFunction(), "int 1");
  EXPECT_PY("front_end.connections", "2");
}

// `append` returns None, so the `or` goes on to sys.exit. Each of the eight exports must close
// under the lock, once, and return its usual failure in spite of the SystemExit.
TEST_F(HostileFrontEnd, TheConnectionIsDroppedUnderTheLockAndThatMayFail) {
  run("front_end.reply = http('', '500 Oops')\n"
      "patch(xmlrpclib.Transport, 'close', lambda _: spied.append(holds_lock()) or sys.exit(3))");
  for (const Export& send : allExports) EXPECT_EQ(send(), send.failure);
  EXPECT_PY("spied", "[True] * 8");
}

}  // namespace
