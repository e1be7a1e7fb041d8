#pragma once

#include "Views/ThumbnailPain/ThumbnailPainViewDelegate.h"

#include <QTimer>

#include <atomic>

class QKeyEvent;
class ThumbnailSelection;

// The arrow keys and the modifiers. A press moves the selection and makes its file active at once; only the
// cells' thumbnails wait for the key to come up, since the user may be about to hold it. Main thread, except
// for isKeyPress.
class ThumbnailKeyHandler {
public:
    ThumbnailKeyHandler(ThumbnailPainView& pane, ThumbnailSelection& selection);

    // Each returns whether the key is one of ours.
    bool keyDown(const QKeyEvent& event);
    bool keyUp(const QKeyEvent& event);
    bool isKeyPress() const { return m_isKeyPress; }
    void cancelRepeat() { m_repeatTimer.stop(); }

    // The modifiers of the latest key or click.
    void flagsChanged(Qt::KeyboardModifiers modifiers)
    {
        m_isShiftDown = modifiers.testFlag(Qt::ShiftModifier);
    }
    bool isShiftDown() const { return m_isShiftDown; }

    // A click on the pane.
    void mouseUp(Qt::KeyboardModifiers modifiers);

private:
    void doPressKeySelectEvent();
    void endKeyPress();

    ThumbnailPainView& m_pane;
    ThumbnailSelection& m_selection;
    // Lets repeats that have piled up count as one, so that the selection stops when the key comes up.
    QTimer m_repeatTimer;
    ThumbnailKeyCode m_direction = ThumbnailKeyCode::None;
    bool m_isShiftDown = false;
    std::atomic<bool> m_isKeyPress = false;
};
