#pragma once

// Under a limit on the size of the files a process may write (a shell's
// `ulimit -f`), the system ends a process that writes past it. Ignoring that
// signal makes the write fail instead, as on a full disk, so the writer
// reports it and keeps the earlier file. Called once, at the start.
void failWritesPastTheFileSizeLimit();
