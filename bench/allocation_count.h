#pragma once
// Counts the heap allocations of the benchmark process (every malloc, calloc
// and growing realloc, so the C++ allocator and the script engine's alike),
// for benchmarks that report allocations per frame.

#include <cstdint>

std::uint64_t heapAllocationCount();
