/*
 * Builds a window holding a toolbar and a preview pane and acts as the delegate of both, so a
 * test's input takes the route from control to callback to view. Toolbar callbacks change the pane
 * or its active area, and pane callbacks write the resulting mode or angle back to the toolbar.
 * SetUp has to run first, because the helpers dereference toolbar and pane. Mouse helpers send
 * events straight to an area's content view in that widget's coordinates. The two free functions
 * at the end compare colours and rectangles and explain a mismatch in the assertion message.
 */
#include "PreviewRig.h"

#include "Common/AppShell.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Area/WidgetSpace.h"
#include "Views/PreviewPain/Geometry/TurnAngles.h"
#include "Views/PreviewPain/PreviewSettings.h"
#include "support/Sandbox.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using Testing::child;

namespace {

constexpr int kToolbarHeight = 72;

} // namespace

void PreviewRig::SetUp()
{
    ASSERT_EQ(MainController::GetInstance()->Init(), 0);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    // The settings are global, so values left by an earlier test would otherwise carry over into
    // this one.
    PreviewSettings::config() = {};
    folder = Testing::makeFolder();

    window = std::make_unique<QWidget>();
    window->resize(1400, 1000);
    // The window is the Qt parent of toolbar and pane and deletes them. The raw pointers therefore
    // dangle once the window is reset.
    toolbar = new ToolbarView(window.get());
    toolbar->setGeometry(0, 0, 800, kToolbarHeight);
    toolbar->setDelegate(this);
    toolbar->setViewColor();
    pane = new PreviewPainView(window.get());
    pane->setGeometry(0, kToolbarHeight, 800, 600);
    pane->setDelegate(this);
    pane->setViewColor();
    // The menus look at the pane whenever an area changes its mode.
    AppShell::shared().setHooks({.updateMenuState = [this] { pane->activePreviewIndex(); }});
    // Going through the delegate methods sets pane and toolbar together, so the two agree from the
    // start.
    didSelectPreviewPainSplitMode(SplitMode::Single);
    didSelectPreviewActionMode(ActionMode::Hand);
    window->show();
    // A field takes the keyboard focus only in an active window, and type() relies on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void PreviewRig::TearDown()
{
    // The hook captures this and uses pane, so it has to go before the window deletes the pane.
    AppShell::shared().setHooks({});
    window.reset();
    MainController::GetInstance()->End();
}

PreviewRig::File PreviewRig::addFile(const std::string& name, const std::string& bytes)
{
    // The id derives from the name: "IMG.JPG" gives "IMG.JPG_id". A second file of the same name
    // in one test would share both id and path.
    const File file{name + "_id", folder + "/" + name, MakeRef<QLNImageInfo>()};
    Testing::writeFile(file.path, bytes);
    file.image->SetData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true);

    const auto record = MakeRef<QLNFileInfo>(file.id, folder, name);
    record->m_fileType = GetImageTypeFromExtension(name);
    MainController::GetInstance()->m_fileController->AddFileInfo(record);
    return file;
}

PreviewRig::File PreviewRig::addJpeg(const std::string& name, const Testing::Picture& picture)
{
    return addFile(name, Testing::jpegBytes(picture));
}

void PreviewRig::show(const File& file, int index)
{
    // The controller's slot and the pane's area take the same index and the same image object, so
    // the two must be filled together.
    MainController::GetInstance()->m_imageController->SetImageInfo(index, file.image);
    pane->setImageDataAtIndex(file.image, index, file.id);
}

PreviewRig::File PreviewRig::showJpeg(const Testing::Picture& picture)
{
    const File file = addJpeg("IMG.JPG", picture);
    show(file);
    return file;
}

QWidget& PreviewRig::view(int index) const
{
    return area(index).contentView();
}

QImage PreviewRig::screenshot(int index)
{
    // A timeout is recorded as a failure but does not end the test, and whatever the view then
    // shows is still returned.
    EXPECT_TRUE(Testing::waitUntil([&] { return area(index).isImageSharp(); }));
    return view(index).grab().toImage();
}

QRectF PreviewRig::frameOnScreen() const
{
    return toWidget(area().canvas(), area().canvas().convertScreenScaleFrame());
}

QRectF PreviewRig::pictureOnScreen(int index) const
{
    return toWidget(area(index).canvas(), area(index).canvas().placement().bounds());
}

void PreviewRig::sendMouse(QEvent::Type type, QPointF position, Qt::MouseButtons held, int index)
{
    // Qt gives a move no causing button. The buttons that are down during it travel separately, in
    // held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, view(index).mapToGlobal(position), button, held, {});
    // sendEvent delivers at once, so the view's handlers have run when this returns and a test can
    // check the result on its next line.
    QApplication::sendEvent(&view(index), &event);
}

void PreviewRig::hover(QPointF position, int index)
{
    sendMouse(QEvent::MouseMove, position, Qt::NoButton, index);
}

void PreviewRig::press(QPointF position, int index)
{
    sendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton, index);
}

void PreviewRig::dragTo(QPointF position, int index)
{
    sendMouse(QEvent::MouseMove, position, Qt::LeftButton, index);
}

void PreviewRig::release(QPointF position, int index)
{
    // At a release the button is already up, so held is empty although the left button causes the
    // event.
    sendMouse(QEvent::MouseButtonRelease, position, Qt::NoButton, index);
}

void PreviewRig::drag(QPointF from, QPointF to)
{
    // The index is read once, so the whole gesture stays with one area even if the press makes
    // another area active.
    const int index = area().previewIndex();
    press(from, index);
    // The stop halfway gives the view two moves: a drag from (10, 10) to (110, 50) passes (60,
    // 30).
    dragTo((from + to) / 2, index);
    dragTo(to, index);
    release(to, index);
}

void PreviewRig::doubleClick(QPointF position, int index)
{
    press(position, index);
    release(position, index);
    // Qt replaces the second press of a double click by its own event type, and a release still
    // follows it.
    sendMouse(QEvent::MouseButtonDblClick, position, Qt::LeftButton, index);
    release(position, index);
}

void PreviewRig::pressKey(Qt::Key key)
{
    // Sent to the window's handle, the key passes through Qt's normal delivery instead of going to
    // a chosen widget.
    QTest::keyClick(window->windowHandle(), key);
    Testing::flushMainQueue();
}

void PreviewRig::click(const char* toolbarButton)
{
    child<QAbstractButton>(*toolbar, toolbarButton).click();
}

void PreviewRig::type(const char* toolbarField, const QString& text)
{
    auto& field = child<QLineEdit>(*toolbar, toolbarField);
    field.setFocus();
    // With the old text selected, the first character typed replaces it.
    field.selectAll();
    QTest::keyClicks(&field, text);
}

void PreviewRig::slideTo(double angle)
{
    // The slider counts steps, not degrees. QSlider clamps a value beyond its range and emits no
    // change signal when the value stays the same.
    child<QSlider>(*toolbar, "AngleSlider").setValue(qRound(angle * AngleSlider::kStepsPerDegree));
}

void PreviewRig::turnTo(double angle)
{
    type("AngleValueTxt", QString::number(angle));
    toolbar->commitPendingChanges();
}

void PreviewRig::setRatio(std::int64_t width, std::int64_t height)
{
    PreviewSettings::config().CropRatioWidth = width;
    PreviewSettings::config().CropRatioHeight = height;
    // Comes last because it updates the crop frame, which should find the new ratio already
    // stored.
    onCropStyle(1);
}

void PreviewRig::didSelectPreviewPainSplitMode(SplitMode mode)
{
    pane->setSplitMode(mode);
    toolbar->setPreviewSplitMode(mode);
}

void PreviewRig::didSelectPreviewActionMode(ActionMode mode)
{
    pane->setActionMode(mode);
    // The mode is read back from the area, so the toolbar shows what the area is in rather than
    // what was asked for.
    toolbar->setPreviewActionMode(area().actionMode());
}

void PreviewRig::onViewScale(int zoomID)
{
    pane->setScaleValue(zoomID);
    toolbar->setScaleValue(zoomID);
}

void PreviewRig::didChangePreviewPainCropMode()
{
    // Zoom and angle are reset before the mode is switched, both on entering and on leaving a
    // crop.
    onViewScale(kZoomFit);
    pane->setRotate(0);
    toolbar->setRotateValue(0);
    didSelectPreviewActionMode(isCropMode(area().actionMode()) ? ActionMode::Hand : ActionMode::Crop);
}

void PreviewRig::onCropStyle(int style)
{
    toolbar->setCropStyle(style);
    PreviewSettings::config().CropStyle = style;
    area().updateCropFrame();
}

void PreviewRig::onRotate90()
{
    // Added to the area's present angle, so repeated calls go on turning. The sum is wrapped
    // before toolbar and area receive it.
    const double angle = wrapAngle(area().dAngle() + 90);
    toolbar->setRotateValue(angle);
    area().setIsRotCompleteWait(true);
    area().setIsRotate90(true);
    area().setRotate(angle, false, false);
    toolbar->setTimerRotateCompleted();
}

void PreviewRig::didChangePreviewPainRotateArbitaryMode()
{
    // Works as a toggle: an area already adjusting its angle returns to its previous mode, and
    // others go to Straighten.
    const ActionMode mode = area().isAngleAdjustMode() ? area().prevActionMode() : ActionMode::Straighten;
    area().setIsRotateArbitaryOff(mode == ActionMode::Crop);
    didSelectPreviewActionMode(mode);
}

void PreviewRig::delegateToolbarViewStartRotate(double angle)
{
    pane->setRotate(angle);
    area().setIsRotCompleteWait(true);
}

void PreviewRig::delegateToolbarViewStartRotateForSlider(double angle, bool updatePrev)
{
    area().setRotate(angle, true, true, updatePrev);
    area().setIsRotCompleteWait(true);
}

void PreviewRig::delegatePreviewPainMouseDragged(QSizeF)
{
    toolbar->setPreviewActionMode(area().actionMode());
    toolbar->setRotateValue(area().dAngle());
}

void PreviewRig::delegatePreviewPainMouseUp(DragEnd)
{
    if (area().actionMode() == ActionMode::StraightenDrawing) {
        // The previous mode is replaced too. Otherwise leaving the angle adjustment later would
        // return to the mode from before the line was drawn.
        area().setPrevActionMode(ActionMode::CropFramed);
        pane->setActionMode(ActionMode::CropFramed);
    }
    toolbar->setPreviewActionMode(area().actionMode());
    if (area().isChangedAngle()) {
        toolbar->setRotateValue(area().dAngle());
        toolbar->setTimerRotateCompleted();
        // Clearing the flag makes one turn count once; a later mouse up without a turn does not
        // start the timer again.
        area().setIsChangedAngle(false);
        area().setIsRotCompleteWait(true);
    }
}

void PreviewRig::delegatePreviewPainConfirmCropArea(const CropSelection& crop)
{
    confirmed.push_back(crop);
    area().setIsCropConfirming(false);
}

testing::AssertionResult isColor(QRgb actual, QRgb expected, int tolerance)
{
    // The channel that differs most decides, and alpha is ignored: (250, 10, 0) against (255, 0,
    // 0) differs by 10 and passes at the default 12.
    const int difference =
        std::max({std::abs(qRed(actual) - qRed(expected)), std::abs(qGreen(actual) - qGreen(expected)),
                  std::abs(qBlue(actual) - qBlue(expected))});
    if (difference <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << qPrintable(QColor(actual).name()) << " is not " << qPrintable(QColor(expected).name());
}

testing::AssertionResult isNear(const QRectF& actual, const QRectF& expected, double tolerance)
{
    // Position and size are compared, not the right and bottom edges, so a shift of 0.5 counts as
    // 0.5 and not twice.
    const double difference = std::max(
        {std::abs(actual.x() - expected.x()), std::abs(actual.y() - expected.y()),
         std::abs(actual.width() - expected.width()), std::abs(actual.height() - expected.height())});
    if (difference <= tolerance)
        return testing::AssertionSuccess();
    QString message;
    // The temporary QDebug is gone at the end of this statement, so the text is complete when the
    // next line reads it.
    QDebug(&message) << actual << "is not" << expected;
    return testing::AssertionFailure() << qPrintable(message);
}
