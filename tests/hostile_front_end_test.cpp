#include "Harness.h"

namespace {

using HostileFrontEnd = Transport;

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
      // Refuses the connection, then comes back as a new server on the same port.
      {"front_end.stop()", "front_end = FrontEnd(front_end.port)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.harm);
    for (const Export& send : allExports) {
      run(c.harm);
      EXPECT_EQ(send(), send.failure);
      run(c.recovery);
      run("front_end.take()");
      EXPECT_EQ(send(), send.success);
      EXPECT_PY("front_end.methods()", "['" + send.method + "']");
    }
  }
}

}  // namespace
