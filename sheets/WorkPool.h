#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One set of threads for the parallel work of the sheet maker, made on first use and kept: a
// thread for each core but one, as the caller works too. Work handed over from within one of
// its tasks runs in that task's thread, one task after another, so that no task waits for
// threads that are all busy waiting themselves.
class WorkPool {
public:
    static WorkPool& shared();

    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // Runs work(0) to work(count - 1), the calling thread among the workers, and returns when
    // all have run. The first exception a task throws is thrown here once the tasks under way
    // have ended; the tasks not yet started are then left out.
    void run(int count, const std::function<void(int)>& work);

private:
    struct Job;
    void serve();
    // Runs the job's next task, if it has one left, with the lock released meanwhile.
    bool runNext(Job& job, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_; // a job came, or the pool stops
    std::condition_variable done_; // a job's last task ended
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
