/*
 * Tests the C++ variants, messages, responses and exceptions on their own, with no Python front
 * end. Builders such as intOf and vectorOf make the values, and describe turns them into text to
 * compare. Much of it is about ownership: what is moved, copied or destroyed, and when, seen in
 * places through destructors that count.
 */
#include <gtest/gtest.h>

#include "tannix/messages.h"
#include "values.h"

namespace {

using namespace example;

TEST(Tannix, AVariantAnswersOnlyForTheTypeItHolds) {
  ZorvVariant value = longOf(7);
  EXPECT_EQ(value.getLongValue(), 7);
  // On the wrong type getIntValue throws, while the getters below, which return pointers, answer
  // null.
  EXPECT_THROW(value.getIntValue(), TannixException);
  EXPECT_EQ(value.getStringValue(), nullptr);
  EXPECT_EQ(value.getRemoteObjectReference(), nullptr);

  value = vectorOf(vectorOf(referenceOf("r", 1), enumOf("E", 2)), intOf(3));
  // The source lies inside the vector that the target owns, so the assignment must take it before
  // it destroys the old content.
  value = std::move(*value.getVectorValue()->front());
  EXPECT_EQ(describe(value), "[reference r of type 1, enum E 2]");
}

TEST(Tannix, ATextKeepsBothFormsUntilEitherIsReplaced) {
  ZorvVariant text = textOf("a");
  text.setWideStringValue(L"a");
  EXPECT_EQ(text.getDataType(), PARAM_WSTRING);
  EXPECT_EQ(*text.getStringValue(), "a");
  EXPECT_EQ(*text.getWideStringValue(), L"a");

  // The first wide text joined the narrow one; a second, different one drops it, as the two would
  // no longer match.
  text.setWideStringValue(L"b");
  EXPECT_EQ(text.getStringValue(), nullptr);
  text.setStringValue("c");
  EXPECT_EQ(text.getWideStringValue(), nullptr);
}

TEST(Tannix, ParametersStayInPlaceAsMoreAreAdded) {
  FunctionCallMessage message("s", "m", "f");
  for (int i = 0; i < 100; ++i) message.addParameter(intOf(i));
  int expected = 0;
  for (const ZorvVariant* value : *message.getParameters()) {
    EXPECT_EQ(value->getIntValue(), expected++);
  }
  EXPECT_EQ(expected, 100);
}

TEST(Tannix, CallMessagesMoveWithTheirParameters) {
  static_assert(!std::is_copy_constructible_v<FunctionCallMessage>);
  static_assert(!std::is_copy_constructible_v<MethodCallMessage>);
  std::vector<FunctionCallMessage> messages;
  for (int i = 0; i < 10; ++i) {
    messages.emplace_back("s", "m", "f");
    messages.back().addParameter(intOf(i));
  }
  // Erasing the first message moves the other nine down, and growth without a reserve has moved
  // them before; copying is ruled out above.
  messages.erase(messages.begin());
  int expected = 1;
  for (const auto& message : messages) {
    EXPECT_EQ(message.getParameters()->at(0)->getIntValue(), expected++);
  }
}

TEST(Tannix, AVectorOfAnyDepthIsDestroyedWithAllItHolds) {
  struct Counted : RemoteObjectReference {
    explicit Counted(int& count) : RemoteObjectReference("r", 1), deleted(count) {}
    ~Counted() override { ++deleted; }
    IRemoteObjectReference* clone() const override { return new Counted(deleted); }
    int& deleted;
  };
  int deleted = 0;
  const Counted counted(deleted);
  const auto leaf = [&] { return variantOf(&ZorvVariant::setRemoteObjectReference, &counted); };

  constexpr int depth = 200000;
  ZorvVariant value = vectorOf(vectorOf(), variantOf(&ZorvVariant::setVectorValue, nullptr),
                               variantOf(&ZorvVariant::setVectorValue, new ZorvVariantList(1)));
  // Each of the 200000 levels adds two leaves, one in the vector itself and one in a vector beside
  // the chain, so 400000 clones must be destroyed. Destruction that recursed once a level could
  // exhaust the stack.
  for (int i = 0; i < depth; ++i) value = vectorOf(leaf(), std::move(value), vectorOf(leaf()));
  // A leaf copied and dropped on the way would have been counted, so 0 shows that the chain was
  // moved.
  EXPECT_EQ(deleted, 0);
  value.setVoidValue();
  EXPECT_EQ(deleted, 2 * depth);
}

TEST(Tannix, AResponseCopiesItsMessageAndOwnsTheRest) {
  struct Watched : ZorvExceptionInfo {
    explicit Watched(int& count) : ZorvExceptionInfo(1, "m", "c"), deleted(count) {}
    ~Watched() override { ++deleted; }
    int& deleted;
  };
  int deleted = 0;
  std::string message = "why";
  IRPCResponse* responses[] = {
      new SessionInitRPCResponse(false, 7, message),
      new HeartbeatRPCResponse(false, 7, message),
      new RPCCallResponse(false, 7, message, new ZorvVariant, new Watched(deleted)),
  };
  message = "changed";
  for (const IRPCResponse* response : responses) {
    EXPECT_EQ(describe(response), "refused with 7 'why'");
    delete response;
  }
  EXPECT_EQ(deleted, 1);
}

TEST(Tannix, AnExceptionIsAStandardOneAndExceptionInformation) {
  const TannixException error(getErrorMessage(UNSUPPORTED_DATATYPE));
  const std::exception& standard = error;
  const IZorvExceptionInfo& information = error;
  EXPECT_STREQ(standard.what(), "Unsupported datatype in Method/Function Call params.");
  EXPECT_EQ(information.getExceptionMessage(), standard.what());
}

}  // namespace
