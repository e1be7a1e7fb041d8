#include "Platform/Dispatch.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    Platform::MainQueue::close();
    Platform::drainBackgroundTasks();
    return status;
}
