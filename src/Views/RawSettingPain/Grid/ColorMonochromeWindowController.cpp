/*
 * Builds the monochrome tint dialog: a grid with a caption on each of its four sides and a numeric
 * readout below. The base class handles clicks and buttons; this constructor supplies the colours,
 * captions and layout. The view is registered and the readout added here because the base class's
 * first update uses both.
 */
#include "Views/RawSettingPain/Grid/ColorMonochromeWindowController.h"

#include "Platform/Gui/Text.h"
#include "Views/RawSettingPain/Grid/GridView.h"
#include "Views/RawSettingPain/RawSettingLabels.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// What the tint makes of a middle grey, exaggerated.
QColor tintedGray(double green, double warm)
{
    // The factors keep each channel within 0 to 255 over the whole plane: green -1 with warm 1
    // gives red 145 + 60 + 40 = 245, and green 1 with warm 1 gives blue 145 - 60 - 40 = 45.
    return {qRound(145 + 60 * warm - 40 * green), qRound(145 + 40 * green),
            qRound(145 - 60 * warm - 40 * green)};
}

QString caption(const std::string& name)
{
    return Platform::text("RawSetting_MonochromaticColor_" + name);
}

} // namespace

ColorMonochromeWindowController::ColorMonochromeWindowController(GridWindowDelegate& delegate,
                                                                 SettingValue previous)
    : GridWindowController(delegate, previous, "BUTTON_OK", "BUTTON_CANCEL")
{
    setObjectName("ColorMonochromeWindowController");
    setWindowTitle(Platform::text("RawSetting_MonochromaticColor"));

    auto* view = new GridView(kColorMonochromeGrid, tintedGray, GridView::Marker::Frame);
    setGridView(view);

    auto* compass = new QGridLayout;
    auto* magenta = new QLabel(caption("MAGENTA"));
    auto* green = new QLabel(caption("GREEN"));
    compass->addWidget(new QLabel(caption("WARM")), 0, 1, Qt::AlignCenter);
    compass->addWidget(magenta, 1, 0, Qt::AlignRight);
    compass->addWidget(view, 1, 1);
    compass->addWidget(green, 1, 2, Qt::AlignLeft);
    compass->addWidget(new QLabel(caption("COOL")), 2, 1, Qt::AlignCenter);

    // Equal sides keep the grid in the middle.
    const int sideWidth = std::max(magenta->sizeHint().width(), green->sizeHint().width());
    // Without this the wider of the two side captions would push the grid, and the captions above
    // and below it, off centre.
    compass->setColumnMinimumWidth(0, sideWidth);
    compass->setColumnMinimumWidth(2, sideWidth);
    contentLayout()->addLayout(compass);
    addReadout(caption("WARMCOOL"), caption("MAGENTAGREEN"), kMonochromaticColorStep);
}
