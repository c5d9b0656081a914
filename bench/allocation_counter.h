#pragma once
// Counts every allocation of the benchmark program, so a benchmark can show
// that a warm frame allocates nothing. Include it in one file per program.

#include <atomic>
#include <cstdlib>
#include <new>

// GCC takes free() on what our operator new returned for a mismatch; here
// both sides are malloc and free by design.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace bench_support {
inline std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
