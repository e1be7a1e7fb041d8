#pragma once

#include "Views/PreviewPain/PreviewCodes.h"
#include "Views/PreviewPain/PreviewPainViewDelegate.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/PreviewPain/PreviewViewDelegate.h"

#include <QWidget>

#include <memory>
#include <vector>

class QVariantAnimation;

// Holds one, two or four preview areas, lays them out by the split mode, and keeps the image store's slots
// in the order of the areas. It has no areas until the first setSplitMode(). Main thread.
class PreviewPainView : public QWidget, private PreviewViewDelegate {
public:
    explicit PreviewPainView(QWidget* parent = nullptr);
    ~PreviewPainView() override;

    void setDelegate(PreviewPainViewDelegate* delegate) { m_delegate = delegate; }
    void setViewColor();
    bool isAnimation() const { return m_isAnimation; }
    void setIsAnimation(bool animates) { m_isAnimation = animates; }

    SplitMode splitMode() const { return m_splitMode; }
    void setSplitMode(SplitMode mode);

    // Each may be null. An area lives until a split change drops it.
    PreviewView* getActivePreview() const;
    PreviewView* getFocusPreview() const;
    PreviewView* getPreviewAtIndex(int index) const;

    // When no area has the mark, the getters give it to area 0.
    int activePreviewIndex();
    void setActivePreviewIndex(int index);
    int focusPreviewIndex();
    void setFocusPreviewIndex(int index);

    int scaleMode() const;
    void setScaleValue(int zoomID);
    void setStepScale(ZoomStep step);

    // A plain mode goes to every area. A crop mode goes to the active area alone, if that canCrop().
    void setActionMode(ActionMode mode);

    void setImageDataAtIndex(const Ref<QLNImageInfo>& image, int index, const std::string& fileID);
    void setThumbnailImageDataAtIndex(const Ref<QLNImageInfo>& image, int index, const std::string& fileID);
    void clearAllPreviewImage();
    void changeInformationDisplay(bool hidden);

    void setRotate(double angle);
    void didChangedRotateValue();

private:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void delegatePreviewViewSelected(int index) override;
    void delegatePreviewViewChangeScaleValue(PreviewView& area, int scaleValue) override;
    void delegatePreviewViewScrolled(PreviewView& area) override;
    void delegatePreviewViewEscapeRotation() override { m_isEscapeRotate = true; }
    PreviewPainViewDelegate& painViewDelegate() override;

    PreviewView* areaForImage(int index) const;
    PreviewView* partnerOf(const PreviewView& area) const;
    void getActivePreviewWithSplitMode();
    void purgePreviewOther();
    void beginComparison();
    QRect frameOfArea(int index) const;
    void layOutAreas();
    void animateAreas();
    void syncScroll(const PreviewView& source, PreviewView& destination);
    void setNotSyncScaleView(PreviewView& area, int zoomID);

    PreviewPainViewDelegate* m_delegate = nullptr;
    std::vector<std::unique_ptr<PreviewView>> m_previewViewList;
    SplitMode m_splitMode = SplitMode::None;
    ActionMode m_plainActionMode = ActionMode::Hand;
    QVariantAnimation* m_splitAnimation = nullptr;
    std::vector<QRect> m_framesBeforeAnimation;
    bool m_isAnimation = false;
    bool m_isEscapeRotate = false;
    bool m_isSynchronizing = false;
};
