#pragma once
// The threads the sound layer does its slow work on (preparing a MIDI tune,
// unloading one), owned so that every one of them is joined.
//
// Each job gets a thread of its own at once: a tune the user asked for
// never waits behind the unloading of the one before it, nor behind a tune
// already cut off. A thread whose job is done is joined when the next job
// starts; finish() waits for and joins all of them, and so does the
// destructor.

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace common {

class SoundWorkers final
{
public:
    SoundWorkers() = default;
    ~SoundWorkers() { finish(); }

    SoundWorkers(const SoundWorkers &) = delete;
    SoundWorkers &operator=(const SoundWorkers &) = delete;

    // Runs `job` on a thread of its own and returns at once.
    template<typename Job>
    void start(Job job)
    {
        std::lock_guard lock(m_mutex);
        joinFinished();
        Worker &worker = m_workers.emplace_back();
        worker.thread = std::thread([job = std::move(job), &done = worker.done]() mutable {
            job();
            done = true;
        });
    }

    // Returns once every job has ended, those started meanwhile included.
    void finish();

private:
    struct Worker
    {
        std::thread thread;
        std::atomic_bool done = false;
    };

    void joinFinished();

    std::mutex m_mutex;
    std::list<Worker> m_workers; // a list: a running job keeps its flag where it is
};

} // namespace common
