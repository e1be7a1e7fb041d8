/*
 * Runs all tests inside one sandbox, then closes the main queue and waits for background work
 * while the sandbox still exists.
 */
#include "Platform/Dispatch.h"
#include "support/Isolation.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    Testing::Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::Isolation(sandbox));
    const int status = RUN_ALL_TESTS();
    Platform::MainQueue::close();
    Platform::drainBackgroundTasks();
    return status;
}
