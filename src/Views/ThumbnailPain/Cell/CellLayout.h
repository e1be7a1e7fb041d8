#pragma once

#include <QRect>

// Where the parts of a cell lie. From the top: a row of marks, the picture, the name, the stars.
struct CellLayout {
    explicit CellLayout(QSize cellSize);

    // Whether the TIFF mark fits beside a name of that width, which is centred.
    bool hasRoomForTiffMark(int nameWidth) const;

    QRect cell;
    // The borders are drawn first and show around the base.
    QRect base;
    QRect activeBorder;
    QRect kdwFrame;
    QRect jpegLink;
    // Carries the link on to the next cell.
    QRect jpegLinkRight;

    QRect extensionIcon;
    QRect multiRawIcon;
    QRect pixelShiftCount;
    QRect profileIcon;
    QRect warningIcon;
    QRect picture;
    QRect tiffIcon;
    QRect name;
    QRect ratingButtons;
};
