#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file size limit for a scope: a write past it fails with EFBIG, a real
// failure of the kind a full disk gives. SIGXFSZ is ignored meanwhile so that the process lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // For a child process about to start a program: the limit and the ignored signal both
    // survive exec.
    static void applyInChild(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};
