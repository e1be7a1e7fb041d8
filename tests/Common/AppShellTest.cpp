/*
 * Checks how AppShell decides between its present processing status and a newly requested one. The
 * first test runs pairs of statuses through shells without hooks; the second adds hooks to show
 * that a visible busy overlay alters the outcome.
 */
#include "Common/AppShell.h"

#include <gtest/gtest.h>

using enum ProcessingStatus;

TEST(ProcessingStatus, ALongJobKeepsItsStatusUntilItsOwnEnd)
{
    // Converting followed by Idle stays Converting, while EndConversion brings Idle. Some requests
    // do displace a long job, such as Rating during Converting.
    const struct {
        ProcessingStatus current, request, expected;
    } cases[] = {
        {Converting, Idle, Converting},
        {Converting, Rendering, Converting},
        {Converting, LoadingPreview, Converting},
        {Converting, Rating, Rating},
        {Converting, EndConversion, Idle},
        {ApplyingSettings, Rendering, ApplyingSettings},
        {ApplyingSettings, Idle, ApplyingSettings},
        {ApplyingSettings, LoadingPreview, LoadingPreview},
        {ApplyingSettings, EndBatchJob, Idle},
        {ColorGridDialog, Idle, ColorGridDialog},
        {ColorGridDialog, EndColorGridDialog, Idle},
        {Cropping, LoadingPreview, Cropping},
        {Cropping, Rendering, Rendering},
        {Rating, EndRating, Idle},
        {Deleting, Idle, Idle},
        {Idle, ProcessingStatus{-7}, ProcessingStatus{-7}},
    };
    for (const auto& [current, request, expected] : cases) {
        // A new shell for each row keeps one row's status from affecting the next.
        AppShell shell;
        shell.setProcessingStatus(current);
        shell.setProcessingStatus(request);
        EXPECT_EQ(shell.getProcessingStatus(), expected) << int(current) << " then " << int(request);
    }
}

TEST(ProcessingStatus, ABatchJobThatEndsUnderTheBusyOverlayLeavesARender)
{
    AppShell shell;
    int changes = 0;
    AppShell::Hooks hooks;
    hooks.isBusyOverlayVisible = [] { return true; };
    hooks.processingStatusDidChange = [&] { ++changes; };
    shell.setHooks(hooks);

    shell.setProcessingStatus(ApplyingSettings);
    shell.setProcessingStatus(Idle);
    shell.setProcessingStatus(EndBatchJob);

    EXPECT_EQ(shell.getProcessingStatus(), Rendering);
    // ApplyingSettings is the first change, the refused Idle adds none, and EndBatchJob is the
    // second, giving Rendering where a shell without the overlay gives Idle.
    EXPECT_EQ(changes, 2);
}
