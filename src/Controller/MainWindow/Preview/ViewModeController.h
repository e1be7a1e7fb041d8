#pragma once

#include "Views/PreviewPain/PreviewCodes.h"

#include <QPointF>

class PreviewView;
struct WindowContext;

// Decides the split mode, the zoom and the action mode, and keeps the preview pane, its toolbar and the menus
// in step about them. Main thread.
class ViewModeController {
public:
    explicit ViewModeController(WindowContext& context) : m_context(context) {}

    // The user's command, which holds the status until its animation has ended.
    void didSelectPreviewPainSplitMode(SplitMode mode);
    void screenAnimationDidFinish();

    // Changes the mode, and develops what a comparison needs. Asking for the comparison that is shown ends
    // it.
    void setSplitMode(SplitMode mode);

    // Changes the layout and nothing else.
    void showSplitMode(SplitMode mode);

    // Returns to the mode that a comparison was entered from, if one is shown.
    void leaveComparison();
    // Whether the active file can be developed for comparison. Without, a comparison ends.
    void updateBAButtonState(bool canCompare);
    // The split buttons again, after a load or a change of split had turned them off: the before/after button
    // as the active file allows.
    void enableSplitButtons();

    // Anything but the two zoom tools means the hand.
    void setPreviewActionMode(ActionMode mode);
    void showActionMode(ActionMode mode);

    void setScaleValue(int zoomID);
    // The user's choice of zoom, which may need a better image.
    void onViewScale(int zoomID);

    void onClearImage();
    void areaDidBecomeActive(int index);
    void changeInformationDisplay();
    void moveMousePreviewPain(QPointF point);

private:
    // Keys, menus and the settings pane change the first selected file, so in a comparison of several files
    // the strip selects the one whose area was made active, and the settings pane follows as after a click in
    // the strip. No click reaches an area while a load fills it: the preview's overlay takes it.
    void makeFileOfAreaActive(const PreviewView& area);

    WindowContext& m_context;
    bool m_canCompare = false;
};
