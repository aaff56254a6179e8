#pragma once

#include <QByteArray>

#include <cstdint>

// Total physical memory and the share of it in use, read from the kernel's /proc/meminfo.
struct MemoryStatus {
    std::uint64_t totalPhys = 0; // bytes
    int memoryLoad = 0;          // percent in use, 0 to 100

    static MemoryStatus read();
    static MemoryStatus parse(const QByteArray& meminfo);
};
