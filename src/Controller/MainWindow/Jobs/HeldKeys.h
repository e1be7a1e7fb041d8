#pragma once

#include "Platform/Gui/KeyDelivery.h"

#include <QObject>

#include <deque>

struct WindowContext;

// The keys that reach the main window while a rating is written. The write takes a few tens of milliseconds,
// and often comes when the user cannot see it, once the camera has let go of the window; the selection must
// not change under it. So the keys are held, in their order, and given to the window once the write has
// ended: an arrow moves on as if it had come then, and a rating after it goes on the file that it reached.
// Shortcuts are held too, since one that acted at once would pass the keys before it, and so are the keys
// that reach the progress window of several ratings. The keys are given once each of them can act, with the
// window enabled and active and the menus up to date. Main thread.
class HeldKeys final : public QObject {
public:
    explicit HeldKeys(WindowContext& context);
    ~HeldKeys() override;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isHolding();
    bool canGive() const;
    bool isReadyToGive() const;
    bool isForMainWindow(const QObject& watched) const;
    void giveWhenFree();
    void give();

    WindowContext& m_context;
    std::deque<Platform::KeyStroke> m_keys;
    bool m_isGiveWaiting = false;
    // A key that is given passes the filter.
    bool m_isGiving = false;
};
