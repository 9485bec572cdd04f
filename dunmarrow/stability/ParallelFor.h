#pragma once
// ParallelFor: f(i) for every i in [0, n), on up to `threads` threads (the
// caller's among them). The indexes are handed out in order from one
// counter; f must write only what belongs to its index, so that the outcome
// does not depend on which thread took which index. The first failure stops
// the hand-out and is raised again on the caller once every thread has left,
// never from a worker, as a run on one thread raises it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// The workers a setting of 0 (the machine's cores) or more asks for.
inline int ParallelWorkers(int setting)
{
    return setting > 0 ? setting : int(std::max(1u, std::thread::hardware_concurrency()));
}

template <class F> void ParallelFor(int n, int threads, F&& f)
{
    threads = std::min(threads, n);
    if (threads <= 1) {
        for (int i = 0; i < n; ++i)
            f(i);
        return;
    }
    std::atomic<int> next {0};
    std::mutex failed;
    std::exception_ptr failure;
    auto fail = [&] {
        std::lock_guard<std::mutex> lock(failed);
        if (!failure)
            failure = std::current_exception();
        next.store(n);
    };
    auto work = [&] {
        try {
            for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1))
                f(i);
        } catch (...) {
            fail();
        }
    };
    std::vector<std::thread> pool;
    try {
        pool.reserve(size_t(threads - 1));
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one do the rest.
    }
    work();
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// ParallelFor with the caller's thread on watch, for a run that the user
// may cancel: about every 20 ms, once an index is done, the caller calls
// poll(), and an answer of true hands out no further index (those begun are
// finished). On more than one thread the caller works no index itself, so
// that it stays free for poll; on one it works them between the polls.
// Returns whether poll stopped the run.
template <class F, class P> bool ParallelForWatched(int n, int threads, F&& f, P&& poll)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto every = std::chrono::milliseconds(20);
    threads = std::min(threads, n);
    if (threads <= 1) {
        auto next = Clock::now() + every;
        for (int i = 0; i < n; ++i) {
            f(i);
            if (i + 1 < n && Clock::now() >= next) {
                if (poll())
                    return true;
                next = Clock::now() + every;
            }
        }
        return false;
    }
    std::atomic<int> next {0};
    std::atomic<int> done {0};
    bool stopped = false;
    std::mutex mutex;
    std::condition_variable wake;
    int running = 0;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1)) {
                f(i);
                done.fetch_add(1);
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
            next.store(n);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            --running;
        }
        wake.notify_one();
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads));
    for (int t = 0; t < threads; ++t) {
        try {
            std::lock_guard<std::mutex> lock(mutex);
            pool.emplace_back(work);
            ++running;
        } catch (const std::system_error&) {
            // No more threads to be had: those started do the work.
            break;
        }
    }
    if (pool.empty()) {
        work();
    } else {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (wake.wait_for(lock, every, [&] { return running == 0; }))
                    break;
            }
            if (!stopped && done.load() > 0 && poll()) {
                stopped = true;
                next.store(n);
            }
        }
    }
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return stopped;
}
