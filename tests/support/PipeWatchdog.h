#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Keeps a test from hanging on a named pipe: if the test is still running at the deadline, a
// thread opens the pipe for writing and closes it again, so that a reader blocked in open()
// goes on and sees an empty file, and the test fails instead of hanging.
class PipeWatchdog {
public:
    PipeWatchdog(const QString& pipe, std::chrono::milliseconds deadline)
        : thread_([this, name = QFile::encodeName(pipe), deadline] {
              std::unique_lock lock(mutex_);
              if (ended_.wait_for(lock, deadline, [this] { return done_; }))
                  return;
              fired_ = true;
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          }) {}
    ~PipeWatchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    // Whether the deadline came: a reader was kept waiting on the pipe.
    bool fired() const { return fired_; }

    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};
