/*
 * Runs the library under concurrency: eight threads send calls while the heartbeat beats at a
 * short interval, and a process exits with its session open. The scripted front end spots
 * overlapping requests, and each caller checks its own answers.
 */
#include "Harness.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

class Threads : public Transport {
  void SetUp() override {
    Transport::SetUp();
    run("ZorvClient.Heartbeat.interval = 0.001");
  }
};

TEST_F(Threads, EachCallerGetsItsOwnAnswerAndRequestsNeverOverlap) {
  // inside lists the requests being answered, so anything after its first entry is an overlap. The
  // answer is the request's first parameter, or 0 where there is none, as in a heartbeat.
  run(R"(inside, overlaps = [], []
def reflect(method, params):
    inside.append(method)
    time.sleep(0.0005)  # time for a second request to arrive, if one can
    overlaps.extend(inside[1:])
    inside.pop()
    return returning(typed('Integer', params[0].get('param_values', [0])[0]))
front_end.reply = reflect)");
  ASSERT_EQ(initSession(), "accepted");

  constexpr int threadCount = 8;
  constexpr int callsEach = 100;
  std::atomic<int> rightAnswers = 0;
  const auto caller = [&](int first) {
    for (int number = first; number < first + callsEach; ++number) {
      FunctionCallMessage message("s1", "m", "f");
      message.addParameter(intOf(number));
      const PyGILState_STATE state = PyGILState_Ensure();
      const std::unique_ptr<IRPCCallResponse> response(sendFunctionCallMessage(&message));
      EXPECT_EQ(PyErr_Occurred(), nullptr);
      PyGILState_Release(state);
      if (describe(response) == describe(intOf(number))) ++rightAnswers;
    }
  };

  // The callers need the global interpreter lock, so this thread gives it up; the block then joins
  // them all before the lock is taken back.
  PyThreadState* state = PyEval_SaveThread();
  {
    std::jthread threads[threadCount];
    for (int i = 0; i < threadCount; ++i) threads[i] = std::jthread(caller, i * callsEach);
  }
  PyEval_RestoreThread(state);
  closeSession();

  EXPECT_EQ(rightAnswers, threadCount * callsEach);
  run("methods = front_end.methods()");
  EXPECT_PY("overlaps, 'sendHeartBeat' in methods, methods[-1]", "[], True, 'closeSession'");
}

TEST_F(Threads, AProcessExitsCleanlyWithItsSessionOpen) {
  // This style starts the test binary anew for the child, as a bare fork would keep only the
  // calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWhileBeating = [](bool holdingGlobalLock) {
    initSession();
    run("wait_until(lambda: len(front_end.requests) > 3)");
    if (!holdingGlobalLock) PyEval_SaveThread();
    std::exit(0);
  };
  // The pattern demands that nothing is written to stderr.
  EXPECT_EXIT(exitWhileBeating(true), testing::ExitedWithCode(0), "^$");
  EXPECT_EXIT(exitWhileBeating(false), testing::ExitedWithCode(0), "^$");
}

}  // namespace
