// The one owner of interpreter references. A bare PyObject* is lent everywhere in the library.
#pragma once

#include <Python.h>

#include <string>
#include <utility>

#include "Velmora/Failure.h"

namespace velmora {

class PyRef {
 public:
  PyRef() = default;
  PyRef(PyRef&& other) noexcept : object_(other.release()) {}
  ~PyRef() { Py_XDECREF(object_); }

  // The old object goes last, because giving it up can run Python code.
  PyRef& operator=(PyRef&& other) noexcept {
    const PyRef old(std::exchange(object_, other.release()));
    return *this;
  }

  // Takes over the new reference that an interpreter call has just returned. If that call failed,
  // throws "<subject> fail." and leaves the interpreter's error pending for whoever catches it.
  static PyRef adopt(PyObject* result, const char* subject = "Interpreter call") {
    PyRef owner(result);
    if (!result || PyErr_Occurred()) fail((std::string(subject) + " fail.").c_str());
    return owner;
  }

  // Takes over a reference that may rightly be null.
  static PyRef adoptOptional(PyObject* object) noexcept { return PyRef(object); }

  // Adds a reference to a lent object, if there is one.
  static PyRef share(PyObject* lent) noexcept {
    Py_XINCREF(lent);
    return PyRef(lent);
  }

  PyObject* get() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  // For a call that takes the reference over.
  [[nodiscard]] PyObject* release() noexcept { return std::exchange(object_, nullptr); }

 private:
  explicit PyRef(PyObject* object) noexcept : object_(object) {}

  PyObject* object_ = nullptr;
};

}  // namespace velmora
