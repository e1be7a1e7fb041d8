#pragma once

#include <QWidget>

#include <string>

class QLabel;
class ThumbnailSelectedPathImageView;

// A folder's icon and its path, which loses its middle where it does not fit. Main thread.
class ThumbnailSelectedPathView : public QWidget {
public:
    explicit ThumbnailSelectedPathView(QWidget* parent = nullptr);

    const std::string& folderPath() const;
    // Sets the text and the icon as well.
    void setFolderPath(const std::string& path);

    ThumbnailSelectedPathImageView* imgFolderIcon() const { return m_imgFolderIcon; }
    QLabel* txtSelectedPath() const { return m_txtSelectedPath; }

private:
    ThumbnailSelectedPathImageView* m_imgFolderIcon;
    QLabel* m_txtSelectedPath;
};
