/*
 * Sets up the white-balance dialog by giving the shared base class a dot-marked grid, its colours
 * and a readout in undivided values.
 */
#include "Views/RawSettingPain/Grid/WhiteBalanceShiftWindowController.h"

#include "Platform/Gui/Text.h"
#include "Views/RawSettingPain/Grid/GridView.h"

#include <QVBoxLayout>

namespace {

// What the shift makes of a middle grey, exaggerated.
QColor shiftedGray(double red, double blue)
{
    // Channels stay within 50 to 250 over the plane: red 1 with blue -1 gives 150 + 85 + 15 = 250
    // for red and 150 - 85 - 15 = 50 for blue.
    return {qRound(150 + 85 * red - 15 * blue), qRound(150 - 22 * red - 22 * blue),
            qRound(150 + 85 * blue - 15 * red)};
}

} // namespace

WhiteBalanceShiftWindowController::WhiteBalanceShiftWindowController(GridWindowDelegate& delegate,
                                                                     SettingValue previous)
    : GridWindowController(delegate, previous, "WBShift_OK", "WBShift_Cancel")
{
    setObjectName("WhiteBalanceShiftWindowController");
    setWindowTitle(Platform::text("WBShift_WindowTitle"));

    auto* view = new GridView(kWhiteBalanceShiftGrid, shiftedGray, GridView::Marker::Dot);
    setGridView(view);
    contentLayout()->addWidget(view);
    addReadout("R:", "B:", 1);
}
