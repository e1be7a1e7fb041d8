/*
 * Runs a preview pane with real pictures and mouse events and checks what ends up on screen,
 * mainly through pixel colours, widget geometry and recorded callbacks. The fixture builds on
 * PreviewRig, whose helpers make files, show them, take screenshots and drive the mouse, and it
 * keeps the pane's delegate calls as ratings, a deleted id and a count of finished animations.
 * Decoding and single clicks can finish later than the call that starts them, so tests wait or
 * drain before they compare. Many coordinates assume an area of 800 by 600, centred on (400, 300).
 */
#include "PreviewRig.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QColorSpace>
#include <QContextMenuEvent>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

using namespace Testing;

namespace {

// Tests write to this record and then show the file, so that the area picks up the change.
Ref<QLNFileInfo> recordOf(const std::string& fileID)
{
    return MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
}

class Area : public PreviewRig {
protected:
    // Both overloads feed one list, so a test sees the order of the ratings whichever way they
    // came.
    void delegatePreviewPainSetRating(const std::string&, std::int64_t rating) override
    {
        ratings.push_back(rating);
    }
    void delegatePreviewPainSetRating(std::int64_t rating) override { ratings.push_back(rating); }
    // The id is taken during the call, while the area that the command came from is still the
    // active one.
    void delegatePreviewPainDeleteImage() override { deleted = area().currentfileID(); }
    void delegatePreviewPainFinishScreenAnimation() override { ++finishedAnimations; }

    // isVisible is also false when a parent is hidden, so an overlay counts only if its whole
    // chain of parents is shown.
    bool shows(const char* overlay, int index = 0) { return child(view(index), overlay).isVisible(); }

    // sendEvent returns after the area has handled the event, so null means that it opened no
    // menu.
    QMenu* openMenu(int index)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {50, 50}, {50, 50});
        QApplication::sendEvent(&view(index), &event);
        return visibleWindow<QMenu>();
    }

    // Items are found by their tag, not by their text. Throwing makes googletest fail the test
    // instead of going on without the item.
    static QAction& item(QMenu& menu, PreviewMenuTag tag)
    {
        for (QAction* action : menu.actions()) {
            if (action->data() == static_cast<int>(tag))
                return *action;
        }
        throw std::runtime_error("no such item");
    }

    std::vector<std::int64_t> ratings;
    std::string deleted;
    int finishedAnimations = 0;
};

TEST_F(Area, ShowsEveryDecodablePictureUprightWithoutHelpFromTheCore)
{
    QBuffer progressive;
    QImageWriter writer(&progressive, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(QImage::fromData(QByteArray::fromStdString(jpegBytes())));

    // Orientation 6 is a quarter turn: 96 by 64 becomes 64 by 96, and the stored bottom left
    // corner comes to the top left. Orientation 3 is a half turn, so the size stays and the bottom
    // right corner comes there.
    const struct {
        const char* name;
        std::string bytes;
        QSize size;
        QRgb topLeft;
    } cases[] = {
        {"turned.jpg", jpegBytes({.orientation = 6}), {64, 96}, kBottomLeftColor},
        {"bare.jpg", jpegBytes({.hasExif = false}), {96, 64}, kTopLeftColor},
        {"upside down.tif", tiffBytes({.orientation = 3}, 16), {96, 64}, kBottomRightColor},
        {"progressive.jpg", progressive.data().toStdString(), {96, 64}, kTopLeftColor},
    };
    for (const auto& [name, bytes, size, topLeft] : cases) {
        show(addFile(name, bytes));
        EXPECT_EQ(area().imageSize(), size) << name;
        // The pixel lies up and left of the centre (400, 300), so it falls in the picture's top
        // left quarter for both shapes.
        EXPECT_TRUE(isColor(screenshot().pixel(300, 200), topLeft)) << name;
    }
}

TEST_F(Area, ConvertsAnEmbeddedProfile)
{
    // The expected colour comes from Qt's own conversion to sRGB. Shown unconverted, the red part
    // would stay near 60 and miss it by far more than the tolerance of 6.
    QImage wide(64, 64, QImage::Format_RGB32);
    wide.fill(qRgb(60, 160, 60));
    wide.setColorSpace(QColorSpace::AdobeRgb);
    QBuffer bytes;
    wide.save(&bytes, "jpeg");
    show(addFile("wide.jpg", bytes.data().toStdString()));
    EXPECT_TRUE(
        isColor(screenshot().pixel(400, 300), wide.convertedToColorSpace(QColorSpace::SRgb).pixel(0, 0), 6));
}

TEST_F(Area, WhatCannotBeDecodedShowsTheErrorPicture)
{
    const std::string jpeg = jpegBytes();
    // The header of this one is sound, so the failure comes from the background.
    std::string withoutTables = jpeg;
    // Each pass turns one quantization table marker, FF DB, into the comment marker FF FE, whose
    // segment a decoder skips. The length stays the same, and the search ends because a changed
    // marker is not found again.
    for (std::size_t at; (at = withoutTables.find("\xFF\xDB")) != std::string::npos;)
        withoutTables[at + 1] = '\xFE';

    const File good = addJpeg("good.jpg", {});
    // The last case has good pixels but an id that the core does not know, and that counts as an
    // error too.
    for (const File& bad :
         {addFile("text.jpg", "no picture"), addFile("short.jpg", jpeg.substr(0, jpeg.size() - 40)),
          addFile("tables.jpg", withoutTables), File{"unknown", "", good.image}}) {
        // The good picture must take the error picture away at once, so that each wait below sees
        // a new failure and not the previous one.
        show(good);
        EXPECT_FALSE(shows("imgError"));
        show(bad);
        ASSERT_TRUE(waitUntil([&] { return shows("imgError"); })) << bad.id;
        EXPECT_FALSE(area().isShowEnableImage() || area().canCrop());
        EXPECT_EQ(area().imageSize(), QSize(0, 0));
    }

    show(good);
    // A known file with an empty image is not an error: the area has no picture to offer, but the
    // error picture stays away.
    show({good.id, "", MakeRef<QLNImageInfo>()});
    EXPECT_FALSE(area().isShowEnableImage() || shows("imgError"));
}

TEST_F(Area, AnEmptyAreaTakesEveryCommand)
{
    // Without a picture there is no scale to step from, so the mode stays at fit.
    pane->setStepScale(ZoomStep::In);
    EXPECT_EQ(pane->scaleMode(), kZoomFit);
    pane->setScaleValue(2);
    pane->setStepScale(ZoomStep::Out);
    area().backupScrollPosition();
    pane->setRotate(30);
    pane->didChangedRotateValue();
    pane->setImageDataAtIndex(addJpeg("a.jpg", {}).image, 3, "a.jpg_id");

    showJpeg();
    area().restoreScrollPosition();
    // The 1200 by 800 picture is 2400 by 1600 at 200 %. Centred, it starts at 400 - 1200 = -800
    // and 300 - 800 = -500. So a zoom chosen while the area was empty applies, while the rotation
    // and the scroll backup leave no trace.
    EXPECT_TRUE(isNear(pictureOnScreen(), {-800, -500, 2400, 1600}));
}

TEST_F(Area, ALatePictureNeverReplacesANewerOne)
{
    // The large picture takes longer to decode than the small one that follows it. The drain below
    // lets it finish, so the colour is read when it could have done its damage.
    show(addJpeg("slow.jpg", {.width = 4000, .height = 3000, .color = 0xFF0000}));
    const File last = addJpeg("last.jpg", {.color = 0x0000FF});
    show(last);
    Platform::drainBackgroundTasks();
    EXPECT_TRUE(isColor(screenshot().pixel(400, 300), 0x0000FF));

    // A new development of the same file leaves no gap.
    show({last.id, "", addJpeg("developed.jpg", {.color = 0x00FF00}).image});
    // grab() does not wait, so it catches the old blue still standing while the new version is on
    // its way; screenshot() then shows the green.
    EXPECT_TRUE(isColor(view().grab().toImage().pixel(400, 300), 0x0000FF));
    EXPECT_TRUE(isColor(screenshot().pixel(400, 300), 0x00FF00));
}

TEST_F(Area, AnArmedSlideRunsOnce)
{
    const File blue = addJpeg("blue.jpg", {.color = 0x0000FF});
    const File red = addJpeg("red.jpg", {.color = 0xFF0000});
    const auto middle = [&] {
        // waitUntil runs the event loop, which would let a slide move on, so it is skipped when
        // the picture is sharp already.
        EXPECT_TRUE(area().isImageSharp() || waitUntil([&] { return area().isImageSharp(); }));
        return view().grab().toImage().pixel(400, 300);
    };

    // With the pixels at hand in another area, the slide starts before the event loop has run.
    pane->setSplitMode(SplitMode::TwoSideBySide);
    // 1604 less the gap of 4 leaves two areas of 800, which keeps (400, 300) in the middle of
    // each.
    pane->resize(1604, 600);
    show(blue, 1);
    screenshot(1);
    show(red);
    middle();
    // The slide is armed for this one file. Red is still in the middle when it starts, and blue,
    // coming from the right, reaches x = 5 only near its end.
    area().setImageViewSlideDirection(SlideDirection::FromRight, blue.id);
    show(blue);
    EXPECT_TRUE(isColor(middle(), 0xFF0000));
    ASSERT_TRUE(waitUntil([&] { return isColor(view().grab().toImage().pixel(5, 300), 0x0000FF); }));

    // Nothing is armed any more, so this time blue is in the middle without a slide.
    show(red);
    middle();
    show(blue);
    EXPECT_TRUE(isColor(middle(), 0x0000FF));
}

// A press on an area without the mark makes it the active one before anything else can come, so that what is
// given next goes to its file; the second press of a double click then finds it active and zooms it.
TEST_F(Area, APressMakesAnotherAreaActiveAtOnceAndADoubleClickZoomsIt)
{
    pane->setSplitMode(SplitMode::TwoSideBySide);
    pane->resize(1604, 600);
    show(addJpeg("left.jpg", {.width = 1500, .height = 1000}));
    show(addJpeg("right.jpg", {.width = 1500, .height = 1000}), 1);
    ASSERT_TRUE(area(0).isActive());

    // The checks stand between press and release, because the press alone has to change the active
    // area.
    press({400, 300}, 1);
    EXPECT_TRUE(area(1).isActive());
    EXPECT_FALSE(area(0).isActive());
    release({400, 300}, 1);

    // Both pictures are larger than their areas, so fit and actual pixels differ, and the two
    // scale values tell which area was zoomed.
    click("zoomInBtn");
    doubleClick({400, 300});
    EXPECT_TRUE(area(0).isActive());
    EXPECT_EQ(area(0).currentScaleValue(), kZoomActualPixels);
    EXPECT_EQ(area(1).currentScaleValue(), kZoomFit);
}

TEST_F(Area, EmbeddedThumbnailAndFullFormCoverTheSameRectangle)
{
    const File full = addFile("A.KDW", jpegBytes({.width = 1500, .height = 1000}));
    // The small picture has the same 3:2 shape, and at 100 % it must be drawn 1500 / 480 = 3.125
    // times its size.
    const File embedded = addJpeg("embedded.jpg", {.width = 480, .height = 320});
    embedded.image->m_fromKdw = true;
    // The record gives the sides the other way round from the pixels; the rectangle must stay
    // wider than high all the same.
    recordOf(full.id)->m_width = 1000;
    recordOf(full.id)->m_height = 1500;
    // Centred at 100 %: 400 - 750 = -350 and 300 - 500 = -200.
    const QRectF expected(-350, -200, 1500, 1000);

    pane->setScaleValue(kZoomActualPixels);
    show(full);
    EXPECT_TRUE(isNear(pictureOnScreen(), expected));
    pane->setThumbnailImageDataAtIndex(full.image, 0, full.id);
    EXPECT_TRUE(isNear(pictureOnScreen(), expected));
    EXPECT_FALSE(shows("viewRatingBG"));
    pane->setImageDataAtIndex(embedded.image, 0, full.id);
    EXPECT_TRUE(isNear(pictureOnScreen(), expected));

    pane->setStepScale(ZoomStep::In);
    pane->setStepScale(ZoomStep::Out);
    pane->setActionMode(ActionMode::Select);
    EXPECT_TRUE(isNear(pictureOnScreen(), expected));
    hover({400, 300});
    // The pointer's pixel is counted in the picture on show, so the centre is (240, 160) and not
    // (750, 500).
    EXPECT_EQ(pointerPixel, QPointF(240, 160));

    // Fit is the smaller of 800 / 1500 = 0.53 and 600 / 1000 = 0.6. Worked out from the thumbnail
    // it would be 800 / 480 = 1.67, and the step would land elsewhere.
    pane->setScaleValue(kZoomFit);
    pane->setStepScale(ZoomStep::In);
    EXPECT_EQ(pane->scaleMode(), 5) << "fit is 53 % of the full picture";
}

TEST_F(Area, AZoomReturnsHowMuchThePictureGrew)
{
    // The result is the new scale divided by the old one, so 1 stands for no change: no picture,
    // the same zoom or the end of the range.
    EXPECT_EQ(area().setStepScaleValue(ZoomStep::In), 1) << "without a picture";
    // Fit is 600 / 2000 = 0.3 here, so going to 100 % returns about 3.33.
    showJpeg({.width = 1500, .height = 2000});
    const double fit = area().canvas().scale();
    ASSERT_GT(fit, 0);

    EXPECT_DOUBLE_EQ(area().setScaleValue(kZoomActualPixels), 1 / fit);
    EXPECT_EQ(area().setScaleValue(kZoomActualPixels), 1) << "the same zoom";
    EXPECT_DOUBLE_EQ(area().canvas().getScale(kZoomFit), fit);
    // Scale values run from large to small: 1 is the largest scale and 2 is three quarters of it,
    // so zooming out raises the number.
    area().setScaleValue(1);
    EXPECT_EQ(area().setStepScaleValue(ZoomStep::In), 1) << "past the largest scale";
    EXPECT_EQ(area().currentScaleValue(), 1);
    EXPECT_DOUBLE_EQ(area().setStepScaleValue(ZoomStep::Out), 3.0 / 4.0);
    EXPECT_EQ(area().currentScaleValue(), 2);
}

TEST_F(Area, ADoubleClickOnALetterBoxedPictureCentresThatPixel)
{
    showJpeg({.width = 1500, .height = 2000});
    click("zoomInBtn");
    // At a scale of 0.3 the picture is 450 wide and spans x from 175 to 625. So 100 is beside it,
    // and the pointer's pixel is (-1, -1).
    hover({100, 300});
    EXPECT_EQ(pointerPixel, QPointF(-1, -1));
    hover({430, 240});
    const QPointF clicked = pointerPixel;
    // 30 points right of the centre are 100 pixels, 750 + 100 = 850. 60 points up are 200 pixels,
    // and since y counts from the bottom, 1000 + 200 = 1200.
    EXPECT_EQ(clicked, QPointF(850, 1200));

    doubleClick({430, 240});
    EXPECT_EQ(pane->scaleMode(), kZoomActualPixels);
    hover({400, 300});
    EXPECT_LT(QLineF(pointerPixel, clicked).length(), 1e-6);

    // A single click waits for a second one.
    click("zoomOutBtn");
    press({400, 300});
    release({400, 300});
    // The release has changed nothing yet; the step of one value comes only when no second click
    // has followed.
    EXPECT_EQ(pane->scaleMode(), kZoomActualPixels);
    ASSERT_TRUE(waitUntil([&] { return pane->scaleMode() != kZoomActualPixels; }));
    EXPECT_EQ(pane->scaleMode(), kZoomActualPixels + 1);
}

TEST_F(Area, HandWheelAndScrollBarsMoveThePictureWithinItsBounds)
{
    showJpeg();
    auto& vertical = child<QScrollBar>(view(), "verticalScroller");
    EXPECT_FALSE(vertical.isVisible());
    pane->setScaleValue(kZoomActualPixels);
    EXPECT_TRUE(vertical.isVisible());

    // At 100 % the 1200 by 800 picture starts at (-200, -100), and the drag adds (30, -40). The
    // scroll bar holds the points hidden above the area, hence 140.
    drag({400, 300}, {430, 260});
    EXPECT_EQ(pictureOnScreen().topLeft(), QPointF(-170, -140));
    EXPECT_EQ(vertical.value(), 140);
    vertical.setValue(100);
    // One wheel notch, 120, moves the picture down by 60 points: from -100, set through the scroll
    // bar, to -40.
    QWheelEvent wheel({400, 300}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view(), &wheel);
    EXPECT_EQ(pictureOnScreen().top(), -40);
    // The drag goes far past the edge, and the picture stops with its corner in the corner of the
    // area.
    drag({10, 10}, {5000, 5000});
    EXPECT_EQ(pictureOnScreen().topLeft(), QPointF(0, 0));
}

TEST_F(Area, NamesItsFileAndMarksAPixelShiftFrame)
{
    // The name holds a tag and a placeholder, and both must appear as written.
    const File file = addFile("<b>%1.KDW", jpegBytes());
    show(file);
    auto& name = child<QLabel>(view(), "txtFileName");
    EXPECT_EQ(name.text(), "<b>%1.KDW");
    const QRect icon = child(view(), "multiRawIconImage").geometry();
    EXPECT_EQ(name.x(), icon.x());

    // The reference points into the record that the file controller keeps, so it outlives the Ref
    // returned by recordOf. The file is shown again below because the area has to read the new
    // values.
    _QDEV_OBJECT_INFO& info = recordOf(file.id)->m_objectInfo;
    info.multiShotKind = QDEV_MULTISHOT_PIXEL_SHIFT;
    info.frameNumber = 3;
    info.frameTotal = 16;
    show(file);
    EXPECT_EQ(name.x(), icon.x() + icon.width() + 8);
    EXPECT_EQ(child<QLabel>(view(), "lblPixelShiftFrameCount").text(), "[3/16]");

    pane->clearAllPreviewImage();
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(shows("viewRatingBG"));
}

TEST_F(Area, TheFileNameCastsASoftShadowDownAndToTheRight)
{
    constexpr int kBright = 0xF0;
    show(addJpeg("SIM_0001.JPG", {.width = 800, .height = 600, .color = 0xF0F0F0}));
    const QRect line = child<QLabel>(view(), "txtFileName").geometry();
    // The picture must lie behind the whole measured frame, or the area's background could be
    // taken for shadow.
    ASSERT_TRUE(pictureOnScreen().contains(line.adjusted(-8, -8, 8, 8)));
    const QImage shot = screenshot();

    // The white text, and where the shadow darkens the picture.
    QRect text;
    QRect shadow;
    int darkest = kBright;
    for (int y = line.top() - 8; y <= line.bottom() + 8; ++y) {
        for (int x = line.left() - 8; x <= line.right() + 8; ++x) {
            // The picture itself is at 240. From 250 up a pixel counts as text, from 234 down as
            // shadow, and values between are too close to the picture to count.
            const int gray = qGray(shot.pixel(x, y));
            if (gray >= 250)
                text |= QRect(x, y, 1, 1);
            if (gray <= kBright - 6)
                shadow |= QRect(x, y, 1, 1);
            darkest = std::min(darkest, gray);
        }
    }
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // Two pixels right and down, and softened beyond that; nothing of it above or before the text.
    EXPECT_GE(shadow.bottom() - text.bottom(), 3);
    EXPECT_GE(shadow.right() - text.right(), 3);
    EXPECT_GE(shadow.top(), text.top());
    EXPECT_GE(shadow.left(), text.left());
    // A sharp shadow of half-black would halve the brightness under it.
    EXPECT_GT(darkest, kBright / 2 + 8);
}

// A preview that is being made holds the rating back, but a conversion refuses it.
TEST_F(Area, StarsRateOnlyWhileIdleOrMakingAPreviewAndALoneStarGoesOut)
{
    showJpeg();
    const auto star = [&](int rating) -> QAbstractButton& {
        return child<QAbstractButton>(view(), "btnRatingStar" + QString::number(rating));
    };
    // The second click on the only lit star sends 0, so clicking 1, 1, 3 is recorded as 1, 0, 3.
    for (const int rating : {1, 1, 3})
        star(rating).click();
    // The click made while rendering comes through once, as 4. The one made during the conversion
    // is dropped and not made up for when the status changes again.
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    star(4).click();
    AppShell::shared().setProcessingStatus(ProcessingStatus::Converting);
    star(5).click();
    AppShell::shared().setProcessingStatus(ProcessingStatus::EndConversion);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    EXPECT_THAT(ratings, testing::ElementsAre(1, 0, 3, 4));
    EXPECT_EQ(star(4).icon().name(), "STAR_ON_P");
    EXPECT_EQ(star(5).icon().name(), "STAR_OFF_P");

    click("cropBtn");
    EXPECT_FALSE(shows("viewRatingBG"));
    click("cropBtn");
    EXPECT_TRUE(shows("viewRatingBG"));
}

TEST_F(Area, StarsGiveWayToTheUpdateButtonOnlyWhileItShows)
{
    showJpeg();
    // The small area brings the stars and the button to the same place. The assertion makes sure
    // of that, since without an overlap the test would pass with nothing having moved.
    view().resize(300, 300);
    const QWidget& stars = child(view(), "viewRatingBG");
    QWidget& button = child(view(), "btnUpdatePreview");
    const QRect atRest = stars.geometry();
    ASSERT_TRUE(atRest.intersects(button.geometry()));

    button.show();
    EXPECT_FALSE(stars.geometry().intersects(button.geometry()));
    button.hide();
    EXPECT_EQ(stars.geometry(), atRest);
}

TEST_F(Area, TheContextMenuActsOnTheClickedArea)
{
    pane->setSplitMode(SplitMode::TwoStacked);
    EXPECT_EQ(openMenu(1), nullptr) << "no file";
    showJpeg();
    const File second = addJpeg("second.jpg", {});
    recordOf(second.id)->m_rating = 4;
    show(second, 1);

    // A refused menu must leave the active area alone as well, so the index is still 0.
    AppShell::shared().setProcessingStatus(ProcessingStatus::Rendering);
    EXPECT_EQ(openMenu(1), nullptr) << "busy";
    EXPECT_EQ(pane->activePreviewIndex(), 0);
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);

    QMenu* menu = openMenu(1);
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->findChildren<QAction*>())
        EXPECT_FALSE(action->text().contains('_')) << qPrintable(action->text());
    // The ratings are listed downwards: entry 1 is four stars, as set in the record, and entry 3
    // is two.
    const QList<QAction*> rates = item(*menu, PreviewMenuTag::Rating).menu()->actions();
    EXPECT_TRUE(rates[1]->isChecked());
    rates[3]->trigger();
    item(*menu, PreviewMenuTag::Delete).trigger();
    EXPECT_THAT(ratings, testing::ElementsAre(2));
    EXPECT_EQ(deleted, second.id);
    // Closed first, so that the next openMenu cannot find this menu instead of its own.
    menu->close();

    // The before area has no menu side by side but has one when stacked, and there its commands go
    // to the after area, which is the active one.
    pane->setSplitMode(SplitMode::BeforeAfterSideBySide);
    EXPECT_EQ(openMenu(kBeforeAreaIndex), nullptr);
    pane->setSplitMode(SplitMode::BeforeAfterStacked);
    EXPECT_NE(openMenu(kBeforeAreaIndex), nullptr);
    EXPECT_EQ(pane->activePreviewIndex(), kAfterAreaIndex);
}

TEST_F(Area, SlotsFollowTheirAreasThroughEverySplitChange)
{
    using enum SplitMode;
    // The active file goes to slot 0 and the next ones follow, wrapping round: from Four, area 3
    // gives D then A, and area 1 gives B then C. A before and after split puts the active file
    // into both slots.
    const struct {
        SplitMode from;
        int active;
        SplitMode to;
        std::string expected; // The file in each of the four slots.
    } cases[] = {
        {Single, 0, BeforeAfterStacked, "AA--"},
        {Single, 0, Four, "A---"},
        {Four, 2, Single, "C---"},
        {Four, 3, TwoSideBySide, "DA--"},
        {Four, 1, TwoSideBySide, "BC--"},
        {TwoStacked, 1, Four, "BA--"},
        {TwoStacked, 1, BeforeAfterSideBySide, "BB--"},
    };
    // The '-' stands for a default File with an empty id and no image, so empty slots go through
    // the same comparisons as filled ones.
    std::map<char, File> files{{'-', {}}};
    for (const char letter : {'A', 'B', 'C', 'D'})
        files[letter] = addJpeg(letter + std::string(".jpg"), {});

    for (const auto& [from, active, to, expected] : cases) {
        SCOPED_TRACE(expected);
        // Going through None drops the files of the previous row, which would otherwise turn up in
        // slots expected to be empty.
        pane->setSplitMode(None);
        pane->setSplitMode(from);
        for (int index = 0; index < previewAreaCount(from); ++index)
            show(files[static_cast<char>('A' + index)], index);
        pane->setActivePreviewIndex(active);
        pane->setSplitMode(to);

        for (int index = 0; index < ImageController::kSlotCount; ++index) {
            const PreviewView* shown = pane->getPreviewAtIndex(index);
            EXPECT_EQ(shown != nullptr, index < previewAreaCount(to));
            EXPECT_EQ(shown ? shown->currentfileID() : "", files[expected[index]].id);
            // The stars are the first area's alone, whichever area is active.
            EXPECT_EQ(shown && shows("viewRatingBG", index), index == 0) << index;
            EXPECT_TRUE(MainController::GetInstance()->m_imageController->GetImageInfo(index) ==
                        files[expected[index]].image);
        }
        EXPECT_EQ(pane->activePreviewIndex(), isBeforeAfter(to) ? kAfterAreaIndex : 0);
    }
}

TEST_F(Area, BeforeAndAfterShareZoomAndScroll)
{
    showJpeg();
    // 801 less the gap of 4 is odd, so the two areas cannot be equally wide in whole points, yet
    // the pictures must line up.
    pane->resize(801, 600);
    pane->setScaleValue(3);
    area().scrollTo({100, 200});
    pane->setSplitMode(SplitMode::BeforeAfterSideBySide);
    const auto areAligned = [&] { return isNear(pictureOnScreen(1), pictureOnScreen(0)); };
    EXPECT_TRUE(areAligned());
    EXPECT_TRUE(shows("beforeIconImage", 0) && shows("afterIconImage", 1) && !shows("txtFileName", 1));

    area(0).scrollTo({0, 0});
    EXPECT_TRUE(areAligned());
    drag({200, 300}, {100, 350});
    // Dragging 100 left and 50 down from the origin gives (100, 50), because y counts from the
    // bottom of the picture.
    EXPECT_EQ(area(0).canvas().scrollOrigin(), (Plane::Point{100, 50}));
    pane->setStepScale(ZoomStep::In);
    EXPECT_TRUE(areAligned());
    pane->setScaleValue(6);
    EXPECT_TRUE(areAligned());

    // The click takes effect after a wait, and it moves only the focus to the before area; the
    // after area stays active.
    press({200, 300}, 0);
    release({200, 300}, 0);
    ASSERT_TRUE(waitUntil([&] { return pane->focusPreviewIndex() == kBeforeAreaIndex; }));
    EXPECT_EQ(pane->activePreviewIndex(), kAfterAreaIndex);

    pane->setSplitMode(SplitMode::TwoSideBySide);
    EXPECT_TRUE(shows("txtFileName", 0) && shows("txtFileName", 1));
}

TEST_F(Area, AnAnimatedSplitAlwaysReportsItsEndAndFollowsAResize)
{
    pane->setIsAnimation(true);
    pane->setSplitMode(SplitMode::Four);
    // The resize comes while the animation may still be running, so the final frames must fit the
    // new width: 498 + 4 + 498 = 1000.
    pane->resize(1000, 600);
    ASSERT_TRUE(waitUntil([&] { return finishedAnimations == 1; }));
    EXPECT_EQ(view(0).geometry(), QRect(0, 2, 498, 298));
    EXPECT_EQ(view(3).geometry(), QRect(502, 304, 498, 298));

    pane->setSplitMode(SplitMode::TwoSideBySide);
    ASSERT_TRUE(waitUntil([&] { return finishedAnimations == 2; }));
    // No frame changes here.
    pane->setSplitMode(SplitMode::BeforeAfterSideBySide);
    // The end is reported even when no area has to move, and once for each split; a caller waiting
    // for it would otherwise be left hanging.
    ASSERT_TRUE(waitUntil([&] { return finishedAnimations == 3; }));
}

} // namespace
