#pragma once
// ParallelFor: f(i) for every i in [0, n), on up to `threads` threads (the
// caller's among them). The indexes are handed out in order from one
// counter; f must write only what belongs to its index, so that the outcome
// does not depend on which thread took which index. The first failure stops
// the hand-out and is raised again on the caller once every thread has left,
// never from a worker, as a run on one thread raises it.
#include <algorithm>
#include <atomic>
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
