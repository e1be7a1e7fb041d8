#pragma once

class PreferenceWindowDelegate {
public:
    virtual ~PreferenceWindowDelegate() = default;

    // The window has closed, and may be destroyed from here.
    virtual void closePreferenceWindow(bool confirmed) = 0;
};
