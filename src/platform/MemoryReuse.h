#pragma once

// Keeps freed memory in the process for the next window instead of handing
// it back to the system at once. The analysis windows build grids of
// several megabytes and free them when they close; returned at every close,
// that memory has to be faulted in page by page at the next opening, which
// can cost more than the opening itself. Called once, at the start.
void keepFreedMemoryForReuse();
