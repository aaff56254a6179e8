/*
 * Reads the kernel's memory figures and derives total bytes and the percentage in use; an
 * unreadable file gives a default status.
 */
#include "platform/MemoryStatus.h"

#include <QFile>

#include <cmath>

namespace {

// Value of one "Name:   1234 kB" line, in kB; 0 when missing.
std::uint64_t fieldKb(const QByteArray& meminfo, const QByteArray& name) {
    for (const QByteArray& line : meminfo.split('\n')) {
        // The colon keeps a name from matching a longer one that starts with it.
        if (!line.startsWith(name + ':'))
            continue;
        // "   1234 kB" simplifies to "1234 kB", whose first part is the number.
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        return parts.isEmpty() ? 0 : parts.front().toULongLong();
    }
    return 0;
}

} // namespace

MemoryStatus MemoryStatus::read() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

MemoryStatus MemoryStatus::parse(const QByteArray& meminfo) {
    MemoryStatus status;
    const std::uint64_t totalKb = fieldKb(meminfo, "MemTotal");
    const std::uint64_t availableKb = fieldKb(meminfo, "MemAvailable");
    status.totalPhys = totalKb * 1024;
    // Prevents division by zero and unsigned wrap-around; 8000 kB with 2000 available gives 75.
    if (totalKb > 0 && availableKb <= totalKb) {
        const double used = 100.0 * double(totalKb - availableKb) / double(totalKb);
        status.memoryLoad = static_cast<int>(std::lround(used));
    }
    return status;
}
