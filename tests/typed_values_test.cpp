/*
 * Follows typed values both ways: variants sent as call parameters, and tagged Python values
 * returned by the front end. Outgoing tables compare the types and values that arrive; incoming
 * ones compare the text that describes the response. The tests also fix what cannot be converted,
 * where a single bad element fails the whole call, and how deep vectors may nest in either
 * direction.
 */
#include "Harness.h"

namespace {

using namespace std::string_literals;
using TypedValues = Transport;

// zip pairs each type name with its value, giving one list of pairs for each request taken.
const char* const sentParameters =
    "[zip(r['param_types'], r['param_values']) for _, r in front_end.take()]";

// The innermost empty vector counts as a level: depth 1 gives [] and depth 3 gives [[[]]].
ZorvVariant nestedVectors(int depth) {
  ZorvVariant value = vectorOf();
  while (--depth > 0) value = vectorOf(std::move(value));
  return value;
}

TEST_F(TypedValues, EveryTypeReachesTheFrontEnd) {
  struct {
    ZorvVariant value;
    // A long travels as text, a float is widened to double, so 0.1F shows as 0.10000000149011612,
    // and both kinds of text end at their first NUL.
    const char* sent;
  } cases[] = {
      {boolOf(true), "'boolean', True"},
      {boolOf(false), "'boolean', False"},
      {shortOf(-1), "'short', -1"},
      {intOf(INT32_MAX), "'integer', 2147483647"},
      {longOf(INT32_MIN), "'long', '-2147483648'"},
      {floatOf(0.1F), "'float', 0.10000000149011612"},
      {doubleOf(0.1), "'double', 0.1"},
      {textOf(""), "'string', ''"},
      {textOf("<é>\0cut"s), R"('string', u'<\xe9>')"},
      {wideOf(L"é😀\0cut"s), R"('wstring', u'\xe9\U0001F600')"},
      {referenceOf("r", -2),
       "'reference', dict(object_reference='r', object_reference_type_enum=-2)"},
      {enumOf("Colour", -3), "'enum', dict(EnumType='Colour', EnumValue=-3)"},
      {vectorOf(intOf(1), vectorOf(textOf("x")), vectorOf()),
       "'vector', dict(VectorElementTypes=['integer', 'vector', 'vector'], VectorElementValues=[1,"
       "  dict(VectorElementTypes=['string'], VectorElementValues=['x']),"
       "  dict(VectorElementTypes=[], VectorElementValues=[])])"},
  };
  AnyMessage message;
  std::string expected;
  for (auto& c : cases) {
    message.list.push_back(&c.value);
    expected += "("s + c.sent + "), ";
  }
  for (const Export& call : {callFunction, callMethod}) {
    EXPECT_EQ(call(&message), "int 1");
    EXPECT_PY(sentParameters, "[[" + expected + "]]");
  }
}

TEST_F(TypedValues, AParameterThatCannotBeEncodedFailsTheCallUnsent) {
  // Empty and void values, null pointers and wide characters outside Unicode's scalar values fail:
  // 0xD800 is a surrogate and 0x110000 lies past the last code point. The last entry fails inside
  // an inner vector, after a good element, and still nothing goes out.
  ZorvVariant values[] = {
      ZorvVariant(),
      variantOf(&ZorvVariant::setVoidValue),
      wideOf(L"\xD800"),
      wideOf(L"\x110000"),
      variantOf(&ZorvVariant::setRemoteObjectReference, nullptr),
      variantOf(&ZorvVariant::setVectorValue, nullptr),
      variantOf(&ZorvVariant::setEnumValue, nullptr),
      variantOf(&ZorvVariant::setVectorValue, new ZorvVariantList{nullptr}),
      vectorOf(textOf("made first"), vectorOf(ZorvVariant())),
  };
  for (ZorvVariant& value : values) EXPECT_EQ(callWith(value), "no response") << &value - values;
  EXPECT_PY("front_end.take()", "[]");
}

TEST_F(TypedValues, EveryTypeReachesTheHost) {
  const struct {
    // Overflow depends on the type. A short wraps at 16 bits, so 32768 becomes 32768 - 65536 =
    // -32768. A long is read from text, skips leading white space, stops at the first character
    // that is no digit and is clamped to 32 bits, so '2147483648' gives 2147483647. A float beyond
    // its range becomes infinite. An unknown ASCII type name gives an empty value, but a needed
    // DataValue that is absent or of the wrong type gives no response.
    const char* value;
    const char* result;
  } cases[] = {
      {"typed('Boolean', 2)", "true"},
      {"typed('Boolean', False)", "false"},
      {"typed('Short', 32768)", "short -32768"},
      {"typed('Short', 65535)", "short -1"},
      {"typed('Integer', -2**31)", "int -2147483648"},
      {"typed('Long', ' \\t\\n-42x1')", "long -42"},
      {"typed('Long', '+7')", "long 7"},
      {"typed('Long', '+-7')", "long 0"},
      {"typed('Long', '')", "long 0"},
      {"typed('Long', '2147483648')", "long 2147483647"},
      {"typed('Long', '-' + '9' * 30)", "long -2147483648"},
      {"typed('Float', 0.1)", "float 0.1"},
      {"typed('Float', -1e300)", "float -inf"},
      {"typed('Double', 1e300)", "double 1e+300"},
      {"typed('Double', 3)", "double 3"},
      {"typed('String', '')", "''"},
      {"typed('ObjectReference', dict(object_reference=u'\\xe9', object_reference_type_enum=-4))",
       "reference é of type -4"},
      {"typed('Enum', 3)", "enum Unknown 3"},
      {"typed('Vector', [typed('Integer', 1), typed('Vector', [typed('Vector', [])])])",
       "[int 1, [[]]]"},
      {"{'DataType': 'Void'}", "void"},
      {"typed('boolean', 1)", "empty"},
      {"{'DataType': 'Boolean '}", "empty"},

      {"'no dictionary'", "no response"},
      {"{'DataValue': 1}", "no response"},
      {"typed(4, 1)", "no response"},
      {"typed(u'Gr\\xf6\\xdfe', 1)", "no response"},
      {"{'DataType': 'Integer'}", "no response"},
      {"{'DataType': 'String'}", "no response"},
      {"{'DataType': 'Vector'}", "no response"},
      {"typed('Boolean', 'yes')", "no response"},
      {"typed('Integer', 1.5)", "no response"},
      {"typed('Long', 5)", "no response"},
      {"typed('Double', '1.5')", "no response"},
      {"typed('String', xmlrpclib.Binary('x'))", "no response"},
      {"typed('ObjectReference', 'r')", "no response"},
      {"typed('ObjectReference', dict(object_reference='r'))", "no response"},
      {"typed('Vector', 'ab')", "no response"},
      {"typed('Vector', [typed('String', 'made first'), typed('Enum', None)])", "no response"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describe(callAnswered("returning("s + c.value + ")")), c.result) << c.value;
  }
}

TEST_F(TypedValues, ValuesThatOnlyAnotherParserWouldGive) {
  const struct {
    const char* value;
    const char* result;
  } cases[] = {
      {"typed('Vector', (typed('Integer', 1L), typed(u'Enum', 2)))", "[int 1, enum Unknown 2]"},
      {"typed('String', '\\xc3\\xa9')", "'é'"},
      {"typed('String', '\\xe9')", "no response"},
      {"typed('String', u'\\ud800')", "no response"},
      {"typed('String', 'a\\0b')", "no response"},
      {"typed('Integer', 2**31)", "no response"},
  };
  for (const auto& c : cases) {
    // Here the value skips the XML round trip, so a tuple, a Python long or a byte string arrives
    // as it is. 2**31 is refused as an integer, where the long text was clamped.
    run("answer_without_wire(lambda: returning("s + c.value + "))");
    EXPECT_EQ(callFunction(), c.result) << c.value;
  }
}

TEST_F(TypedValues, AReturnedValueHasBothTextsAndCanBeSentAgain) {
  const auto response = callAnswered(R"(returning(typed('Vector', [
      typed('String', u'\xe9\U0001F600'), typed('Boolean', 1), typed('Short', 2),
      typed('Integer', 3), typed('Long', '4'), typed('Float', 0.5), typed('Double', 0.25),
      typed('Enum', 5),
      typed('ObjectReference', dict(object_reference='r', object_reference_type_enum=6))])))");
  const ZorvVariant& text = *response->getReturnValue()->getVectorValue()->front();
  EXPECT_EQ(*text.getStringValue(), "é😀");
  EXPECT_EQ(*text.getWideStringValue(), L"é😀");

  run("front_end.take()");
  callWith(*response->getReturnValue());
  // The text goes back as wstring, since it now has the wide form, and the enum keeps the name
  // Unknown that it was given on arrival.
  EXPECT_PY(sentParameters, R"([[('vector', dict(
      VectorElementTypes='wstring boolean short integer long float double enum reference'.split(),
      VectorElementValues=[u'\xe9\U0001F600', True, 2, 3, '4', 0.5, 0.25,
                           dict(EnumType='Unknown', EnumValue=5),
                           dict(object_reference='r', object_reference_type_enum=6)]))]])");
}

TEST_F(TypedValues, AReplyMayNestAThousandVectors) {
  EXPECT_EQ(describe(callAnswered("nested_reply(1000)")),
            std::string(1000, '[') + std::string(1000, ']'));
  // One level more than a thousand is refused, and 200000 shows that the refusal comes before the
  // depth can use up the stack.
  EXPECT_EQ(describe(callAnswered("nested_reply(1001)")), "no response");
  EXPECT_EQ(describe(callAnswered("nested_reply(200000)")), "no response");
}

TEST_F(TypedValues, AParameterMayNestAThousandVectors) {
  run("sys.setrecursionlimit(10000)");  // or xmlrpclib would give up first
  ZorvVariant value = nestedVectors(1000);
  EXPECT_EQ(callWith(value), "int 1");
  value = nestedVectors(1001);
  EXPECT_EQ(callWith(value), "no response");
  run("sys.setrecursionlimit(1000)");

  // The vector holds the very variant that owns it, a chain without end, which the depth limit
  // cuts off.
  auto* holdsItself = new ZorvVariantList{&value};
  value.setVectorValue(holdsItself);
  EXPECT_EQ(callWith(value), "no response");
  // Without this, destroying value would reach value again through its own vector.
  holdsItself->clear();
  EXPECT_PY("front_end.methods()", "['callFunction']");
}

}  // namespace
