/*
 * Computes the rectangles of a cell from its size alone, first inwards from the edge and then
 * upwards from the bottom. Later rectangles build on earlier ones, so the order of the assignments
 * matters. QRect's right() and bottom() give the last pixel inside, hence the added 1 where the
 * edge itself is needed.
 */
#include "Views/ThumbnailPain/Cell/CellLayout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 2;
constexpr int kBorderWidth = 3;
constexpr int kActiveBorderWidth = 2;
constexpr int kPadding = 3;
constexpr int kRowHeight = 14;
constexpr int kMarkHeight = 12;
constexpr int kRawMarkWidth = 24;
constexpr int kTiffMarkWidth = 32;
constexpr int kCounterWidth = 46;
constexpr int kMarkGap = 2;
constexpr int kRatingButtonCount = 6;
constexpr int kRatingButtonWidth = 16;

QRect inset(const QRect& rect, int distance)
{
    return rect.adjusted(distance, distance, -distance, -distance);
}

} // namespace

CellLayout::CellLayout(QSize cellSize) : cell(QPoint(), cellSize)
{
    kdwFrame = inset(cell, kMargin);
    base = inset(kdwFrame, kBorderWidth);
    // A negative inset grows the rectangle: it reaches 2 pixels out of the base and stays 1 pixel
    // inside kdwFrame.
    activeBorder = inset(base, -kActiveBorderWidth);
    // The link covers the left margin up to the cell's edge and jpegLinkRight fills the right
    // margin, so the links of neighbouring cells can meet.
    jpegLink = kdwFrame.adjusted(-kMargin, 0, 0, 0);
    jpegLinkRight = QRect(kdwFrame.right() + 1, kdwFrame.top(), kMargin, kdwFrame.height());

    const QRect content = inset(base, kPadding);
    const int right = content.right() + 1;
    const int bottom = content.bottom() + 1;

    extensionIcon = QRect(content.left(), content.top(), kRawMarkWidth, kMarkHeight);
    multiRawIcon = QRect(extensionIcon.right() + 1 + kMarkGap, content.top(), kMarkHeight, kMarkHeight);
    profileIcon = QRect(right - kMarkHeight, content.top(), kMarkHeight, kMarkHeight);
    warningIcon = profileIcon.translated(-kMarkHeight - kMarkGap, 0);

    // A cell 100 wide has a content width of 84, so each button is 14 wide and the row starts at
    // 8. Wide cells stop at 16 per button, and tiny ones at 0.
    const int buttonWidth = std::clamp(content.width() / kRatingButtonCount, 0, kRatingButtonWidth);
    const int buttonsWidth = buttonWidth * kRatingButtonCount;
    ratingButtons = QRect((cell.width() - buttonsWidth) / 2, bottom - kRowHeight, buttonsWidth, kRowHeight);
    name = QRect(content.left(), ratingButtons.top() - kRowHeight, content.width(), kRowHeight);
    tiffIcon = QRect(content.left(), name.top() + 1, kTiffMarkWidth, kMarkHeight);
    // This constructor takes the bottom-right pixel, so the picture ends on the row just above the
    // name.
    picture = QRect(content.topLeft() + QPoint(0, kRowHeight), name.topRight() - QPoint(0, 1));

    // A small cell has no room for the counter between the marks, and lays it over the picture.
    pixelShiftCount = QRect(multiRawIcon.right() + 1 + kMarkGap, content.top(), kCounterWidth, kMarkHeight);
    // The counter ends at pixel 93 and the warning mark starts 34 pixels before the right edge, so
    // cells up to 127 wide move it.
    if (pixelShiftCount.right() >= warningIcon.left())
        pixelShiftCount.moveTopLeft(picture.topLeft());
}

bool CellLayout::hasRoomForTiffMark(int nameWidth) const
{
    // The mark ends at pixel 39. In a cell 120 wide, a name of 40 starts at 40 and leaves no room,
    // while one of 36 starts at 42 and does.
    return tiffIcon.right() + kMarkGap < (cell.width() - nameWidth) / 2;
}
