#include "Platform/PictureFirst.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <string>
#include <thread>

using namespace Platform;

// Work beside the picture goes on only once every copy of every hold has gone, and never waits without one.
TEST(PictureFirst, WorkThatYieldsWaitsUntilThePictureIsDecoded)
{
    yieldToPictures();

    std::mutex mutex;
    std::string order;
    const auto note = [&](char step) {
        const std::lock_guard lock(mutex);
        order += step;
    };
    std::shared_ptr<const PictureFirst> picture = PictureFirst::hold();
    std::shared_ptr<const PictureFirst> copy = picture;
    std::shared_ptr<const PictureFirst> other = PictureFirst::hold();
    std::latch started(1);
    std::thread work([&] {
        started.count_down();
        yieldToPictures();
        note('w');
    });
    started.wait();
    picture.reset();
    note('1');
    copy.reset();
    note('2');
    other.reset();
    work.join();
    EXPECT_EQ(order, "12w");
}
