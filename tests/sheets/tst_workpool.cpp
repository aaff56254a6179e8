/*
 * Drives WorkPool::run() with tasks that count in atomics, then compares the counters once run()
 * has returned. The checks rest on run() coming back after its tasks have ended, since the
 * counters are read straight afterwards and the lambdas hold locals by reference. Rows with 0
 * threads leave all the work to the calling thread, which makes the order of the tasks
 * predictable.
 */
#include "sheets/WorkPool.h"

#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

// The sheet maker's one pool of threads: every task once, work handed over from a task kept in
// its thread, a failure thrown to the caller, and callers on several threads at once.
class TestWorkPool : public QObject {
    Q_OBJECT

private slots:
    void runsEveryTaskOnce_data();
    void runsEveryTaskOnce();
    void nestedWorkStaysInTheTasksThread();
    void failureReachesTheCaller_data();
    void failureReachesTheCaller();
    void callersAtOnce();
};

void TestWorkPool::runsEveryTaskOnce_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("count");
    QTest::newRow("no task") << 3 << 0;
    QTest::newRow("one task, in the caller") << 3 << 1;
    QTest::newRow("more tasks than threads") << 3 << 200;
    QTest::newRow("no thread: all in the caller") << 0 << 50;
}

void TestWorkPool::runsEveryTaskOnce() {
    QFETCH(int, threads);
    QFETCH(int, count);
    WorkPool pool(threads);
    // One counter more than there are tasks: with a count of 200 the tasks are 0 to 199 and
    // counter 200 must stay 0, so a call one past the end shows up without a write outside the
    // vector.
    std::vector<std::atomic<int>> runs(std::size_t(count + 1));
    pool.run(count, [&](int task) { ++runs[std::size_t(task)]; });
    for (int task = 0; task < count; ++task)
        QCOMPARE(runs[std::size_t(task)].load(), 1);
    QCOMPARE(runs[std::size_t(count)].load(), 0);
}

void TestWorkPool::nestedWorkStaysInTheTasksThread() {
    WorkPool pool(4);
    std::atomic<int> elsewhere{0}, inner{0};
    pool.run(8, [&](int) {
        const std::thread::id outer = std::this_thread::get_id();
        pool.run(8, [&](int) {
            ++inner;
            if (std::this_thread::get_id() != outer)
                ++elsewhere;
        });
    });
    // Eight outer tasks with eight inner ones each.
    QCOMPARE(inner.load(), 64);
    QCOMPARE(elsewhere.load(), 0);
}

void TestWorkPool::failureReachesTheCaller_data() {
    QTest::addColumn<int>("threads");
    QTest::newRow("in the caller") << 0;
    QTest::newRow("on the pool's threads") << 4;
}

void TestWorkPool::failureReachesTheCaller() {
    QFETCH(int, threads);
    WorkPool pool(threads);
    std::atomic<int> ran{0};
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, pool.run(1000, [&](int task) {
        // Counted before the throw, so without threads tasks 0 to 3 give 4. With four threads
        // other tasks may be under way, and the number is left unchecked.
        ++ran;
        if (task == 3)
            throw std::runtime_error("task 3");
    }));
    // One after another, the tasks after the failing one are left out.
    if (threads == 0)
        QCOMPARE(ran.load(), 4);
    // The pool goes on serving.
    std::atomic<int> after{0};
    pool.run(10, [&](int) { ++after; });
    QCOMPARE(after.load(), 10);
}

void TestWorkPool::callersAtOnce() {
    WorkPool pool(3);
    std::atomic<int> done{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                pool.run(16, [&](int) { ++done; });
        });
    // Joined before the total is read and before pool and done, which the threads hold by
    // reference, go out of scope.
    for (std::thread& caller : callers)
        caller.join();
    QCOMPARE(done.load(), 4 * 20 * 16);
}

QTEST_GUILESS_MAIN(TestWorkPool)
#include "tst_workpool.moc"
