/*
 * Checks how a reply of the front end becomes the result of an export. Each test scripts a reply
 * as a Python expression, sends through one or more exports and compares a short text of the
 * response. Together the tables fix an order: a Failure entry decides first, then for calls an
 * Exception entry, then the return value, and a reply with none of these gives a call no response.
 */
#include "Harness.h"

namespace {

using namespace std::string_literals;
using Replies = Transport;

TEST_F(Replies, OnlyAnExactEchoIsAConnection) {
  for (const char* reply : {"'echo'", "'Echo '", "'Ech'", "''", "u'Ech\\xf6'", "['Echo']", "1"}) {
    run("front_end.reply = "s + reply);
    EXPECT_EQ(echo(), "false") << reply;
  }
}

TEST_F(Replies, AFailureEntryRefusesWhateverElseTheReplyHolds) {
  const struct {
    const char* failure;
    const char* result;
  } cases[] = {
      {"{'ErrorCode': 7, 'ErrorMessage': u'Ung\\xfcltig'}", "refused with 7 'Ungültig'"},
      {"{}", "refused with -1 ''"},
      {"{'ErrorCode': 'x', 'ErrorMessage': 'why'}", "refused with -1 'why'"},
      {"{'ErrorCode': 0, 'ErrorMessage': [1]}", "refused with 0 ''"},
      {"'no dictionary'", "refused with -1 ''"},
      {"None", "refused with -1 ''"},
  };
  for (const auto& c : cases) {
    // A good return value sits beside the failure, which must win. Its presence decides, not its
    // content: None and code 0 refuse as well, a code that is absent or no integer becomes -1, and
    // an absent or non-text message becomes empty.
    run("front_end.reply = dict(returning(typed('Integer', 1)), Failure="s + c.failure + ")");
    for (const Export& send : {initSession, sendHeartBeat, callFunction, callMethod}) {
      EXPECT_EQ(send(), c.result) << send.method << ", " << c.failure;
    }
  }
}

TEST_F(Replies, ASessionOrAHeartbeatNeedsADictionaryButNoSuccessEntry) {
  const struct {
    const char* reply;
    const char* result;
  } cases[] = {{"{}", "accepted"},
               {"{'Success': 3}", "accepted"},
               {"'OK'", "no response"},
               {"[]", "no response"},
               {"None", "no response"}};
  for (const auto& c : cases) {
    run("front_end.reply = "s + c.reply);
    for (const Export& send : {initSession, sendHeartBeat}) {
      EXPECT_EQ(send(), c.result) << send.method << ", " << c.reply;
    }
  }

  run("front_end.reply = {}");
  AnyMessage message;
  const std::unique_ptr<IRPCResponse> responses[] = {
      std::unique_ptr<IRPCResponse>(sendSessionInitMessage(&message)),
      std::unique_ptr<IRPCResponse>(sendHeartbeatMessage(&message))};
  for (const auto& response : responses) {
    EXPECT_EQ(response->getErrorCode(), 0);
    EXPECT_EQ(response->getErrorMessage(), "");
  }
}

TEST_F(Replies, ACallGivesAnExceptionElseAValueElseNothing) {
  const struct {
    const char* reply;
    const char* result;
    // The defaults hold for a plain value too: the returned 5 comes with error code -1, unlike the
    // 0 of an accepted session.
    long code = -1;
    const char* message = "";
  } cases[] = {
      {"returning(typed('Integer', 5))", "int 5"},
      {"returning('unread', Exception={'ExceptionCode': 3, 'ExceptionMessage': u'\\xe9',"
       "                               'ExceptionCause': u'\\u20ac'})",
       "raised 3 'é' from '€'", 3, "é"},
      {"{'Success': {'Exception': {}}}", "raised -1 '' from ''"},
      {"{'Success': {'Exception': 'no dictionary'}}", "raised -1 '' from ''"},
      {"{'Success': {'Exception': {'ExceptionCode': 1.5, 'ExceptionMessage': 1,"
       "                           'ExceptionCause': 'why'}}}",
       "raised -1 '' from 'why'"},
      {"{}", "no response"},
      {"{'Success': {}}", "no response"},
      {"{'Success': ['ReturnValue']}", "no response"},
      {"['Success']", "no response"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto response = callAnswered(c.reply);
    EXPECT_EQ(describe(response), c.result);
    EXPECT_EQ(callMethod(), c.result);
    // No response is a null pointer, so there is nothing more to ask.
    if (!response) continue;
    EXPECT_EQ(response->getErrorCode(), c.code);
    EXPECT_EQ(response->getErrorMessage(), c.message);
    // Exactly one of the two is present: an exception or a return value.
    EXPECT_NE(response->hasException(), response->getReturnValue() != nullptr);
  }
}

}  // namespace
