#pragma once

#include <QMenu>

#include <string>

class ThumbnailItemDelegate;

// The data() of the menu's actions.
enum class ThumbnailMenuTag {
    CopyProfile = 1,
    PasteProfile = 2,
    Convert = 3,
    SaveCopy = 4,
    Delete = 5,
    OpenFolder = 6,
    OpenWith = 7,
    SetRating = 8,
    CopyToCustomSettings = 9,
    CustomSettingsSeparator = 10,
};

// The context menu of one file's cell, made anew for each opening. Main thread.
class ThumbnailItemMenu : public QMenu {
public:
    ThumbnailItemMenu(ThumbnailItemDelegate& delegate, const std::string& fileID, QWidget* parent);

private:
    void addCommand(ThumbnailMenuTag tag, const char* titleKey, const std::function<void()>& command);
    QMenu& addSubmenu(ThumbnailMenuTag tag, const char* titleKey);
    void fillRatingMenu(QMenu& submenu);

    ThumbnailItemDelegate& m_delegate;
};
