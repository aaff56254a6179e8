#include "FirstFrameWatcher.h"

#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

FirstFrameWatcher::FirstFrameWatcher(QObject* parent) : QObject(parent) {}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // Queued, so that it runs once the whole window has been painted and flushed.
        QMetaObject::invokeMethod(this, &FirstFrameWatcher::reportAndExit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatcher::reportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                       usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("first_frame_ns %lld peak_rss_kb %ld cpu_us %ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss,
                cpuUs);
    std::fflush(stdout);
    // Nothing after the first frame is measured, so the process skips its own teardown.
    _exit(0);
}
