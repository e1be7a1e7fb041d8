/*
 * Checks that the main queue keeps moving while one of its tasks is inside a nested event loop.
 */
#include "Platform/Dispatch.h"
#include "support/Waiting.h"

#include <QEventLoop>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(MainLoop, ATaskThatRunsADialogDoesNotHoldUpTheQueue)
{
    std::string order;
    Platform::postToMain([&] {
        QEventLoop dialog;
        Platform::postToBackground([&] {
            Platform::postToMainAfter(5ms, [&] {
                order += "delayed ";
                dialog.quit();
            });
        });
        // Blocks the first task here, so "second " and the delayed task that quits the dialog must
        // run from within it.
        dialog.exec();
        order += "closed";
    });
    Platform::postToMain([&] { order += "second "; });

    ASSERT_TRUE(Testing::waitUntil([&] { return order.ends_with("closed"); }));
    EXPECT_EQ(order, "second delayed closed");
}
