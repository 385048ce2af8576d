// LeakSanitizer cannot see a leaked interpreter reference, so these tests count for themselves.
#include "Harness.h"

#include <fstream>

namespace {

// The number follows its label as the next word. Anonymous memory includes the heap but not the
// pages of mapped files.
long residentKibibytes() {
  std::ifstream file("/proc/self/smaps_rollup");
  std::string word;
  while (file >> word) {
    if (word == "Anonymous:" && file >> word) return std::stol(word);
  }
  throw std::runtime_error("the process's memory cannot be read");
}

// The collector does not track strings and numbers; only the memory shows those. One small string
// lost in each round would add up to several times the margin.
template <typename Round>
void expectFlat(Round round) {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer holds back freed blocks for a while, so memory grows without a leak and only
  // the objects are compared.
  constexpr bool reusesMemory = false;
#else
  constexpr bool reusesMemory = true;
#endif
  constexpr int rounds = reusesMemory ? 10000 : 1000;
  // A loss of 32 bytes in each of 10000 rounds makes about 312 KiB, nearly five times this.
  constexpr long marginKibibytes = 64;

  // Lets caches and the heap reach their steady size before the first measurement: 2000 rounds
  // ahead of the 10000 that count.
  for (int i = 0; i < rounds / 5; ++i) round();
  show("census()");  // the first one fills caches of its own
  const std::string countsBefore = show("census()");
  const long memoryBefore = residentKibibytes();
  for (int i = 0; i < rounds; ++i) round();
  EXPECT_EQ(show("census()"), countsBefore);
  const long growth = residentKibibytes() - memoryBefore;
  if (reusesMemory) {
    EXPECT_LE(growth, marginKibibytes);
    std::printf("Memory grew by %ld KiB in %d rounds\n", growth, rounds);
  }
}

using Leaks = Transport;

// The replies are kept marshalled, so that each request loads fresh objects that could leak. The
// sink drops the errors that the bad replies print, which would otherwise pile up in memory.
TEST_F(Leaks, NoneOnAnyPathThroughAnyExport) {
  run(R"(import marshal
class Sink(object):
    write = flush = lambda *args: None
stored = map(marshal.dumps, valid_replies() + [
    returning(typed('Vector', [every_type(), typed('String', u'\ud800 alone')]), ZORVLocale='no such'),
    returning(typed('Vector', [every_type(), typed('Integer', 'no number')]), ZORVLocale=[]),
    {'Failure': dict(ErrorCode='no number', ErrorMessage=u'\xe4\0')}])
stored.append('')  # cannot be loaded, so the remote call raises
answer_without_wire(lambda: marshal.loads(stored[0]))  # new objects every time
ZorvClient._latest = IdleHeartbeat()
ZorvClient._latest.start = raiser(SystemExit)
patch(ZorvClient, 'getHeartbeat', lambda: ZorvClient._latest)
kept, sys.stderr = sys.stderr, Sink())");
  const int replies = std::stoi(show("len(stored)"));

  ZorvVariant good = everyType();
  // The lone surrogate cannot be converted. It comes last, so the request fails when there are
  // already converted values to release.
  ZorvVariant bad = vectorOf(everyType(), wideOf(L"\xD800"));
  AnyMessage message;
  message.name = "RunSyntax";
  message.list = {&good};
  AnyMessage broken;
  broken.list = {&good, &bad};
  broken.reference = nullptr;

  EXPECT_EQ(echo(), "true");
  // Uses `call` to leave out the checks of operator(). Moving the first reply to the end gives
  // each reply its turn with all exports.
  expectFlat([&] {
    for (int reply = 0; reply < replies; ++reply) {
      for (const Export& send : allExports) send.call(&message);
      run("stored.append(stored.pop(0))");
    }
    for (const Export& send : {callFunction, callMethod, releaseObjectReference})
      send.call(&broken);
    for (const Export& send : allExports) send.call(nullptr);
  });
  // Has to be undone before TearDown, which reads what was printed.
  run("sys.stderr = kept");
}

// The second connect replaces the state of a library that is still initialised, and must release
// the old objects. A round ends initialised, as TearDown and the next round expect.
TEST_F(Leaks, NoneOverWholeLifetimes) {
  run("answer_without_wire(dict)");
  AnyMessage message;
  expectFlat([&] {
    uninitialize(nullptr);
    connect();
    connect();
    for (const Export& send : allExports) send.call(&message);
    // A heartbeat thread that is still ending would hold objects that the census counts.
    run("join_heartbeats()");
  });
}

}  // namespace
