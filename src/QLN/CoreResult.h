#pragma once

#include <cstdint>

// The core's own result codes. They share one range with QDEV's, which are passed up unchanged, so
// they are plain numbers.
namespace CoreResult {

constexpr int64_t kOk = 0;
constexpr int64_t kFailed = -1; // no record, or a file of no known type
constexpr int64_t kNoFileID = 80;
constexpr int64_t kImageNotLoadable = 81;
constexpr int64_t kNothingToCopy = 82;
constexpr int64_t kNoCamera = 83;
constexpr int64_t kCancelled = 84;
constexpr int64_t kUndoAttachedSettings = 85;
constexpr int64_t kNoRecord = 0x9100; // from ApplyCustomSettings and RenameFileID
constexpr int64_t kSendRefused = 0xFFFF0001;

} // namespace CoreResult
