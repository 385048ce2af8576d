/*
 * Sends generated replies through the exports and checks that each gives the kind of result that
 * reply_shapes.kinds names. One reply serves a whole round, so session and heartbeat must agree,
 * and so must the two calls.
 */
#include "Harness.h"

#include <cstdlib>
#include <map>

namespace {

using ReplyShapes = Transport;

std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

std::string callKind(const std::string& result) {
  const std::string word = firstWord(result);
  // Whatever does not start with one of these three words is a returned value, so "int 5" gives
  // "value".
  return word == "no" || word == "refused" || word == "raised" ? word : "value";
}

// REPLY_SHAPES_ROUNDS makes a longer run.
TEST_F(ReplyShapes, AnyReplyGivesTheRightKindOfResultAndLeavesNothingBehind) {
  const char* wanted = std::getenv("REPLY_SHAPES_ROUNDS");
  const long rounds = wanted ? std::stol(wanted) : 4000;
  run(R"(import reply_shapes
replies = reply_shapes.replies(seed=1)
answer_without_wire(lambda: reply)
patch(ZorvClient, 'getHeartbeat', IdleHeartbeat))");

  AnyMessage message;
  message.name = "RunSyntax";
  std::map<std::string, long> seen;
  // Stops at the first failure, whose trace gives the round; the seed is fixed, so the round
  // number identifies the reply.
  for (long round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    run("reply = next(replies)");
    const std::string outcome = initSession();
    const std::string result = callFunction(&message);
    EXPECT_EQ(sendHeartBeat(), outcome);
    EXPECT_EQ(callMethod(&message), result);
    EXPECT_EQ("['" + echo() + "', '" + firstWord(outcome) + "', '" + callKind(result) + "']",
              show("reply_shapes.kinds(reply)"));
    for (const Export& send : {reportStatus, releaseObjectReference, closeSession}) send();
    ++seen[callKind(result)];
  }
  for (const auto& [kind, count] : seen) std::printf("%s: %ld\n", kind.c_str(), count);
  // The four kinds are no, refused, raised and value; fewer would mean that the rounds missed one.
  EXPECT_EQ(seen.size(), 4U);
}

}  // namespace
