// The interpreter operations that the transport needs, with ownership in their types. Unless marked
// noexcept, each throws when it fails and may leave the interpreter's error pending.
#pragma once

#include "Velmora/PyRef.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// A byte string of the text up to its first NUL.
PyRef newText(const char* text);
inline PyRef newText(const std::string& text) { return newText(text.c_str()); }

PyRef newInteger(std::int32_t value);
PyRef newDictionary();

// Its slots are empty. Python code may see it only after setItem has filled them all.
PyRef newList(std::size_t size);
void setItem(PyObject* list, std::size_t index, PyRef item);

void setEntry(PyObject* dictionary, const char* key, const PyRef& value);

// Lent by the dictionary. Null if there is no such key, or `object` is null or no dictionary.
PyObject* findEntry(PyObject* object, const char* key);

PyRef importModule(const char* name);

// Calls a method with no argument, or with one that is not a tuple. A failure is named after
// `subject`, or without one after the method.
PyRef invoke(PyObject* object, const char* method, PyObject* argument = nullptr,
             const char* subject = nullptr);

// Clears the pending error, runs the signal handlers that are due and clears what they raise. Call
// it before Python code that must run: a Ctrl-C would be raised at that code's first instruction.
void discardErrorsAndInterrupts() noexcept;

// Prints the pending error, if there is one, and clears it.
void printError() noexcept;

// Runs a step whose failure is printed instead of passed on.
template <typename Step>
void printingErrors(Step step) noexcept {
  PyErr_Clear();  // the host may have left one
  try {
    step();
  } catch (...) {
    printError();
  }
}

}  // namespace velmora
