#pragma once

#include "Platform/Dispatch.h"
#include "Views/ThumbnailPain/Cell/ThumbnailContentDelegate.h"
#include "Views/ThumbnailPain/Loading/ThumbnailImageViewDelegate.h"
#include "Views/ThumbnailPain/Strip/ItemCell.h"

#include <optional>
#include <string>

class ThumbnailImageView;
class ThumbnailItemContentView;
class ThumbnailItemDelegate;

// One square of the strip, which is reused for other files as they scroll by. It reports clicks, menu
// commands and ratings to its delegate and lets its file be dragged out. Main thread, unless noted.
class ThumbnailItem : public ItemCell, private ThumbnailContentDelegate, private ThumbnailImageViewDelegate {
public:
    ThumbnailItem(ThumbnailItemDelegate& delegate, QWidget* parent);

    const std::string& fileID() const { return m_fileID; }
    // Shows the file's name, marks and state. The picture stays until the image view is told otherwise.
    void setFileID(const std::string& fileID);

    // Redraws from the file's record. The second may be called on any thread.
    void updateItem();
    void updateItemState();

    bool isSelected() const;
    // The first reports the change to the delegate; the second only shows it.
    void setSelected(bool selected);
    void updateSelected(bool selected);
    bool isActive() const;
    void setActive(bool active);
    void setKdwLinkRightBorderHidden(bool hidden);

    ThumbnailItemContentView* thumbnailContentView() const { return m_thumbnailContentView; }
    ThumbnailImageView* thumbnailImageView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isSpare() const { return ItemTag() < 0; }
    void mouseUp(Qt::KeyboardModifiers modifiers);

    bool canReadData() override;
    void setThumbnailImage(const QImage& image) override;
    void delegateThumbnailContentSetRating(const std::string& fileID, std::int64_t rating) override;
    bool delegateThumbnailContentIsExistParent(const std::string& fileID) override;

    ThumbnailItemDelegate& m_delegate;
    ThumbnailItemContentView* m_thumbnailContentView;
    std::string m_fileID;
    std::optional<QPoint> m_pressPosition;
    Platform::Lifetime m_lifetime;
};
