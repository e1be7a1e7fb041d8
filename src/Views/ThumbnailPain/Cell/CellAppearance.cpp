/*
 * Works out from a file's record which marks, border and greys its cell shows, without drawing
 * anything. The result is a plain value that keeps no link to the record, and its colour methods
 * depend only on isSupported and the selection.
 */
#include "Views/ThumbnailPain/Cell/CellAppearance.h"

#include "Platform/Gui/Theme.h"
#include "Platform/Strings.h"
#include "QLN/QLNFileInfo.h"

using Platform::Colors::gray;

CellAppearance CellAppearance::of(const QLNFileInfo& record, bool isLinked)
{
    const _QDEV_OBJECT_INFO& info = record.m_objectInfo;
    CellAppearance appearance;
    appearance.fileName = record.m_fileName;
    appearance.isSupported = record.IsSupported();

    // This test comes first, so a KDW file gets its own frame even when isLinked is true.
    if (record.IsKdw()) {
        appearance.border = Border::KdwFrame;
        appearance.extensionIcon = "TYPE_RAW";
        if (info.multiShotKind != QDEV_MULTISHOT_SINGLE)
            appearance.multiRawIcon = "TYPE_MULTIRAW";
        // Pixel shift is also a kind other than single, so such a frame carries both the
        // multi-shot mark and the counter.
        if (info.multiShotKind == QDEV_MULTISHOT_PIXEL_SHIFT)
            appearance.pixelShiftCount =
                Platform::formatString("[%ld/%ld]", {info.frameNumber, info.frameTotal});
    } else if (isLinked) {
        appearance.border = Border::JpegLink;
    }
    if (record.m_fileType == ImageType::TIFF)
        appearance.extTIFFIcon = info.format == QDEV_FILETYPE_TIFF16 ? "TYPE_TIFF16" : "TYPE_TIFF";
    if (!record.IsShownAsShot())
        appearance.profileIcon = "PROFILE";
    if (record.m_warning)
        appearance.warnningIcon = "WARNING_MARK";
    return appearance;
}

QColor CellAppearance::borderColor() const
{
    return gray(isSupported ? 90 : 40);
}

QColor CellAppearance::markColor() const
{
    return gray(isSupported ? 255 : 100);
}

QColor CellAppearance::nameColor(bool isSelected) const
{
    // Selection overrides the dimming of the name, while the border and marks of an unsupported
    // file stay faint.
    if (isSelected)
        return Qt::white;
    return gray(isSupported ? 200 : 100);
}
