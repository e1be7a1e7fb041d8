/*
 * Counts the live holds under one mutex and lets other work sleep until the count is zero or that
 * work is no longer wanted.
 */
#include "Platform/PictureFirst.h"

#include <condition_variable>
#include <mutex>

namespace Platform {

namespace {

struct Holds {
    std::mutex mutex;
    std::condition_variable released;
    int count = 0;
};

Holds& holds()
{
    static Holds shared;
    return shared;
}

} // namespace

std::shared_ptr<const PictureFirst> PictureFirst::hold()
{
    return std::shared_ptr<const PictureFirst>(new PictureFirst);
}

PictureFirst::PictureFirst()
{
    const std::lock_guard lock(holds().mutex);
    ++holds().count;
}

PictureFirst::~PictureFirst()
{
    Holds& shared = holds();
    const std::lock_guard lock(shared.mutex);
    if (--shared.count == 0)
        shared.released.notify_all();
}

void yieldToPictures(const std::function<bool()>& isWanted)
{
    Holds& shared = holds();
    std::unique_lock lock(shared.mutex);
    // The question is put only while a picture is held, and under the lock, so `isWanted` must not
    // take or drop a hold or call wakeYieldingWork.
    shared.released.wait(lock, [&] { return shared.count == 0 || (isWanted && !isWanted()); });
}

void wakeYieldingWork()
{
    Holds& shared = holds();
    // Under the lock, so that a waiter cannot miss it between its question and its wait.
    const std::lock_guard lock(shared.mutex);
    shared.released.notify_all();
}

} // namespace Platform
