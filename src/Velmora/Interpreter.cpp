#include "Velmora/Interpreter.h"

namespace velmora {
namespace {

// Python 2 declares many read-only texts as char*.
char* legacy(const char* text) { return const_cast<char*>(text); }

}  // namespace

PyRef newText(const char* text) { return PyRef::adopt(PyString_FromString(text)); }

PyRef newInteger(std::int32_t value) { return PyRef::adopt(PyLong_FromLong(value)); }

PyRef newDictionary() { return PyRef::adopt(PyDict_New()); }

PyRef newList(std::size_t size) { return PyRef::adopt(PyList_New(static_cast<Py_ssize_t>(size))); }

void setItem(PyObject* list, std::size_t index, PyRef item) {
  // The list takes the item over even when it refuses it.
  if (PyList_SetItem(list, static_cast<Py_ssize_t>(index), item.release()) != 0) {
    fail("A list refused an item.");
  }
}

void setEntry(PyObject* dictionary, const char* key, const PyRef& value) {
  if (PyDict_SetItem(dictionary, newText(key).get(), value.get()) != 0) {
    fail("A dictionary refused an entry.");
  }
}

PyObject* findEntry(PyObject* object, const char* key) {
  if (!object || !PyDict_Check(object)) return nullptr;
  // PyDict_GetItemString calls an entry absent when it cannot make the key, and an absent "Failure"
  // is a success.
  return PyDict_GetItem(object, newText(key).get());
}

PyRef importModule(const char* name) { return PyRef::adopt(PyImport_ImportModule(name), name); }

PyRef invoke(PyObject* object, const char* method, PyObject* argument, const char* subject) {
  char* format = argument ? legacy("O") : nullptr;
  return PyRef::adopt(PyObject_CallMethod(object, legacy(method), format, argument),
                      subject ? subject : method);
}

void discardErrorsAndInterrupts() noexcept {
  do {
    PyErr_Clear();
  } while (Py_MakePendingCalls() != 0 && PyErr_Occurred());
}

// PyErr_Print would end the process on SystemExit, also on one from sys.excepthook, and would keep
// the failed frames alive in sys.last_traceback.
void printError() noexcept {
  if (!PyErr_Occurred()) return;
  PyObject* type = nullptr;
  PyObject* value = nullptr;
  PyObject* traceback = nullptr;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  const PyRef owners[] = {PyRef::adoptOptional(type), PyRef::adoptOptional(value),
                          PyRef::adoptOptional(traceback)};
  if (!value) value = Py_None;
  if (!traceback) traceback = Py_None;

  const PyRef hook = PyRef::share(PySys_GetObject(legacy("excepthook")));
  if (!hook || !PyRef::adoptOptional(
                   PyObject_CallFunctionObjArgs(hook.get(), type, value, traceback, nullptr))) {
    PyErr_Clear();
    PyErr_Display(type, value, traceback);
  }
  PyErr_Clear();
}

}  // namespace velmora
