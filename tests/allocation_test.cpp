// Fails the n-th allocation of a request, for every n: first those of C++, then the objects that
// the library asks the interpreter for.
#include "Harness.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// With `left` at 2, two calls pass and leave 0; the third strikes and leaves -1, so that nothing
// fails after it.
struct Countdown {
  long left = -1;  // negative while nothing is to fail
  bool strikes() { return left >= 0 && left-- == 0; }
};

// Only the main thread runs C++ code in this program.
Countdown cppAllocations;
Countdown pythonObjects;
// Rises with a successful `new` and falls with the delete of a block, so its change over a request
// is what the request leaked.
long liveAllocations = 0;

// Finds the loaded file that contains the address. For a return address, that is the file of the
// caller.
bool isInVelmora(const void* address) {
  Dl_info place;
  return dladdr(address, &place) != 0 && std::strstr(place.dli_fname, "libvelmora") != nullptr;
}

}  // namespace

// Not inlined, or the compiler takes them for mismatched with malloc and free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (cppAllocations.strikes()) return nullptr;
  ++liveAllocations;
  return std::malloc(size);
}

// Goes through the nothrow form, so that both share one countdown and one count.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (!block) throw std::bad_alloc();
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block) --liveAllocations;
  std::free(block);
}

// The compiler may call this form where it knows the size; without the forwarding, such blocks
// would look leaked.
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

// The extra step lets the argument expand first. Python 2 defines PyUnicode_AsUTF8String as a
// macro for a name that depends on the build, and dlsym needs that final name.
#define NAME_OF(symbol) #symbol

// Stands between the library and one of the interpreter's constructors.
#define FAILING(name, parameters, arguments)                                                       \
  extern "C" [[gnu::visibility("default")]] PyObject* name parameters {                            \
    if (pythonObjects.left >= 0 && isInVelmora(__builtin_return_address(0)) &&                     \
        pythonObjects.strikes()) {                                                                 \
      return PyErr_NoMemory();                                                                     \
    }                                                                                              \
    static const auto real = reinterpret_cast<decltype(&(name))>(dlsym(RTLD_NEXT, NAME_OF(name))); \
    return real arguments;                                                                         \
  }

// The dynamic linker finds these definitions before the interpreter's own, which RTLD_NEXT then
// reaches. Calls from outside the library pass through and do not use up the countdown.
FAILING(PyString_FromString, (const char* text), (text))
FAILING(PyLong_FromLong, (long value), (value))
FAILING(PyFloat_FromDouble, (double value), (value))
FAILING(PyDict_New, (), ())
FAILING(PyList_New, (Py_ssize_t size), (size))
FAILING(PyUnicode_AsUTF8String, (PyObject * unicode), (unicode))

namespace {

// Repeats one request with a later allocation failing each time, until the countdown outlasts the
// request. If a request makes three allocations, rounds 0, 1 and 2 are struck; round 3 leaves the
// countdown at 0, which is not negative, and ends the loop.
void expectEveryFailureIsSurvived(Countdown& countdown) {
  const struct {
    const char* reply;
    IRPCResponse* (*send)(AnyMessage*);
  } cases[] = {
      {"valid_replies()[1]",
       [](AnyMessage* m) -> IRPCResponse* { return sendFunctionCallMessage(m); }},
      {"valid_replies()[2]",
       [](AnyMessage* m) -> IRPCResponse* { return sendMethodCallMessage(m); }},
      {"valid_replies()[3]",
       [](AnyMessage* m) -> IRPCResponse* { return sendSessionInitMessage(m); }},
      {"valid_replies()[3]",
       [](AnyMessage* m) -> IRPCResponse* { return sendHeartbeatMessage(m); }},
  };
  ZorvVariant parameter = everyType();
  AnyMessage message;
  message.list = {&parameter};

  for (const auto& c : cases) {
    run(std::string("answer_without_wire(lambda: ") + c.reply + ")");
    // A request before the counting, so that what is set up only once does not pass for a leak.
    delete c.send(&message);
    expectSettled();
    show("census()");  // the first one fills caches of its own
    const std::string countsBefore = show("census()");

    long failures = 0;
    for (;; ++failures) {
      SCOPED_TRACE(testing::Message() << c.reply << ", allocation " << failures);
      const long liveBefore = liveAllocations;
      countdown.left = failures;
      const IRPCResponse* response = c.send(&message);
      // Disarms the countdown before the test's own code allocates again. A negative rest means
      // that the failure took place.
      const bool struck = std::exchange(countdown.left, -1) < 0;
      const bool answered = response != nullptr;
      delete response;
      // Taken before the expectations, whose own allocations would be counted too.
      const long leaked = liveAllocations - liveBefore;

      // A struck request must give no response, and one that was not struck must give one.
      EXPECT_NE(answered, struck);
      EXPECT_EQ(leaked, 0);
      expectSettled();
      if (!struck) break;
    }
    // Would fail if the countdown were not reached at all, in which case the loop proves nothing.
    EXPECT_GT(failures, 0);
    EXPECT_EQ(show("census()"), countsBefore);
    std::printf("%ld allocations failed in turn\n", failures);
  }
}

using FailedAllocation = Transport;

TEST_F(FailedAllocation, InCpp) { expectEveryFailureIsSurvived(cppAllocations); }

TEST_F(FailedAllocation, InTheInterpreter) { expectEveryFailureIsSurvived(pythonObjects); }

}  // namespace
