// As much of a 64-bit Windows Python 2.7's configuration as an embedding program needs. It takes
// the place of the build machine's own, so it must agree with the stock python27.dll.
#pragma once

#include <stdint.h>

#define MS_WINDOWS
#define MS_WIN32
#define MS_WIN64
#define Py_ENABLE_SHARED 1
#define HAVE_DECLSPEC_DLL
#define WITH_THREAD 1

#define Py_USING_UNICODE
#define Py_UNICODE_SIZE 2
#define PY_UNICODE_TYPE wchar_t

#define SIZEOF_SHORT 2
#define SIZEOF_INT 4
#define SIZEOF_LONG 4
#define SIZEOF_LONG_LONG 8
#define SIZEOF_VOID_P 8
#define SIZEOF_SIZE_T 8
#define SIZEOF_PID_T 4

#define HAVE_LONG_LONG 1
#define HAVE_SSIZE_T 1
#define HAVE_STDINT_H 1
#define HAVE_UINTPTR_T 1
#define HAVE_WCHAR_H 1
#define HAVE_STDARG_PROTOTYPES 1
#define HAVE_PROTOTYPES 1
#define HAVE_ROUND 1
#define HAVE_COPYSIGN 1
#define HAVE_HYPOT 1
