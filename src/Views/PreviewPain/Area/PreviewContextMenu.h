#pragma once

#include <QMenu>

#include <cstdint>

class PreviewPainViewDelegate;
class QAbstractButton;

// The context menu of a preview area, made anew for each opening; it deletes itself when it closes.
class PreviewContextMenu : public QMenu {
public:
    // `rating` is the file's, or -1 when it has none.
    PreviewContextMenu(PreviewPainViewDelegate& delegate, std::int64_t rating, QAbstractButton& updatePreview,
                       QWidget* parent);
};
