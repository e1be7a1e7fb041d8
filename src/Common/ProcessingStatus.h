#pragma once

#include <cstdint>

// The long or modal operation that the application is in. Commands start only while it is Idle.
enum class ProcessingStatus : std::int32_t {
    NotStarted = 0,
    Idle = 1,
    Rendering = 2,
    Converting = 3,
    LoadingPreview = 5,
    ApplyingSettings = 6,
    ChangingSplit = 8,
    ChoosingFolder = 9,
    Copying = 10,
    ConfirmingDelete = 11,
    Deleting = 12,
    ProfileDialogOrToolDock = 13,
    ColorGridDialog = 14,
    Rating = 16,
    WritingCustomSettings = 18,
    ConfirmingFavorites = 19,
    ConvertingFavorites = 20,
    Cropping = 21,
    RefreshingThumbnails = 23,

    // Requests that end an operation even where a plain Idle is ignored. They are never stored.
    EndConversion = 4,
    EndBatchJob = 7,
    EndColorGridDialog = 15,
    EndRating = 17,
};
