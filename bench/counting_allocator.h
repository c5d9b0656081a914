#pragma once
// Counts the allocations of the whole binary while counting is on, so a
// benchmark can show that its frames allocate nothing. Link
// counting_allocator.cpp into the benchmark that includes this.

namespace bench_support {

void startCountingAllocations();
// Stops counting; the allocations made since the start.
long stopCountingAllocations();

}  // namespace bench_support
