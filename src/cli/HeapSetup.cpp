#include "cli/HeapSetup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace chartelion::cli {

// A command over a long history touches tens of megabytes of fresh memory,
// and on the virtual machines it often runs on each 4 KB page costs about
// 10 us the first time it is touched (a 100 000-line file: some 6 000 pages,
// 60 ms). So the heap serves the large blocks too, grows in one large step
// that the system may back with 2 MB pages, and keeps what was freed for the
// next block instead of giving it back and faulting it in again.
void PrepareHeapForLargeData() {
    constexpr std::size_t kHeapStep = std::size_t{128} << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    constexpr int kLargestHeapBlock = 32 << 20;  // the most glibc allows
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 0 || mallopt(M_TOP_PAD, kHeapStep) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * kHeapStep)) == 0)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // More than the heap holds, so it grows by the step; volatile, as the
    // compiler would otherwise drop a block that is never used.
    void* volatile block = std::malloc(kLargestHeapBlock / 2);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    // Only a request: without transparent huge pages the heap stays as it is.
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace chartelion::cli
