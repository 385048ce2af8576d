#pragma once

#if !defined(_WIN32)
#define TANNIX_API __attribute__((visibility("default")))
#elif defined(tannix_EXPORTS)
#define TANNIX_API __declspec(dllexport)
#else
#define TANNIX_API __declspec(dllimport)
#endif
