#pragma once

namespace guide::program {

// Pictures, painted text and screenshots are large and short-lived. Served from their own mappings, they go
// back to the system when freed instead of staying behind in the heap, where the allocator's moving threshold
// would keep them after the first one is freed. Called once, at the start of the program.
void returnLargeBuffersToTheSystem();

}  // namespace guide::program
