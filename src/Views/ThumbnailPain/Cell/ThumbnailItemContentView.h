#pragma once

#include "Views/ThumbnailPain/Cell/CellAppearance.h"

#include <QWidget>

class QLabel;
class RatingButtons;
class ThumbnailContentDelegate;
class ThumbnailImageView;
class ThumbnailImageViewDelegate;

// Everything that a cell shows. It reads the file's record when it is updated, never while it paints.
// Main thread.
class ThumbnailItemContentView : public QWidget {
public:
    ThumbnailItemContentView(ThumbnailContentDelegate& delegate, ThumbnailImageViewDelegate& imageDelegate,
                             QWidget* parent);

    // Takes effect with the next update.
    void setFileID(const std::string& fileID) { m_fileID = fileID; }
    // Changes nothing when the file has no record.
    void updateItem();

    bool isSelected() const { return m_isSelected; }
    // Shows the record's rating too.
    void setSelectedThumbnailColor(bool isSelected);
    bool isActive() const { return m_isActive; }
    void setActiveBorderHide(bool hidden);
    bool isLinkRightBorderHidden() const { return m_isLinkRightBorderHidden; }
    void setLinkRightBorderHidden(bool hidden);
    void hideWarningIcon();
    // Whether the name leaves the TIFF mark no room.
    bool isTIFFIconHidden() const;

    const CellAppearance& appearance() const { return m_appearance; }
    ThumbnailImageView* thumbnailImageView() const { return m_thumbnailImageView; }
    RatingButtons* ratingButtons() const { return m_ratingButtons; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setAppearance(CellAppearance appearance);
    void updateNameColor();
    void onClickStar(int stars);

    ThumbnailContentDelegate& m_delegate;
    ThumbnailImageView* m_thumbnailImageView;
    QLabel* m_thumbnailFileNameTextField;
    QLabel* m_thumbnailPixelShiftCount;
    RatingButtons* m_ratingButtons;

    std::string m_fileID;
    CellAppearance m_appearance;
    bool m_isSelected = false;
    bool m_isActive = false;
    bool m_isLinkRightBorderHidden = true;
    // The first star toggles: while this is set, a click on it takes the rating away.
    bool m_isFirstStarOn = false;
};
