#include "program/memory_policy.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace guide::program {

void returnLargeBuffersToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace guide::program
