/*
 * Runs Python snippets in an interpreter embedded in the test process, and wraps the library's
 * requests so that their results can be compared as strings. Snippets share the globals of the
 * `harness` module, so a name that one of them binds is there for the next. A Transport test
 * starts its front end in Python and then initialises the library with that port. At the end the
 * library is uninitialised before the front end is torn down.
 */
#include "Harness.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The first call starts the interpreter, through the initialiser of the static; later calls give
// the same dictionary.
PyObject* harnessGlobals() {
  static PyObject* const globals = [] {
    // Python reads PYTHONPATH while it starts, so this has to come before Py_Initialize.
    setenv("LOCPATH", LOCALE_FOLDER, 1);
    setenv("PYTHONPATH", TEST_PYTHONPATH, 1);
    Py_Initialize();
    PyObject* module = PyImport_ImportModule("harness");
    if (!module) {
      PyErr_Print();
      std::abort();
    }
    // The dictionary is borrowed from the module, whose own reference is kept for the life of the
    // process.
    return PyModule_GetDict(module);
  }();
  return globals;
}

std::string evaluate(const std::string& code, int start) {
  PyObject* globals = harnessGlobals();
  PyObject* result = PyRun_String(code.c_str(), start, globals, globals);
  if (!result) {
    // With 0 the traceback is not stored in sys.last_traceback, where it would keep objects alive.
    PyErr_PrintEx(0);
    PyRun_SimpleString("import sys; sys.__stderr__.write(sys.stderr.getvalue())");
    throw std::runtime_error("Python raised in: " + code);
  }
  // Statements evaluate to None and so give an empty text. The copy is made before the release,
  // because the characters belong to `result`.
  std::string text = PyString_Check(result) ? PyString_AsString(result) : "";
  Py_DECREF(result);
  return text;
}

template <auto Send>
std::string describing(AnyMessage* message) {
  return describe(std::unique_ptr<std::remove_pointer_t<decltype(Send(message))>>(Send(message)));
}

template <auto Send>
std::string silently(AnyMessage* message) {
  Send(message);
  return "";
}

}  // namespace

void run(const std::string& statements) { evaluate(statements, Py_file_input); }

// The inner parentheses make one tuple of `a, b`, so that the Python function gets a single
// argument.
std::string show(const std::string& expression) {
  return evaluate("show((" + expression + "))", Py_eval_input);
}

const Export echo{
    "echo", [](AnyMessage*) -> std::string { return checkRPCConnection() ? "true" : "false"; },
    "true", "false"};
const Export initSession{"initSession", describing<sendSessionInitMessage>, "accepted",
                         "no response"};
const Export sendHeartBeat{"sendHeartBeat", describing<sendHeartbeatMessage>, "accepted",
                           "no response"};
const Export callFunction{"callFunction", describing<sendFunctionCallMessage>, "int 1",
                          "no response"};
const Export callMethod{"callMethod", describing<sendMethodCallMessage>, "int 1", "no response"};
const Export reportStatus{"reportStatus", silently<sendStatusMessage>, "", ""};
const Export releaseObjectReference{"releaseObjectReference", silently<sendReferenceReleaseMessage>,
                                    "", ""};
const Export closeSession{"closeSession", silently<sendSessionCloseMessage>, "", ""};
const std::vector<Export> allExports = {
    echo,       initSession,  sendHeartBeat,          callFunction,
    callMethod, reportStatus, releaseObjectReference, closeSession};

// A test that holds the lock itself has to use `call` instead, because expectSettled wants the
// lock free.
std::string Export::operator()(AnyMessage* message) const {
  SCOPED_TRACE(method);
  std::string result = call(message);
  expectSettled();
  return result;
}

std::string Export::operator()() const {
  AnyMessage message;
  return (*this)(&message);
}

ZorvVariant everyType() {
  return vectorOf(boolOf(true), shortOf(1000), intOf(100000), longOf(123456), floatOf(0.5F),
                  doubleOf(0.25), enumOf("Colour", 1000), wideOf(L"länger than any small string"),
                  vectorOf(textOf("plain"), referenceOf("reference to a remote object", 1000)));
}

void expectSettled() {
  EXPECT_EQ(PyErr_Occurred(), nullptr);
  // Otherwise the leftover error would still be pending when the next line runs Python code.
  PyErr_Clear();
  EXPECT_EQ(show("lock_is_free()"), "True");
}

void Transport::SetUp() {
  run("set_up()");
  connect();
}

void Transport::TearDown() {
  uninitialize(nullptr);
  // A test that provokes printed errors must have read them with printed() by now.
  EXPECT_PY("printed()", "[]");
  run("tear_down()");
}

void Transport::connect() {
  std::map<std::string, std::string> properties = {{"PORT", show("front_end.port")}};
  initialize(properties);
  expectSettled();
}

std::string Transport::callWith(ZorvVariant& parameter) {
  AnyMessage message;
  // The list only points to the parameter, which therefore has to outlive the call.
  message.list = {&parameter};
  return callFunction(&message);
}

std::unique_ptr<IRPCCallResponse> Transport::callAnswered(const std::string& reply) {
  run("front_end.reply = " + reply);
  AnyMessage message;
  std::unique_ptr<IRPCCallResponse> response(sendFunctionCallMessage(&message));
  expectSettled();
  return response;
}
