/*
 * Checks what initialize builds, what uninitialize drops and how the exports behave meanwhile:
 * while uninitialised they return their failure value and send nothing. The tests watch from
 * Python, where lock(), spies[0]() and proxies() tell which objects are still alive. A failed or
 * repeated start must leave a state from which the next connect works.
 */
#include "Harness.h"

namespace {

using Startup = Transport;

void expectEveryExportFailsUnsent() {
  for (const Export& send : allExports) EXPECT_EQ(send(), send.failure);
  EXPECT_PY("front_end.take()", "[]");
}

TEST_F(Startup, BuildsTheAddressFromHostAndPortAsTheyAre) {
  const struct {
    const char* environment;
    std::map<std::string, std::string> properties;
    const char* proxy;
  } cases[] = {
      {"pass", {{"PORT", "81"}}, "[<ServerProxy for 127.0.0.1:81/RPC2>]"},
      {"pass", {{"port", "81"}}, "[<ServerProxy for 127.0.0.1:/RPC2>]"},
      {"os.environ['DRAVIK_HOST'] = ''", {{"PORT", " 1/x"}}, "[<ServerProxy for : 1/x>]"},
      {"os.environ['DRAVIK_HOST'] = 'far'", {{"PORT", "81"}}, "[<ServerProxy for far:81/RPC2>]"},
  };
  for (auto c : cases) {
    run(c.environment);
    initialize(c.properties);
    expectSettled();
    EXPECT_EQ(show("proxies()"), c.proxy);  // and the one it replaced is gone
    EXPECT_EQ(c.properties.count("PORT"), 1U);
  }
}

TEST_F(Startup, RepeatedItGivesUpTheOldLockAndKeepsTheHeartbeat) {
  run("spy_on_heartbeat(); old_lock = lock");
  initSession();
  run("del spied[:]");
  connect();
  EXPECT_PY("old_lock(), lock() is None, spies[0]() is None", "None, False, False");
  EXPECT_EQ(echo(), "true");
}

TEST_F(Startup, UninitializeDropsLockAndHeartbeatUntilTheNextInitialize) {
  run("spy_on_heartbeat()");
  initSession();
  run("del spied[:]; front_end.take()");
  uninitialize(nullptr);
  // The second call finds nothing left to drop. A proxy outlives both, as the count of 1 below
  // shows.
  uninitialize(this);
  EXPECT_PY("lock(), spies[0](), len(proxies())", "None, None, 1");
  expectEveryExportFailsUnsent();

  connect();
  closeSession();
  EXPECT_PY("front_end.methods(), spied", "['closeSession'], []");
}

TEST_F(Startup, AFailureIsPrintedAndLeavesTheLibraryUninitialised) {
  const struct {
    // SystemExit is a case of its own, because PyErr_Print would end the process on it.
    const char* damage;
    const char* repair;
    const char* error;
  } cases[] = {
      {"sys.modules['xmlrpclib'] = None", "sys.modules['xmlrpclib'] = xmlrpclib", "ImportError"},
      {"sys.modules['threading'] = None", "sys.modules['threading'] = threading", "ImportError"},
      {"kept = vars(xmlrpclib).pop('ServerProxy')", "xmlrpclib.ServerProxy = kept", "ImportError"},
      {"kept, xmlrpclib.ServerProxy = xmlrpclib.ServerProxy, 1", "xmlrpclib.ServerProxy = kept",
       "SystemError"},
      {"kept, threading.RLock = threading.RLock, raiser(SystemExit(3))", "threading.RLock = kept",
       "SystemExit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    run(c.damage);
    connect();
    run(c.repair);
    EXPECT_EQ(show("[line.split(':')[0] for line in printed()]"),
              "['" + std::string(c.error) + "']");
    expectEveryExportFailsUnsent();
    connect();
    EXPECT_EQ(echo(), "true");
    run("front_end.take()");
  }
}

}  // namespace
