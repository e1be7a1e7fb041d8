/*
 * Lets the profile pane announce a choice and its outcome without knowing who acts on them. For a
 * user profile or a slot, the push message is sent only if the core took the settings, while the
 * apply message carries the result of success or failure alike.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the profile pane reports to the pane around it. The two apply messages arrive in the background.
class RawProfileDelegate {
public:
    virtual ~RawProfileDelegate() = default;

    virtual void delegateRawProfileWillChangeFile() = 0;
    virtual void delegateRawProfilePushShootingCondition() = 0;
    virtual void delegateRawProfilePushUserProfile() = 0;
    // currentResult is also kOk when the file is no supported KDW file and the core was never
    // asked.
    virtual void delegateRawProfileApplyUserProfile(const std::string& folderPath,
                                                    const std::string& profileName,
                                                    std::int64_t currentResult) = 0;
    virtual void delegateRawProfilePushCustomSettings(std::int64_t customNo) = 0;
    virtual void delegateRawProfileApplyCameraProfile(std::int64_t customNo, std::int64_t currentResult) = 0;
    virtual void
    delegateRawProfileCopyToCustomSettings(const std::optional<std::string>& profileName,
                                           const std::optional<std::string>& profileSavePath) = 0;
    virtual void delegateRawProfileQDEVError(std::int64_t errorCode) = 0;
    virtual void delegateRawProfileSetFolderMonitoring(bool monitoring) = 0;
};
