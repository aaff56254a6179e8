#include "WorkPool.h"

#include <algorithm>

namespace {

// Whether this thread is running a task of the pool's.
thread_local bool tInTask = false;

void runAsTask(const std::function<void(int)>& work, int task) {
    const bool outer = tInTask;
    tInTask = true;
    try {
        work(task);
    } catch (...) {
        tInTask = outer;
        throw;
    }
    tInTask = outer;
}

} // namespace

struct WorkPool::Job {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    int next = 0;    // the next task to hand out
    int running = 0; // tasks handed out and not ended
    std::exception_ptr failure;
};

WorkPool& WorkPool::shared() {
    static WorkPool pool(std::max(1, int(std::thread::hardware_concurrency())) - 1);
    return pool;
}

WorkPool::WorkPool(int threads) {
    for (int t = 0; t < threads; ++t)
        threads_.emplace_back([this] { serve(); });
}

WorkPool::~WorkPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkPool::run(int count, const std::function<void(int)>& work) {
    if (tInTask || threads_.empty() || count < 2) {
        for (int task = 0; task < count; ++task)
            runAsTask(work, task);
        return;
    }
    const auto job = std::make_shared<Job>();
    job->work = &work;
    job->count = count;
    std::unique_lock lock(mutex_);
    jobs_.push_back(job);
    // As many threads as there are tasks beside the caller's first.
    for (int t = 1; t < count && t <= int(threads_.size()); ++t)
        wake_.notify_one();
    while (runNext(*job, lock)) {
    }
    std::erase(jobs_, job);
    done_.wait(lock, [&] { return job->running == 0; });
    if (job->failure)
        std::rethrow_exception(job->failure);
}

bool WorkPool::runNext(Job& job, std::unique_lock<std::mutex>& lock) {
    if (job.next >= job.count)
        return false;
    const int task = job.next++;
    ++job.running;
    lock.unlock();
    std::exception_ptr failure;
    try {
        runAsTask(*job.work, task);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    --job.running;
    if (failure && !job.failure) {
        job.failure = failure;
        job.next = job.count; // the tasks not yet started are left out
    }
    if (job.running == 0 && job.next >= job.count)
        done_.notify_all();
    return true;
}

void WorkPool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        // Held here, as its caller may drop it from the queue meanwhile.
        const std::shared_ptr<Job> job = jobs_.front();
        if (!runNext(*job, lock))
            std::erase(jobs_, job);
    }
}
