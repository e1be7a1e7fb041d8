#pragma once

#include <cstdint>

class CustomNameChangeWindowController;
class QString;

// For an owner that writes the slot's name itself, together with settings.
class CustomNameChangeWindowControllerDelegate {
public:
    virtual ~CustomNameChangeWindowControllerDelegate() = default;

    virtual void delegateCustomNameChangeSetWindowPos(CustomNameChangeWindowController& dialog) = 0;

    // Returns 0 for success, and reports its failures to the user itself.
    virtual std::int64_t delegateCustomNameChangeCopyToCustomSettings(const QString& customName) = 0;
};
