#pragma once
// How chartelion-cli sets up its memory before a command runs.

namespace chartelion::cli {

// Lets the heap serve large blocks from one large, kept region that the
// system may back with 2 MB pages. Call once, first thing in main: it
// changes how the whole process allocates.
void PrepareHeapForLargeData();

}  // namespace chartelion::cli
