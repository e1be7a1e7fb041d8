/*
 * Plays a user's crop session against a preview pane through simulated clicks, drags, keys and
 * zooms, then compares the resulting crop selection with the screen, with hand-worked numbers or
 * with the file the core writes. A test usually shows a picture, presses the crop button and draws
 * a frame in view coordinates, whose y axis points down. Crop areas, in contrast, are in picture
 * pixels, counted from the corner of the box around the turned picture. Confirmed selections
 * collect in a list inherited from the rig, so a test can also prove that a key confirmed nothing.
 */
#include "PreviewRig.h"

#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/Crop/CropTooltips.h"
#include "Views/PreviewPain/Geometry/TurnAngles.h"
#include "Views/PreviewPain/PreviewSettings.h"

#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <random>

using namespace Testing;

namespace {

class Crop : public PreviewRig {
protected:
    // Leaves the pane in crop mode with the whole picture as the crop area and no frame drawn yet.
    // The returned file is what save() needs as its source.
    File beginCrop(const Picture& picture = {.width = 1200, .height = 800})
    {
        const File file = showJpeg(picture);
        click("cropBtn");
        return file;
    }

    // On a picture that fits the view this leaves a frame at (200, 150), 300 wide and 250 high.
    // Later drags in the tests rely on these numbers, such as the grab of the right edge at x =
    // 500.
    void drawFrame() { drag({200, 150}, {500, 400}); }

    // Confirms with Return and has the core write the crop.
    QImage save(const File& source)
    {
        // Selections confirmed earlier in the same test would otherwise spoil the count below.
        confirmed.clear();
        pressKey(Qt::Key_Return);
        // A throw, because the ASSERT macros cannot be used in a function that returns a value,
        // and front() on an empty list is undefined.
        if (confirmed.size() != 1)
            throw std::runtime_error("Return did not confirm once");
        const CropSelection& crop = confirmed.front();
        const QRect rect = crop.pixelRect();
        // A crop under another name than the source's is a new file, so each goes under a name of its own.
        const std::string output = folder + "/out" + std::to_string(++saves) + ".jpg";
        EXPECT_EQ(MainController::GetInstance()->CropImage(
                      source.path, output, crop.imageSize.width(), crop.imageSize.height(),
                      {rect.x(), rect.y(), rect.width(), rect.height()}, crop.angle),
                  0);
        // If the core wrote nothing, the image is null and its size 0 by 0, so the size check
        // reports that as well.
        const QImage saved(QString::fromStdString(output));
        EXPECT_EQ(saved.size(), rect.size());
        return saved;
    }

    // Google Test builds a new fixture for each test, so the numbering starts again at 1 every
    // time.
    int saves = 0;
};

// Red tells the column and green the row; blue is the same everywhere, and unlike any background's.
std::string positionCodedJpeg(int orientation)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / image.width(), y * 255 / image.height(), 200));
    }
    // The high quality keeps compression from shifting the coded colours far, which the narrow
    // colour tolerances of the tests depend on.
    QBuffer buffer;
    image.save(&buffer, "jpeg", 98);

    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literal; converting a plain literal to a string
    // would stop at the first one. The orientation fills one byte and is followed by seven zeros.
    const std::string exif = "\xFF\xE1\0\x22"
                             "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0"s +
                             static_cast<char>(orientation) + std::string(7, '\0');
    // Offset 2 is just behind the two-byte start marker of a JPEG, the place where a metadata
    // segment may begin.
    return buffer.data().toStdString().insert(2, exif);
}

// Worked out from the numbers that are handed to the core, not by the geometry under test.
testing::AssertionResult liesOnPicture(const CropSelection& crop, double tolerance)
{
    const QSizeF size = crop.imageSize;
    const QTransform turn = QTransform().rotate(crop.angle);
    // Turning the picture about its own centre gives a box whose top left corner is minus half the
    // box size, so negating it yields the box centre as seen from that corner. For 1200 by 800 at
    // 90 degrees the corner is (-400, -600) and the centre (400, 600). Crop areas count from the
    // same corner, hence the subtraction in the loop.
    const QPointF boxCenter =
        -turn.mapRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size)).topLeft();
    for (const QPointF corner : QPolygonF(crop.area)) {
        const QPointF source = turn.inverted().map(corner - boxCenter);
        // Negating the whole condition makes a NaN coordinate fail, as every comparison with NaN
        // is false.
        if (!(std::abs(source.x()) <= size.width() / 2 + tolerance &&
              std::abs(source.y()) <= size.height() / 2 + tolerance))
            return testing::AssertionFailure() << "a corner is at " << source.x() << ", " << source.y();
    }
    return testing::AssertionSuccess();
}

TEST_F(Crop, WhatIsFramedIsSaved)
{
    for (const int orientation : {1, 6}) {
        const File file =
            addFile("coded" + std::to_string(orientation) + ".jpg", positionCodedJpeg(orientation));
        show(file);
        // Orientation 6 lays the picture on its side, so width and height swap. The angles below
        // then come on top of a turn that is already stored in the file.
        ASSERT_EQ(area().imageSize(), orientation == 1 ? QSize(1200, 800) : QSize(800, 1200));

        for (const double angle : {0.0, 10.0, -33.3, 90.0, 180.0, -90.0}) {
            for (const int zoomID : {kZoomFit, kZoomActualPixels}) {
                SCOPED_TRACE(testing::Message()
                             << "orientation " << orientation << " angle " << angle << " zoom " << zoomID);
                click("cropBtn");
                drag({330, 180}, {480, 330});
                turnTo(angle);
                onViewScale(zoomID);
                const Plane::Point offCenter{390, 280};
                area().scrollTo(area().canvas().convertScreenScaleFrame().center() - offCenter);

                // Screen and frame have to be read before save(), while the view still shows
                // exactly what is about to be confirmed.
                const QImage screen = screenshot();
                const QRectF frame = frameOnScreen();
                const QImage saved = save(file);
                // The polygon's points are the rectangle's corners at 0.02 and 0.98 of each side.
                // In a saved picture 400 pixels wide that means columns 8 and 392: near enough to
                // the edges to reveal a shift or a wrong turn, yet clear of the frame's own
                // outline.
                for (const QPointF place : QPolygonF(QRectF(0.02, 0.02, 0.96, 0.96))) {
                    const QPointF onScreen =
                        frame.topLeft() + QPointF(place.x() * frame.width(), place.y() * frame.height());
                    const QPointF inFile(place.x() * saved.width(), place.y() * saved.height());
                    ASSERT_TRUE(isColor(saved.pixel(inFile.toPoint()), screen.pixel(onScreen.toPoint()), 5));
                }
                // The button toggles. Return leaves crop mode on, so without this click the next
                // round's first click would end cropping instead of starting it.
                click("cropBtn");
            }
        }
    }
}

TEST_F(Crop, TheWholePictureShrinksIntoItsTurnedOutline)
{
    const File file = addFile("coded.jpg", positionCodedJpeg(1));
    show(file);
    click("cropBtn");
    // The frame keeps the picture's 3:2 shape and its centre. The height is the limit: h * (1.5 *
    // sin 10° + cos 10°) = 800 gives h = 642.43 and a width of 963.64. The box around the turned
    // picture measures 1320.69 by 996.22, and centring the frame in it gives the origin below.
    turnTo(10);
    // A fifth of (892.62, 884.50, 4818.19, 3212.13), which is the crop of 6000 by 4000 pixels.
    EXPECT_TRUE(isNear(area().getCropArea(), {178.524, 176.900, 963.638, 642.426}, 0.005));
    // At 1320.69 by 996.22 the turned box is slightly narrower in shape than the 4:3 view, so the
    // height decides the fit and takes up 95 percent of 600.
    EXPECT_NEAR(pictureOnScreen().height(), 600 * 0.95, 0.01);

    const QImage saved = save(file);
    // A polygon made from a QRect puts its far corners at x + width and y + height, one pixel
    // beyond the image. Taking one off each side brings them onto the last column and row.
    for (const QPoint corner : QPolygon(saved.rect().adjusted(0, 0, -1, -1)))
        EXPECT_NEAR(qBlue(saved.pixel(corner)), 200, 12) << "a blank wedge";
}

// A random walk through the crop tools that checks two rules after each step: the corners of the
// crop lie on the turned picture, and a fixed ratio holds.
TEST_F(Crop, TheFrameStaysOnThePictureWhateverTheUserDoes)
{
    beginCrop();
    // The fixed seed repeats the same walk with the same standard library, so the round and step
    // named in a failure can be reached again.
    std::mt19937 random(7);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    // The range reaches well beyond the window on all sides, so that drags also end outside the
    // view.
    const auto anywhere = [&] { return QPointF(between(-300, 1300), between(-300, 1000)); };
    const auto onFrame = [&](int column, int row) {
        const QRectF frame = frameOnScreen();
        // Moves the grip two pixels towards the middle of the frame: +2 for place 0, nothing for
        // place 1 and -2 for place 2. Column and row together choose among four corners, four edge
        // middles and the centre.
        const auto inset = [](int place) { return (1 - place) * 2.0; };
        return frame.topLeft() +
               QPointF(frame.width() * column / 2 + inset(column), frame.height() * row / 2 + inset(row));
    };
    // Steps run in random order, so each has to work in whatever mode, zoom and pane size the
    // earlier ones left. The frame is looked up when a step runs, not when the table is built.
    const std::function<void()> steps[] = {
        [&] { drag(onFrame(random() % 3, random() % 3), anywhere()); },
        [&] { drag(onFrame(random() % 2 * 2, random() % 2 * 2), anywhere()); },
        [&] { drag(onFrame(1, 1), anywhere() * 5); },
        [&] { drag(anywhere(), anywhere()); },
        [&] { slideTo(between(-AngleSlider::kReach, AngleSlider::kReach)); },
        [&] { type("AngleValueTxt", QString::number(between(-180, 180))); },
        [&] { turnTo(random() % 2 == 0 ? 180 : -180); },
        [&] { click("Rotate90Btn"); },
        [&] {
            click("RotateArbitraryBtn");
            drag(onFrame(1, 1), anywhere());
        },
        [&] { setRatio(1 + random() % 16, 1 + random() % 9); },
        [&] { onCropStyle(0); },
        [&] { onViewScale(static_cast<int>(random() % 8)); },
        [&] { pane->resize(qRound(between(200, 1300)), qRound(between(200, 900))); },
        [&] { area().setActionMode(ActionMode::Crop); },
    };

    for (int round = 0; round < 6000; ++round) {
        const std::size_t step = random() % std::size(steps);
        SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
        steps[step]();
        // One round in four leaves the toolbar's changes pending, so that the next step meets an
        // angle or ratio that is not committed yet.
        if (random() % 4 != 0)
            toolbar->commitPendingChanges();

        const CropSelection crop = area().cropSelection();
        ASSERT_TRUE(liesOnPicture(crop, 0.05));
        // Read anew each round, because some steps set a ratio and another one lifts it.
        const std::optional<CropRatio> ratio = PreviewSettings::cropRatio();
        if (ratio && !crop.area.isEmpty()) {
            ASSERT_NEAR(ratio->withWidth(crop.area.width()).height, crop.area.height(), 0.01);
        }
    }
}

TEST_F(Crop, ChangesOfTheViewLeaveTheCropAlone)
{
    beginCrop();
    drawFrame();
    const QRectF upright = area().getCropArea();
    slideTo(8);
    // Going back to 0 has to bring the first frame back exactly. If each turn started from the
    // frame the previous one had shrunk, the loss would add up.
    slideTo(0);
    EXPECT_TRUE(isNear(area().getCropArea(), upright));

    turnTo(17);
    const QRectF turned = area().getCropArea();
    onViewScale(2);
    area().scrollTo({700, 300});
    // A pane without any size is the extreme case: a scale derived from it must not leave a zero
    // or NaN in the crop area.
    pane->resize(0, 0);
    pane->resize(1111, 333);
    pane->setStepScale(ZoomStep::Out);
    doubleClick(frameOnScreen().center());
    EXPECT_EQ(area().currentScaleValue(), kZoomFit);
    EXPECT_TRUE(isNear(area().getCropArea(), turned));
}

TEST_F(Crop, TheCursorFollowsThePictureThatMovesUnderARestingPointer)
{
    beginCrop();
    drawFrame();
    const QRectF frame = frameOnScreen();
    const QPointF onRightEdge(frame.right(), frame.center().y());
    hover(onRightEdge);
    EXPECT_EQ(area().contentView().cropCursorType(), CropCursorType::RightEdge);

    // No mouse move follows the zoom, nor the smaller window.
    onViewScale(1);
    EXPECT_NE(area().contentView().cropCursorType(), CropCursorType::RightEdge);
    onViewScale(kZoomFit);
    EXPECT_EQ(area().contentView().cropCursorType(), CropCursorType::RightEdge);
    pane->resize(pane->width() / 2, pane->height());
    EXPECT_NE(area().contentView().cropCursorType(), CropCursorType::RightEdge);
}

TEST_F(Crop, StraighteningOffersItsCursorOnlyOverThePicture)
{
    beginCrop();
    click("RotateArbitraryBtn");
    ASSERT_EQ(area().actionMode(), ActionMode::Straighten);
    const QRectF picture = pictureOnScreen();
    // Without a strip above the picture, the second hover at half its height would not be off the
    // picture.
    ASSERT_GT(picture.top(), 10);
    hover(picture.center());
    EXPECT_EQ(view().cursor().shape(), Qt::BitmapCursor);
    hover({picture.center().x(), picture.top() / 2});
    EXPECT_EQ(view().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Crop, ACommitWhileZoomedKeepsTheFrameOnItsPlace)
{
    beginCrop();
    drawFrame();
    onViewScale(3);
    const QPointF before = frameOnScreen().center();
    // A turn changes the box around the picture and with it the frame's coordinates, so the scroll
    // position has to shift by the same amount for the frame to stay put on the screen.
    turnTo(12);
    EXPECT_LT(QLineF(frameOnScreen().center(), before).length(), 1e-6);
}

TEST_F(Crop, QuarterTurnsOfAFreshCropKeepTheWholePicture)
{
    beginCrop();
    for (const double angle : {90, 180, -90, 0}) {
        click("Rotate90Btn");
        // The button only leaves a pending quarter turn; the commit makes it take effect now. The
        // fourth one ends at 0, and the third is reported as -90 rather than 270.
        toolbar->commitPendingChanges();
        EXPECT_EQ(area().dAngle(), angle);
        EXPECT_EQ(area().actionMode(), ActionMode::Crop);
        EXPECT_TRUE(isNear(area().getCropArea(),
                           std::abs(angle) == 90 ? QRectF(0, 0, 800, 1200) : QRectF(0, 0, 1200, 800)));
    }
}

TEST_F(Crop, AFixedRatioGivesTheLargestCentredFrameAndThenKeepsTheLongerSide)
{
    setRatio(3, 2);
    beginCrop({.width = 300, .height = 400});
    // The full width of 300 gives a height of 200 at 3:2, and centring leaves (400 - 200) / 2 =
    // 100 above.
    EXPECT_TRUE(isNear(area().getCropArea(), {0, 100, 300, 200}));
    // Values below 1 act as 1, so this asks for a square: 300 by 300 with 50 above and below.
    setRatio(0, -5);
    EXPECT_TRUE(isNear(area().getCropArea(), {0, 50, 300, 300}));

    onCropStyle(0);
    drag({300, 250}, {500, 350});
    const QRectF drawn = area().getCropArea();
    setRatio(4, 3);
    // The frame was drawn twice as wide as high. At 4:3 the same width needs 0.75 * width, which
    // is 1.5 times the drawn height, so a quarter of that height is added at the top and at the
    // bottom.
    EXPECT_TRUE(isNear(area().getCropArea(), drawn.adjusted(0, -drawn.height() / 4, 0, drawn.height() / 4)));
}

TEST_F(Crop, ALineAlongATiltedHorizonSavesItLevel)
{
    QImage scene(1200, 800, QImage::Format_RGB32);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    painter.translate(600, 400);
    painter.rotate(7);
    // Far larger than the scene, so the black half still reaches its lower corners after the turn
    // by 7 degrees.
    painter.fillRect(-1000, 0, 2000, 1000, Qt::black);
    painter.end();
    QBuffer bytes;
    scene.save(&bytes, "jpeg");
    const File file = addFile("horizon.jpg", bytes.data().toStdString());
    show(file);

    click("cropBtn");
    click("RotateArbitraryBtn");
    const QPointF along = QTransform().rotate(7).map(QPointF(250, 0));
    drag(QPointF(400, 300) - along, QPointF(400, 300) + along);
    EXPECT_NEAR(area().dAngle(), -7, 1e-6);

    const QImage saved = save(file);
    // Measured close to both sides, where a remaining tilt shows most: at 7 degrees the horizon
    // would be about 12 pixels off for each 100 pixels from the centre, against the 4 allowed
    // here.
    for (const int x : {5, saved.width() - 5}) {
        EXPECT_GT(qGray(saved.pixel(x, saved.height() / 2 - 4)), 200);
        EXPECT_LT(qGray(saved.pixel(x, saved.height() / 2 + 4)), 50);
    }
}

TEST_F(Crop, DraggingOutsideTheFrameTurnsThePictureWithThePointer)
{
    beginCrop();
    drawFrame();
    const QPointF pivot = frameOnScreen().center();
    press(pivot + QPointF(0, -200));
    // 50 pixels sideways but just 1 down is not enough to start a turn. The angle is then still
    // counted from the press: the next point is the pressed one turned by 30 degrees, about (100,
    // -173) from the pivot.
    dragTo(pivot + QPointF(50, -199));
    EXPECT_EQ(area().actionMode(), ActionMode::CropFramed) << "both axes must move";
    dragTo(pivot + QTransform().rotate(30).map(QPointF(0, -200)));
    EXPECT_NEAR(area().dAngle(), 30, 1e-6);
    release(pivot);

    // The picture is not recentred at once after the release. The flag stays up during the wait,
    // and once it drops the picture is back in the middle of the view.
    EXPECT_TRUE(area().isRotCompleteWait());
    ASSERT_TRUE(waitUntil([&] { return !area().isRotCompleteWait(); }));
    EXPECT_LT(QLineF(pictureOnScreen().center(), {400, 300}).length(), 1e-6);
}

TEST_F(Crop, ADragThatLeavesNoFrameIsUndone)
{
    beginCrop();
    drawFrame();
    const QRectF drawn = area().getCropArea();
    // Pulls the right edge onto the left one. The width becomes zero, and the frame from before
    // the drag returns.
    drag({500, 300}, {200, 300});
    EXPECT_TRUE(isNear(area().getCropArea(), drawn));
}

TEST_F(Crop, ADragWhoseReleaseWasLostEndsAtTheNextMove)
{
    beginCrop();
    press({200, 150});
    dragTo({500, 400});
    // A move without a button held shows that the release got lost. It ends the drag at its last
    // point, (500, 400), and does not stretch the frame to the new one.
    hover({600, 500});
    EXPECT_EQ(area().actionMode(), ActionMode::CropFramed);
    EXPECT_TRUE(isNear(frameOnScreen(), {200, 150, 300, 250}));
}

TEST_F(Crop, EscapeGoesOneStepBack)
{
    using enum ActionMode;
    // The button stays down, so Escape arrives in the middle of the drag.
    const auto hold = [&](QPointF from, QPointF to) {
        press(from);
        dragTo(to);
    };
    const struct {
        const char* name;
        bool hasFrame;
        std::function<void()> prepare;
        ActionMode before;
        ActionMode after;
    } cases[] = {
        {"drawing", false,
         [&] {
             hold({200, 200}, {300, 300});
         },
         CropResizing, Crop},
        {"first turn", false,
         [&] {
             hold({5, 5}, {200, 20});
         },
         Rotating, Crop},
        {"straightening first", false, [&] { click("RotateArbitraryBtn"); }, Straighten, Crop},
        {"standing", true, [] {}, CropFramed, Crop},
        {"moving", true,
         [&] {
             // Moving has no mode of its own, so here the restored area, not the mode, proves that
             // Escape undid the drag.
             hold(frameOnScreen().center(), {420, 330});
         },
         CropFramed, CropFramed},
        {"resizing", true,
         [&] {
             hold(frameOnScreen().topLeft(), {300, 300});
         },
         CropResizing, CropFramed},
        {"turning", true,
         [&] {
             hold({5, 5}, {300, 20});
         },
         Rotating, CropFramed},
        {"straightening", true, [&] { click("RotateArbitraryBtn"); }, Straighten, CropFramed},
        {"drawing a line", true,
         [&] {
             click("RotateArbitraryBtn"), hold({300, 300}, {400, 320});
         },
         StraightenDrawing, Straighten},
    };
    showJpeg();
    for (const auto& [name, hasFrame, prepare, before, after] : cases) {
        SCOPED_TRACE(name);
        click("cropBtn");
        if (hasFrame) {
            drawFrame();
            // A standing angle other than 0 tells a return to the previous state from a full
            // reset.
            turnTo(5);
        }
        const CropSelection standing = area().cropSelection();
        prepare();
        ASSERT_EQ(area().actionMode(), before);

        pressKey(Qt::Key_Escape);
        // The button is still down, but the drag is over.
        dragTo({450, 450});
        release({450, 450});
        // If Escape had left a change pending, this would apply it and the checks below would
        // notice.
        toolbar->commitPendingChanges();
        EXPECT_EQ(area().actionMode(), after);
        EXPECT_EQ(area().dAngle(), after == Crop ? 0 : standing.angle);
        EXPECT_TRUE(isNear(area().getCropArea(), after == Crop ? QRectF(0, 0, 1200, 800) : standing.area));
        EXPECT_FALSE(area().isRotCompleteWait());
        click("cropBtn");
    }
}

TEST_F(Crop, LeavingDropsWhatTheToolbarHadPending)
{
    setRatio(1, 1);
    showJpeg();
    const std::function<void()> changes[] = {[&] { slideTo(2); }, [&] { type("AngleValueTxt", "20"); },
                                             [&] { click("Rotate90Btn"); },
                                             [&] { type("cropRatioWValue", "2"); }};
    for (const auto& change : changes) {
        click("cropBtn");
        change();
        // Makes sure the change really is pending, or the check after Escape would prove nothing.
        // The first three leave an angle waiting, the last one a ratio.
        ASSERT_TRUE(toolbar->isAngleCommitPending() || toolbar->isChangedRatioValue());
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(toolbar->isAngleCommitPending() || toolbar->isChangedRatioValue());
        EXPECT_FALSE(area().isRotCompleteWait() || area().isRotate90());
        EXPECT_EQ(area().actionMode(), ActionMode::Hand);
        EXPECT_EQ(area().dAngle(), 0);
    }
}

TEST_F(Crop, HoldingTheFrameAtTheEdgeScrollsUntilTheEndOrEscape)
{
    beginCrop();
    drag({350, 250}, {450, 350});
    onViewScale(2);
    const QRectF drawn = area().getCropArea();
    const auto scrolled = [&] { return area().canvas().scrollOrigin().x; };
    const double start = scrolled();

    press(frameOnScreen().bottomRight());
    dragTo({790, 400});
    // No further mouse move is sent, so the scrolling has to carry on by itself while the pointer
    // rests near the edge. The frame's right side stays under the pointer and thus grows over the
    // picture.
    ASSERT_TRUE(waitUntil([&] { return scrolled() > start + 30; }));
    EXPECT_NEAR(frameOnScreen().right(), 790, 1e-6);
    pressKey(Qt::Key_Escape);
    const double stopped = scrolled();
    EXPECT_FALSE(waitUntil([&] { return scrolled() != stopped; }, std::chrono::milliseconds(100)));
    EXPECT_TRUE(isNear(area().getCropArea(), drawn));
    release({790, 400});

    press(frameOnScreen().center());
    dragTo({799, 300});
    ASSERT_TRUE(waitUntil([&] { return scrolled() == area().canvas().maximumScroll().x; }));
    // A moved frame is carried along up to the picture's right edge at 1200 and stops there.
    EXPECT_NEAR(area().getCropArea().right(), 1200, 1e-6);
}

TEST_F(Crop, ReturnTakesATypedAngleAlong)
{
    const File file = beginCrop();
    type("AngleValueTxt", "12.5");
    // The typed angle has not been committed, so confirming has to take it in first and fit the
    // crop to it. The keypad's Enter works like Return.
    pressKey(Qt::Key_Enter);
    ASSERT_EQ(confirmed.size(), 1U);
    EXPECT_EQ(confirmed[0].angle, 12.5);
    EXPECT_EQ(confirmed[0].fileID, file.id);
    EXPECT_TRUE(liesOnPicture(confirmed[0], 0.01));
}

TEST_F(Crop, KeysCountOnlyInTheMainWindowAndWhileTheFrameRests)
{
    beginCrop();
    QDialog other;
    other.show();
    QTest::keyClick(&other, Qt::Key_Return);
    QTest::keyClick(&other, Qt::Key_Escape);
    // Escape has closed the dialog; open() shows it again, this time modal, and now keys sent to
    // the main window must not count either.
    other.open();
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    other.close();
    // The last argument marks the event as auto-repeat: holding Escape down must not walk back
    // several steps.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Escape, {}, {}, true);
    QApplication::sendEvent(window.get(), &repeated);
    EXPECT_EQ(area().actionMode(), ActionMode::Crop);

    flushMainQueue();
    press({200, 200});
    dragTo({300, 300});
    pressKey(Qt::Key_Return);
    release({300, 300});
    click("RotateArbitraryBtn");
    pressKey(Qt::Key_Return);
    // Nothing clears the list on the way, so this also covers the Return keys sent while the
    // dialog was open.
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(Crop, OnlyTheActiveAreaCropsAndOnlyAJpeg)
{
    pane->setSplitMode(SplitMode::TwoSideBySide);
    click("cropBtn");
    EXPECT_EQ(area().actionMode(), ActionMode::Hand) << "an empty area";
    // The bytes are those of a JPEG, so the refusal goes by the file's name. B.JPG below shows
    // that upper case is accepted.
    show(addFile("A.KDW", jpegBytes()), 0);
    const File jpeg = addJpeg("B.JPG", {.width = 300, .height = 200});
    show(jpeg, 1);
    click("cropBtn");
    EXPECT_EQ(area().actionMode(), ActionMode::Hand) << "a KDW file";

    pane->setActivePreviewIndex(1);
    click("cropBtn");
    // While one area is being cropped, switching to the other is refused.
    pane->setActivePreviewIndex(0);
    EXPECT_EQ(pane->activePreviewIndex(), 1);
    EXPECT_EQ(area(0).actionMode(), ActionMode::Hand);
    // No frame was drawn, so Return confirms the whole picture.
    pressKey(Qt::Key_Return);
    ASSERT_EQ(confirmed.size(), 1U);
    EXPECT_EQ(confirmed[0].fileID, jpeg.id);
    EXPECT_EQ(confirmed[0].pixelRect(), QRect(0, 0, 300, 200));
}

TEST_F(Crop, AFrameNeverPassesToAnotherPicture)
{
    beginCrop();
    drawFrame();
    turnTo(20);
    show(addJpeg("other.jpg", {.width = 100, .height = 150}));
    EXPECT_EQ(area().dAngle(), 0);
    EXPECT_TRUE(isNear(area().getCropArea(), {0, 0, 100, 150}));

    // With no picture left, drawing, turning and Return must all come to nothing.
    pane->clearAllPreviewImage();
    drawFrame();
    turnTo(20);
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(Crop, TheMaskIsLightOnlyWhileTheFrameIsHeld)
{
    beginCrop({.width = 1200, .height = 800, .color = 0xC8C8C8});
    press({200, 150});
    dragTo({500, 400});
    // (600, 300) is on the picture but outside the frame. Its grey of 200 drops to 120, or 60
    // percent, during the drag and to 50, or 25 percent, after it. Inside the frame it stays at
    // 200.
    EXPECT_TRUE(isColor(screenshot().pixel(600, 300), qRgb(120, 120, 120), 3));
    release({500, 400});
    EXPECT_TRUE(isColor(screenshot().pixel(600, 300), qRgb(50, 50, 50), 3));
    EXPECT_TRUE(isColor(screenshot().pixel(300, 300), qRgb(200, 200, 200), 3));
}

TEST_F(Crop, TheTooltipRoundsAndStaysOnTheScreen)
{
    CropAreaInfo info(window.get());
    const QRect screen = window->screen()->geometry();
    // The pointer has to be in the corner before showCrop() runs, as there is no room for the
    // tooltip to the right of it or below.
    QCursor::setPos(screen.bottomRight());
    info.showCrop({5999.6, 4000.4}, -0.04);
    EXPECT_EQ(child<QLabel>(info, "txtWidth").text(), "6000 px");
    EXPECT_EQ(child<QLabel>(info, "txtHeight").text(), "4000 px");
    // -0.04 rounds to zero and has to be shown without a minus sign.
    EXPECT_EQ(child<QLabel>(info, "txtAngle").text(), "0.0°");
    EXPECT_TRUE(screen.contains(QRect(info.pos(), info.size())));
}

} // namespace
