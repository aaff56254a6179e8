#pragma once

#include <QLockFile>
#include <QString>

// Makes two copies of the program, in one account, write a file one at a time: a lock file
// beside it is held for as long as this object lives.
class WriteLock {
public:
    // Waits so long for the lock; raises AppError naming the file when another copy holds it all
    // that time. A lock that cannot even be made (no right to write there, no space, no folder)
    // leaves the write to fail with its own reason.
    WriteLock(const QString& path, int waitMs);

private:
    QLockFile lock_;
};
