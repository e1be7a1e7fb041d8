#pragma once

#include <QColor>

#include <string>
#include <string_view>

class QLNFileInfo;

// What a cell shows of its file, apart from the picture and the stars.
struct CellAppearance {
    enum class Border { None, KdwFrame, JpegLink };

    std::string fileName;
    // Everything of an unsupported file is drawn fainter.
    bool isSupported = false;
    Border border = Border::None;

    // The names of the marks' drawings, each empty for none.
    std::string_view extensionIcon;
    std::string_view multiRawIcon;
    std::string_view extTIFFIcon;
    std::string_view profileIcon;
    std::string_view warnningIcon;
    // "[3/16]" for a frame of a pixel-shift series.
    std::string pixelShiftCount;

    // `isLinked`: the file is listed behind the KDW file of the same shot.
    static CellAppearance of(const QLNFileInfo& record, bool isLinked);

    QColor borderColor() const;
    QColor markColor() const;
    QColor nameColor(bool isSelected) const;
};
