#include "soundworkers.h"

namespace common {

void SoundWorkers::finish()
{
    // Joined without the lock: a job may start another.
    for (;;) {
        std::list<Worker> running;
        {
            std::lock_guard lock(m_mutex);
            running.swap(m_workers);
        }
        if (running.empty())
            return;
        for (Worker &worker : running) {
            if (worker.thread.joinable())
                worker.thread.join();
        }
    }
}

void SoundWorkers::joinFinished()
{
    m_workers.remove_if([](Worker &worker) {
        if (!worker.thread.joinable())
            return true; // its thread could not be started
        if (!worker.done)
            return false;
        worker.thread.join();
        return true;
    });
}

} // namespace common
