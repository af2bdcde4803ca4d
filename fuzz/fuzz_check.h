#pragma once

#include <cstdio>
#include <cstdlib>

// A harness's own finding: says which property broke, then aborts as a sanitizer would, in libFuzzer and in
// the replay alike.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
