#pragma once

#include "Platform/Dispatch.h"
#include "QLN/Common/Ref.h"
#include "Views/PreviewPain/Area/PreviewViewContentViewDelegate.h"
#include "Views/PreviewPain/CropSelection.h"
#include "Views/PreviewPain/PreviewCodes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CropTool;
class PreviewCanvas;
class PreviewOverlays;
class PreviewPainViewDelegate;
class PreviewImage;
class PreviewPicture;
class PreviewViewContentView;
class PreviewViewDelegate;
class QAbstractButton;
class QLNImageInfo;
class QWidget;

// One area of the preview pane: the facade over its geometry (PreviewCanvas), its pixels (PreviewPicture),
// its overlays and its crop tool. Main thread, except where a method says otherwise.
class PreviewView : private PreviewViewContentViewDelegate {
public:
    PreviewView(PreviewViewDelegate& delegate, QWidget* parent);
    ~PreviewView() override;

    // The picture. Its size and layout are known on return; the pixels follow from the background.
    // From another thread the full form waits for the main thread and the thumbnail form does not.
    void setImageData(const Ref<QLNImageInfo>& image, const std::string& fileID);
    void setThumbnailImageData(const Ref<QLNImageInfo>& image, const std::string& fileID);
    void clearImageData();
    void setImageViewSlideDirection(SlideDirection direction, const std::string& fileID);
    // In pixels, upright; 0 by 0 without a picture.
    QSize imageSize() const;
    // False while the pixels for the present zoom are still being decoded.
    bool isImageSharp() const;
    // Pixels of the screen for each pixel of the picture of that file, if this area showed it now.
    double scaleToShow(const PreviewImage& picture, const QLNImageInfo& image,
                       const std::string& fileID) const;

    // Any thread.
    bool isShowEnableImage() const { return m_isShowEnableImage; }
    std::string currentfileID() const;
    void setCurrentfileID(const std::string& fileID);

    // The place in the pane. The two setters of the marks may be called from any thread.
    void setPreviewSplitModeWithIndex(SplitMode mode, int index);
    int previewIndex() const { return m_previewIndex; }
    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    bool isFocus() const;
    void setFocus(bool focus);

    // Zoom and scroll.
    int currentScaleValue() const;
    // Both keep the middle of the visible part and return the new scale over the old, 1 when there was
    // none or nothing changed. Neither tells the delegate.
    double setScaleValue(int zoomID);
    double setStepScaleValue(ZoomStep step);
    // One step that the delegate is told of.
    void setStepScale(ZoomStep step);
    void backupScrollPosition();
    void restoreScrollPosition();
    void scrollTo(Plane::Point origin);
    void fireMouseMoveEvent();

    // Overlays.
    void setRatingState(std::int64_t rating, std::int64_t kvRating);
    void setDisplayInformationHidden(bool hidden);
    // The busy indicator spins while it shows.
    void setIndicatorHidden(bool hidden);
    QWidget* indicatorView() const;
    QAbstractButton* btnUpdatePreview() const;
    // The stars of the shown file.
    QWidget* ratingBar() const;

    // Modes.
    ActionMode actionMode() const;
    void setActionMode(ActionMode mode);
    ActionMode prevActionMode() const;
    void setPrevActionMode(ActionMode mode);
    bool isAngleAdjustMode() const;
    bool isDragging() const;

    // Crop and rotation. Outside the crop modes the commands do nothing and the angle is 0.
    // Only a JPEG file whose picture shows can be cropped.
    bool canCrop() const;
    QRectF getCropArea() const;
    CropSelection cropSelection() const;
    void updateCropFrame();
    double dAngle() const;
    void setRotate(double angle, bool mask = true, bool grid = true, bool updatePrev = true);
    void didChangedRotateValue();
    void updateRotAngle();
    bool isChangedAngle() const;
    void setIsChangedAngle(bool changed);
    bool isRotate90() const;
    void setIsRotate90(bool rotate90);
    bool isRotCompleteWait() const;
    void setIsRotCompleteWait(bool wait);
    void setIsRotateArbitaryOff(bool off);
    bool isCropConfirming() const;
    void setIsCropConfirming(bool confirming);

    const PreviewCanvas& canvas() const { return *m_canvas; }
    PreviewViewContentView& contentView() const { return *m_contentView; }
    PreviewViewDelegate& delegate() const { return m_delegate; }

private:
    enum class Form { Thumbnail, Full };

    void delegatePreviewViewContentViewMouseDown(Plane::Point position, int clickCount) override;
    void delegatePreviewViewContentViewMouseUp(Plane::Point position, bool isInside) override;
    void delegatePreviewViewContentViewMouseMoved() override;
    void delegatePreviewViewContentViewMouseDragged(Plane::Point position, Plane::Point travel) override;
    void delegatePreviewViewContentViewScroll(Plane::Point origin) override { scrollTo(origin); }
    void delegatePreviewViewContentViewContextMenu(QPoint screenPosition) override;
    void delegatePreviewViewContentViewLayout(Plane::Size size) override;
    void delegatePreviewViewContentViewPaint(QPainter& painter) override;
    void delegatePreviewViewContentSetMouseCursor(Plane::Point position) override;
    bool delegatePreviewViewContentContainsImageArea(Plane::Point documentPoint) const override;

    void display(const Ref<QLNImageInfo>& image, const std::string& fileID, Form form);
    void showDecodeError();
    void adoptPicture(bool isSameFile);
    void updateCanvasImage();
    void updateRatingVisibility();
    // The zooms of the mouse: each brings what lay under the pointer to the middle, as far as the scroll
    // allows, and tells the delegate.
    void scaleZoomInWithCenter(Plane::Point position);
    void scaleZoomOutWithCenter(Plane::Point position);
    void scaleDoubleClickScaleValueWithCenter(int zoomID, Plane::Point position);
    void zoomAboutPoint(Plane::Point position, const std::function<double()>& zoom);
    void didChangeGeometry();
    void onClickStar(std::int64_t rating);
    void onPushUpdatePreview();

    PreviewViewDelegate& m_delegate;
    std::unique_ptr<PreviewCanvas> m_canvas;
    std::unique_ptr<PreviewViewContentView> m_contentView;
    std::unique_ptr<PreviewPicture> m_picture;
    std::unique_ptr<PreviewOverlays> m_overlays;
    std::unique_ptr<CropTool> m_cropTool;

    mutable std::mutex m_fileIDMutex;
    std::string m_currentfileID;
    std::string m_slideTargetFileID;
    SlideDirection m_slideDirection = SlideDirection::None;
    SplitMode m_splitMode = SplitMode::Single;
    int m_previewIndex = 0;
    bool m_isActive = false;
    std::atomic<bool> m_isShowEnableImage = false;
    bool m_isEmbeddedJpeg = false;
    bool m_hasRating = false;
    // Until the full picture has been painted sharp once; the log line tells a watcher outside.
    bool m_isSharpPaintAwaited = false;
    Plane::Point m_reportedScrollOrigin;
    Platform::Lifetime m_lifetime;
};
