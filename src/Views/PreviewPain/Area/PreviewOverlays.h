#pragma once

#include "Views/PreviewPain/PreviewCodes.h"

#include <cstdint>
#include <functional>

class PictureOverlay;
class QAbstractButton;
class QLabel;
class QLNFileInfo;
class QString;
class QWidget;
class RatingBackgroundView;

// Makes, fills and places what lies over an area's picture. The widgets belong to the view. Main thread.
class PreviewOverlays {
public:
    PreviewOverlays(QWidget& view, std::function<void(std::int64_t rating)> didClickStar);

    // The name, the multi-shot marks and the stars of that file; null for none.
    void showFile(const QLNFileInfo* record);
    // The shadow is the label's. A multi-shot file has its mark before the name.
    void setFileNameTextWithShadow(const QString& name, bool isMultiRaw);
    void setPixelShiftFrameCount(std::int64_t frame, std::int64_t total);
    void setInformationHidden(bool hidden);
    void setErrorVisible(bool visible);
    void setRating(std::int64_t rating);
    void setRatingVisible(bool visible);

    void showPlace(SplitMode mode, int index);
    void setActiveBarVisible(bool visible);
    void setActiveBorderVisible(bool visible);

    QWidget* indicatorView() const { return m_indicatorView; }
    QAbstractButton* btnUpdatePreview() const { return m_btnUpdatePreview; }
    QWidget* ratingBar() const;

    void centerActiveBar();
    void layOut();

private:
    QWidget& m_view;
    PictureOverlay* m_imgError;
    PictureOverlay* m_multiRawIconImage;
    QLabel* m_txtFileName;
    QLabel* m_lblPixelShiftFrameCount;
    QLabel* m_beforeIconImage;
    QLabel* m_afterIconImage;
    PictureOverlay* m_areaNumberIconImage;
    RatingBackgroundView* m_viewRatingBG;
    QAbstractButton* m_btnUpdatePreview;
    QWidget* m_indicatorView;
    QWidget* m_activeBar;
    QWidget* m_activeBorder;
};
