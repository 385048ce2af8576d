/*
 * Checks when the process's C locale changes: a session reply sets it by name or from the
 * environment, and the reply to a call named RunSyntax can set it again. Each test scripts a
 * Python front end through run, sends requests through the harness's exports and then looks at the
 * effect. As the locale belongs to the whole process, the table tests reset it before each
 * request.
 */
#include "Harness.h"

#include <clocale>
#include <locale>

namespace {

using namespace std::string_literals;
using Locale = Transport;

const std::string german = "de_DE.UTF-8";  // made by the build; it has a decimal comma

std::string currentLocale() { return std::setlocale(LC_ALL, nullptr); }

TEST_F(Locale, ASessionSetsTheNamedLocaleOrElseTheEnvironments) {
  const std::string before = "C";
  const std::string environment = "C.UTF-8";
  const struct {
    const char* reply;
    std::string after;
  } cases[] = {
      {"{'Success': {'ZORVLocale': 'de_DE.UTF-8'}}", german},
      {"{'Success': {'ZORVLocale': ''}}", environment},
      {"{'Success': {'ZORVLocale': 7}}", environment},
      {"{'Success': {}}", environment},
      {"{}", environment},
      {"{'Success': {'ZORVLocale': 'not_installed'}}", before},
      {"{'Success': {'ZORVLocale': 'de_DE.UTF-8'}, 'Failure': {}}", before},
      {"'no dictionary'", before},
  };
  // An empty name makes setlocale ask the environment, where LC_ALL outranks the other variables,
  // so this line decides the outcome for the empty, numeric and absent names.
  run("os.environ['LC_ALL'] = '" + environment + "'");
  for (const auto& c : cases) {
    std::setlocale(LC_ALL, before.c_str());
    run("front_end.reply = "s + c.reply);
    initSession();
    EXPECT_EQ(currentLocale(), c.after) << c.reply;
  }
}

TEST_F(Locale, OnlyARunSyntaxThatReturnsAValueSetsItAgain) {
  const char* const value = "returning({'DataType': 'Void'}, ZORVLocale='de_DE.UTF-8')";
  const struct {
    // The s literal keeps the text after the NUL in one name, which must still count as RunSyntax:
    // only the part before the NUL is compared.
    std::string name;
    const char* reply;
    std::string after;
  } cases[] = {
      {"RunSyntax", value, german},
      {"RunSyntax\0cut"s, value, german},
      {"runSyntax", value, "C"},
      {"RunSyntax2", value, "C"},
      {"RunSyntax", "{'Success': {'Exception': {}, 'ZORVLocale': 'de_DE.UTF-8'}}", "C"},
      {"RunSyntax", "{'Success': {'ZORVLocale': 'de_DE.UTF-8'}, 'Failure': {}}", "C"},
      {"RunSyntax", "{'Success': {'ZORVLocale': 'de_DE.UTF-8'}}", "C"},
  };
  for (const auto& c : cases) {
    for (const Export& call : {callFunction, callMethod}) {
      std::setlocale(LC_ALL, "C");
      run("front_end.reply = "s + c.reply);
      AnyMessage message;
      message.name = c.name;
      call(&message);
      EXPECT_EQ(currentLocale(), c.after) << c.name << ", " << c.reply;
    }
  }
}

TEST_F(Locale, TheNameIsPassedAsDataWhileTheLockIsHeld) {
  // The name mixes a non-ASCII letter, both quotes, a backslash and a newline, so it would break
  // if it were pasted into Python source.
  run(R"(name = u'\xfc\'"\\\n'
front_end.reply = returning({'DataType': 'Void'}, ZORVLocale=name)
patch(locale, 'setlocale', lambda *args: spied.append(args + (holds_lock(),))))");
  AnyMessage message;
  message.name = "RunSyntax";
  initSession();
  callFunction(&message);
  EXPECT_PY("spied", "[(locale.LC_ALL, name.encode('utf-8'), True)] * 2");
}

TEST_F(Locale, AMissingModuleIsPrintedAndFailsNothing) {
  run("sys.modules['locale'] = None");
  EXPECT_EQ(initSession(), "accepted");
  run("sys.modules['locale'] = locale");
  EXPECT_PY("printed()", "['ImportError: No module named locale']");
}

TEST_F(Locale, NumbersCrossUnchangedUnderADecimalComma) {
  struct Grouping : std::numpunct<char> {
    std::string do_grouping() const override { return "\3"; }
  };
  // With this grouping a C++ stream would write 1234567 as 1,234,567, and the C locale adds the
  // decimal comma; neither may reach the text that is sent. The locale owns the new facet.
  const std::locale previous = std::locale::global({std::locale::classic(), new Grouping});
  run("front_end.reply = returning(typed('Double', 1234.5), ZORVLocale='de_DE.UTF-8')");
  initSession();
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");

  ZorvVariant numbers = vectorOf(doubleOf(1234.5), floatOf(0.25F), longOf(1234567));
  EXPECT_EQ(callWith(numbers), "double 1234.5");
  EXPECT_PY("front_end.take()[-1][1]['param_values'][0]['VectorElementValues']",
            "[1234.5, 0.25, '1234567']");
  std::locale::global(previous);
}

}  // namespace
