#include "PreviewMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void PreviewMemory::keepFreedBlocks() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // The largest block the heap may serve (the library's ceiling), and how much free memory at
    // its top is kept before any is given back.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
