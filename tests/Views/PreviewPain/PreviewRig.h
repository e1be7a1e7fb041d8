#pragma once

#include "QLN/QLNImageInfo.h"
#include "Views/PreviewPain/Geometry/PreviewCanvas.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/SilentPreviewPainViewDelegate.h"
#include "Views/PreviewPain/Toolbar/ToolbarView.h"
#include "support/TestPictures.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>

// A pane of 800 by 600 under its toolbar, wired together as the main window wires them.
class PreviewRig : public testing::Test, public SilentPreviewPainViewDelegate, public QLNToolbarViewDelegate {
protected:
    struct File {
        std::string id;
        std::string path;
        Ref<QLNImageInfo> image;
    };

    void SetUp() override;
    void TearDown() override;

    // Writes and registers a file; the name's extension gives its type.
    File addFile(const std::string& name, const std::string& bytes);
    File addJpeg(const std::string& name, const Testing::Picture& picture);
    // Puts the file into the area's slot and into the area.
    void show(const File& file, int index = 0);
    File showJpeg(const Testing::Picture& picture = {.width = 1200, .height = 800});

    PreviewView& area() const { return *pane->getActivePreview(); }
    PreviewView& area(int index) const { return *pane->getPreviewAtIndex(index); }
    QWidget& view(int index = 0) const;
    QImage screenshot(int index = 0);
    // In the widget.
    QRectF frameOnScreen() const;
    QRectF pictureOnScreen(int index = 0) const;

    void hover(QPointF position, int index = 0);
    void press(QPointF position, int index = 0);
    void dragTo(QPointF position, int index = 0);
    void release(QPointF position, int index = 0);
    void drag(QPointF from, QPointF to);
    void doubleClick(QPointF position, int index = 0);
    void pressKey(Qt::Key key);
    void click(const char* toolbarButton);
    void type(const char* toolbarField, const QString& text);
    // By the slider, so within its reach of the quarter turn that it stands at.
    void slideTo(double angle);
    // By the field, and committed at once.
    void turnTo(double angle);
    void setRatio(std::int64_t width, std::int64_t height);

    void didSelectPreviewPainSplitMode(SplitMode mode) override;
    void didSelectPreviewActionMode(ActionMode mode) override;
    void onViewScale(int zoomID) override;
    void didChangePreviewPainCropMode() override;
    void onCropStyle(int style) override;
    void onRotate90() override;
    void didChangePreviewPainRotateArbitaryMode() override;
    void delegateToolbarViewStartRotate(double angle) override;
    void delegateToolbarViewStartRotateForSlider(double angle, bool updatePrev) override;
    void delegateToolbarViewDidChangedRotateValue() override { pane->didChangedRotateValue(); }
    void delegateToolbarViewUpdateCropRatioValue() override { area().updateCropFrame(); }

    void delegatePreviewPainMouseDragged(QSizeF cropSize) override;
    void delegatePreviewPainMouseUp(DragEnd end) override;
    void delegatePreviewPainWillConfirmCrop() override { toolbar->commitPendingChanges(); }
    void delegatePreviewPainConfirmCropArea(const CropSelection& crop) override;
    void delegatePreviewPainAbortCropMode() override { didChangePreviewPainCropMode(); }
    void delegatePreviewPainCancelCropMode() override { toolbar->setRotateValue(0); }
    void delegatePreviewPainAbortAngleAdjust() override { didChangePreviewPainRotateArbitaryMode(); }
    void delegatePreviewPainMouseMove(QPointF point) override { pointerPixel = point; }

    std::string folder;
    std::unique_ptr<QWidget> window;
    ToolbarView* toolbar = nullptr;
    PreviewPainView* pane = nullptr;
    std::vector<CropSelection> confirmed;
    QPointF pointerPixel;

private:
    void sendMouse(QEvent::Type type, QPointF position, Qt::MouseButtons held, int index);
};

// Whether the colour is that one, give or take what JPEG does to it.
testing::AssertionResult isColor(QRgb actual, QRgb expected, int tolerance = 12);
testing::AssertionResult isNear(const QRectF& actual, const QRectF& expected, double tolerance = 1e-6);
