#pragma once

namespace birth {

// Start-up fills the heap with the books, the records, the pick lists and the texts
// of the choice boxes: tens of megabytes for a county, hundreds for a city register
// of a million lines. Called first thing in the process, this grows the heap once
// by enough for a city register (virtual room: only pages touched take memory),
// keeps it grown, and offers it to transparent huge pages, so that
// first touches cost one page fault per 2 MB instead of one per 4 KB: on a virtual
// machine those faults are the larger part of opening the largest books. Does
// nothing where the C library or the kernel offers no such means, and leaves the
// heap as it was where the room cannot be had (a limit of the address space).
void PrepareStartupHeap();

} // namespace birth
