#pragma once

#include <QWidget>

#include <string>

// A folder's icon. Dragging it hands the folder's path to another application, as text. Main thread.
class ThumbnailSelectedPathImageView : public QWidget {
public:
    explicit ThumbnailSelectedPathImageView(QWidget* parent = nullptr);

    const std::string& folderPath() const { return m_folderPath; }
    void setFolderPath(const std::string& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void dragOperation();

    std::string m_folderPath;
};
