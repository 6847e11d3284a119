// The heap the benchmarks run on keeps the memory it was given. By default
// glibc hands the free top of its heap back to the system once it passes a
// threshold that it adjusts as it goes, and maps large blocks apart, unmapping
// them when freed. A run that frees and rebuilds tens of megabytes each
// iteration (a result list of 100,000 records) then pays the kernel's page
// faults again every time, while a run of 1,000 items never does, so the sizes
// would not be measured on the same footing. Here the heap is trimmed only
// past 1 GiB, and blocks under 32 MiB come from the heap.
#include <malloc.h>

namespace {

[[maybe_unused]] const bool kHeapKept = [] {
  return mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;
}();

}  // namespace
