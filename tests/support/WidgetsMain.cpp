/*
 * Runs the registered GoogleTest tests inside one Qt application, then closes the main queue and
 * drains background tasks before returning the result.
 */
#include "Platform/Dispatch.h"
#include "Platform/Gui/MainLoop.h"
#include "Platform/Gui/Theme.h"
#include "QLN/Common/CriticalSection.h"
#include "support/Isolation.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    Testing::Sandbox sandbox;
    // Removes the flags it recognises from argv, so Qt parses only the rest.
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::applyDarkTheme();
    const Platform::MainLoop mainLoop;
    SetMainRunLoopHook(Platform::MainLoop::runFor);
    Testing::setWaitingStep([] { Platform::MainLoop::runFor(std::chrono::milliseconds(2)); });

    // GoogleTest's listener list takes ownership of this object.
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::Isolation(sandbox));
    const int status = RUN_ALL_TESTS();
    // Shutdown happens here because application, mainLoop and sandbox are destroyed on return.
    Platform::MainQueue::close();
    Platform::drainBackgroundTasks();
    return status;
}
