// What Velmora adds to a remote call. The floor is the same dictionary, made beforehand, sent
// through the same xmlrpclib under the same kind of lock to the same server.
#include "Velmora/PyRef.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "Comparison.h"
#include "values.h"
#include "velmora/velmora.h"

using namespace example;
using velmora::PyRef;

namespace {

void runPython(const std::string& statements) {
  if (PyRun_SimpleString(statements.c_str()) != 0) throw std::runtime_error(statements);
}

PyRef evaluate(const std::string& expression) {
  PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
  return PyRef::adopt(PyRun_String(expression.c_str(), Py_eval_input, globals, globals));
}

PyRef invoke(const PyRef& object, std::string method, const PyRef& argument = {}) {
  char format[] = "O";
  return PyRef::adopt(PyObject_CallMethod(object.get(), method.data(), argument ? format : nullptr,
                                          argument.get()));
}

// The front end gives the parameters of this function back.
struct Identity : FunctionCallMessage {
  template <typename... Parameters>
  explicit Identity(Parameters... parameters) : FunctionCallMessage("bench", "demo", "identity") {
    (addParameter(std::move(parameters)), ...);
  }

  void send() {
    const std::unique_ptr<IRPCCallResponse> response(sendFunctionCallMessage(this));
    if (!response || !response->getReturnValue()) throw std::runtime_error(describe(response));
  }
};

ZorvVariant manyValues(int count) {
  auto list = std::make_unique<ZorvVariantList>();
  for (int i = 0; i < count; ++i) {
    list->push_back(new ZorvVariant(i % 3 == 0   ? intOf(i)
                                    : i % 3 == 1 ? doubleOf(i / 8.0)
                                                 : textOf("value " + std::to_string(i))));
  }
  return variantOf(&ZorvVariant::setVectorValue, list.release());
}

// Exactly 1 MiB as UTF-8.
ZorvVariant mebibyteOfText() {
  std::wstring text;
  for (int i = 0; i < (1 << 20) / 32; ++i) text += L"Größe, 世界, 🌍, and more ";
  return wideOf(text);
}

// Has the library send `message` once, and keeps its request and the reply as Python globals.
void capture(Identity& message) {
  runPython(R"(
def spy(self, argument):
    global request, reply
    request, reply = argument, self.__getattr__('callFunction')(argument)
    return reply
xmlrpclib.ServerProxy.callFunction = spy)");
  message.send();
  runPython("del xmlrpclib.ServerProxy.callFunction");
}

void compare(Comparisons& comparisons, const std::string& name, int rounds, Identity&& message) {
  capture(message);
  const PyRef request = evaluate("request");
  const PyRef proxy = evaluate("xmlrpclib.ServerProxy('http://127.0.0.1:' + port)");
  const PyRef lock = evaluate("threading.RLock()");
  runPython("del request, reply");
  const auto floor = [&] {
    invoke(lock, "acquire");
    invoke(proxy, "callFunction", request);
    invoke(lock, "release");
  };
  comparisons.run("call/" + name, rounds, floor, [&] { message.send(); });
}

long statusKibibytes(const std::string& field) {
  std::ifstream file("/proc/self/status");
  for (std::string word; file >> word;) {
    if (word == field && file >> word) return std::stol(word);
  }
  throw std::runtime_error(field);
}

// The library alone: the proxy answers at once with a reply that was made beforehand.
void printOwnCost(int count) {
  Identity message(manyValues(count));
  runPython(
      "reply = {'Success': {'ReturnValue': {'DataType': 'Vector', 'DataValue': [\n"
      "    dict(DataType=('Integer', 'Double', 'String')[i % 3],\n"
      "         DataValue=(i, i / 8.0, 'value %d' % i)[i % 3])\n"
      "    for i in xrange(" +
      std::to_string(count) +
      ")]}}}\n"
      // Keeps the request, so that it and the response are in memory together, as they are at
      // the library's peak.
      "def answer(self, argument):\n"
      "    global request\n"
      "    request = argument\n"
      "    return reply\n"
      "xmlrpclib.ServerProxy.callFunction = answer\n");

  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // resets the high-water mark
  const long before = statusKibibytes("RssAnon:");
  std::unique_ptr<IRPCCallResponse> response(sendFunctionCallMessage(&message));
  const long alreadyFreed = statusKibibytes("VmHWM:") - statusKibibytes("VmRSS:");
  const long peak = statusKibibytes("RssAnon:") - before + std::max(alreadyFreed, 0L);
  response.reset();

  std::vector<double> times(31);
  for (double& time : times) time = secondsFor([&] { message.send(); });
  const double time = median(times);
  std::printf(
      "# own cost of %6d values each way: %7.3f ms (%3.0f ns each), peak %5ld KiB (%3ld bytes "
      "each)\n",
      count, time * 1e3, time * 1e9 / count, peak, peak * 1024 / count);
}

// In a child, so that no measurement lives on memory that an earlier one has freed.
void printOwnCostApart(int count) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    printOwnCost(count);
    std::fflush(stdout);
    _exit(0);
  }
  int status = 1;
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("child failed");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: call_bench PORT");
  std::map<std::string, std::string> properties = {{"PORT", argv[1]}};
  initialize(properties);
  // Opened past the library, so that no heartbeat takes part.
  runPython(
      "import threading, xmlrpclib\nport = '" + properties["PORT"] + "'\n" +
      "xmlrpclib.ServerProxy('http://127.0.0.1:' + port).initSession({'session_id': 'bench'})");

  for (const int count : {1000, 10000, 100000}) printOwnCostApart(count);

  Comparisons comparisons;
  compare(comparisons, "scalars", 3001, Identity(intOf(42), doubleOf(0.5), textOf("text")));
  compare(comparisons, "vector", 41, Identity(manyValues(10000)));
  compare(comparisons, "wide", 41, Identity(mebibyteOfText()));
  comparisons.printRatios();
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
