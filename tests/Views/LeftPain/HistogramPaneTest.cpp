/*
 * Tests the histogram pane on two levels. The HistogramPane tests give encoded TIFF and JPEG
 * pictures to the real widget and compare counts, labels and drawing with the source colours or
 * with Qt's own decoding. The Analyzer tests replace both decoding functions by one that stops at
 * a semaphore, so a test decides when a background decode may end and can act while it is held.
 * Results arrive later than the call that asks for them, so tests wait for a state to appear;
 * where they check without waiting, the immediacy is what they test.
 */
#include "Platform/PictureFirst.h"
#include "QLN/PreferenceController.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/HIstogramPain/HistogramAnalyzer.h"
#include "Views/LeftPain/HIstogramPain/HistogramView.h"
#include "support/Widgets.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>

#include <gmock/gmock.h>

#include <latch>
#include <mutex>
#include <semaphore>
#include <thread>
#include <tuple>

using testing::ElementsAre;
using Testing::waitUntil;

namespace {

Ref<QLNImageInfo> imageOf(const QByteArray& bytes)
{
    auto image = MakeRef<QLNImageInfo>();
    image->SetData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true);
    return image;
}

QByteArray tiffOf(const QImage& image, int orientation = 0)
{
    // The writer opens the buffer itself. The orientation is one of Qt's transformation values 0
    // to 7, of which those from 4 on include a quarter turn.
    QBuffer buffer;
    QImageWriter writer(&buffer, "tiff");
    writer.setTransformation(static_cast<QImageIOHandler::Transformation>(orientation));
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

// Every pixel a different colour, of an odd size and taller than a band of rows that the histogram counts at
// once; with the Orientation tag 6 (turned right) when asked.
QByteArray noisyJpeg(bool isGray, bool isTurned)
{
    QImage image(29, 141, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y * 5) % 256, (x * 91 ^ y * 53) % 256));
    }
    // The gray version is converted first, so that the file itself is a gray JPEG and takes the
    // decoder's path for that.
    QBuffer buffer;
    EXPECT_TRUE(QImageWriter(&buffer, "jpeg")
                    .write(isGray ? image.convertToFormat(QImage::Format_Grayscale8) : image));
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a 00000008"
                                                "0001 0112 0003 00000001 00060000 00000000");
    // A JPEG starts with a marker of two bytes, and the metadata segment has to follow it
    // directly, hence the insertion at 2.
    QByteArray bytes = buffer.data();
    return isTurned ? bytes.insert(2, exif) : bytes;
}

// Four flat quarters of 3 by 2 pixels.
QImage quarters(QImage::Format format, const std::array<QColor, 4>& colors)
{
    // Painted with 16 bits per channel, so that deep colours keep their low bits until the
    // conversion at the end. The index takes the half of y and the third of x: the pixel at 4, 3
    // gives 3 / 2 * 2 + 4 / 3 = 3, the lower right quarter.
    QImage image(6, 4, QImage::Format_RGBA64);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            image.setPixelColor(x, y, colors[y / 2 * 2 + x / 3]);
    }
    return image.convertToFormat(format);
}

// The twelve levels all differ, so a mix-up of channels or quarters cannot go unnoticed.
const std::array<QColor, 4> kColors = {QColor(200, 10, 20), QColor(30, 210, 40), QColor(50, 60, 220),
                                       QColor(70, 80, 90)};

class HistogramPane : public testing::Test {
protected:
    HistogramPane()
    {
        pane.resize(303, 125);
        pane.show();
    }

    void show(const QByteArray& bytes)
    {
        // The pane is emptied first, because the data of the previous picture would satisfy the
        // second wait at once. A failed ASSERT leaves only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        pane.setHistogramImageInfo(nullptr);
        ASSERT_TRUE(waitUntil([&] { return !view.histogramData(); }));
        pane.setHistogramImageInfo(imageOf(bytes).get());
        ASSERT_TRUE(waitUntil([&] { return view.histogramData().has_value(); }));
    }

    // The levels that a channel has, each of which must have been counted for one quarter.
    std::vector<int> levels(QLNCtrlHistogram::Channel channel) const
    {
        std::vector<int> found;
        for (int level = 0; level < 256; ++level) {
            if (const auto count = (*view.histogramData())[channel][level]) {
                // A quarter has 3 * 2 = 6 pixels. Two quarters falling on one level would give 12,
                // and a stray pixel 1.
                EXPECT_EQ(count, 6u) << "level " << level;
                found.push_back(level);
            }
        }
        return found;
    }

    QLabel& label(const char* name) const { return Testing::child<QLabel>(pane, name); }

    // The first look at an image waits for its bitmap.
    QColor colorAt(double x, double y)
    {
        // If the labels are already visible the wait ends at once, so the texts read below must
        // have been renewed within this call.
        pane.setCursorPosition({x, y});
        EXPECT_TRUE(waitUntil([&] { return label("lblRed").isVisible(); }));
        return {label("lblRed").text().toInt(), label("lblGreen").text().toInt(),
                label("lblBlue").text().toInt()};
    }

    HIstogramPainView pane;
    // Points into the pane and therefore comes after it.
    HistogramView& view = *pane.histogramView();
};

TEST_F(HistogramPane, CountsEveryFormatExactly)
{
    // Rounded and not cut off, these samples would come out a level too high.
    std::array<QColor, 4> deep;
    // The level 10 becomes 0x0AFF, or 2815. Its upper byte is 10, while 2815 / 257 = 10.95 would
    // round to 11.
    std::transform(kColors.begin(), kColors.end(), deep.begin(), [](const QColor& color) {
        return QColor::fromRgba64(color.red() << 8 | 0xFF, color.green() << 8 | 0xFF,
                                  color.blue() << 8 | 0xFF);
    });
    // The TIFF decoder multiplies by the alpha, which a fifth of these values survives.
    std::array<QColor, 4> translucent = kColors;
    // With an alpha of 51 the colour 200, 10, 20 is stored as 40, 2, 4. These are whole numbers,
    // so dividing by the alpha again restores it exactly.
    translucent[0].setAlpha(255 / 5);

    for (const QImage& image :
         {quarters(QImage::Format_RGB888, kColors), quarters(QImage::Format_RGBA8888, translucent),
          quarters(QImage::Format_RGBX64, deep), quarters(QImage::Format_RGBA64, deep)}) {
        SCOPED_TRACE(image.format());
        ASSERT_NO_FATAL_FAILURE(show(tiffOf(image)));
        EXPECT_THAT(levels(QLNCtrlHistogram::kRed), ElementsAre(30, 50, 70, 200));
        EXPECT_THAT(levels(QLNCtrlHistogram::kGreen), ElementsAre(10, 60, 80, 210));
        EXPECT_THAT(levels(QLNCtrlHistogram::kBlue), ElementsAre(20, 40, 90, 220));
        // The first colour gives (2989 * 200 + 5866 * 10 + 1145 * 20) / 10000 = 67.9, cut off to
        // 67. The levels are listed in rising order, not in that of the quarters.
        EXPECT_THAT(levels(QLNCtrlHistogram::kLuminance), ElementsAre(67, 75, 78, 136));
    }

    const std::array<QColor, 4> grays = {QColor(0, 0, 0), QColor(50, 50, 50), QColor(128, 128, 128),
                                         QColor(255, 255, 255)};
    for (const auto format : {QImage::Format_Grayscale8, QImage::Format_Grayscale16}) {
        ASSERT_NO_FATAL_FAILURE(show(tiffOf(quarters(format, grays))));
        // The three weights add up to 10000, so a gray keeps its own level as luminance.
        EXPECT_THAT(levels(QLNCtrlHistogram::kLuminance), ElementsAre(0, 50, 128, 255));
    }
}

TEST_F(HistogramPane, CountsAndReadsAJpegAsQtDecodesIt)
{
    for (const auto& [isGray, isTurned] : {std::pair(false, false), {false, true}, {true, false}}) {
        SCOPED_TRACE(testing::Message() << "gray " << isGray << ", turned " << isTurned);
        QByteArray bytes = noisyJpeg(isGray, isTurned);
        ASSERT_NO_FATAL_FAILURE(show(bytes));

        // The same bytes are decoded once more by Qt, with the orientation applied, as the
        // reference for both the counts and the single pixels.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage upright = reader.read().convertToFormat(QImage::Format_RGB32);
        // The swapped sides prove that the inserted tag was understood; otherwise the turned case
        // would only repeat the plain one.
        ASSERT_EQ(upright.size(), isTurned ? QSize(141, 29) : QSize(29, 141));

        std::array<std::array<std::uint64_t, 256>, 4> expected{};
        for (int y = 0; y < upright.height(); ++y) {
            for (int x = 0; x < upright.width(); ++x) {
                const QRgb pixel = upright.pixel(x, y);
                const auto [red, green, blue] = std::tuple(qRed(pixel), qGreen(pixel), qBlue(pixel));
                ++expected[QLNCtrlHistogram::kLuminance][(2989 * red + 5866 * green + 1145 * blue) / 10000];
                ++expected[QLNCtrlHistogram::kRed][red];
                ++expected[QLNCtrlHistogram::kGreen][green];
                ++expected[QLNCtrlHistogram::kBlue][blue];
                // The pane counts y from the bottom and reads the pixel whose square holds the point.
                ASSERT_EQ(colorAt(x + 0.5, upright.height() - y - 0.5), QColor(pixel)) << x << ", " << y;
            }
        }
        for (std::size_t channel = 0; channel < expected.size(); ++channel)
            EXPECT_EQ((*view.histogramData())[channel], expected[channel]) << "channel " << channel;
    }
}

TEST_F(HistogramPane, PointerReadsTheCornersOfTheUprightImage)
{
    for (int orientation = 0; orientation < 8; ++orientation) {
        SCOPED_TRACE(orientation);
        QByteArray bytes = tiffOf(quarters(QImage::Format_RGB888, kColors), orientation);
        ASSERT_NO_FATAL_FAILURE(show(bytes));

        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage upright = reader.read();
        const auto [width, height] = std::pair(upright.width(), upright.height());
        // The quarter turns among the orientations make the 6 by 4 picture 4 wide.
        ASSERT_EQ(width, orientation < 4 ? 6 : 4);
        // The origin is the lower left corner, so 0, 0 reads the last row of the decoded image.
        EXPECT_EQ(colorAt(0, 0), upright.pixelColor(0, height - 1));
        // The right edge itself, x equal to the width, belongs to no pixel and is read as the last
        // column.
        EXPECT_EQ(colorAt(width, 0.5), upright.pixelColor(width - 1, height - 1));
        EXPECT_EQ(colorAt(0, height), upright.pixelColor(0, 0));
        // Even 3 above the upper edge still reads the top row, whereas -1, -1 below counts as
        // outside.
        EXPECT_EQ(colorAt(width - 0.5, height + 3), upright.pixelColor(width - 1, 0));
    }

    EXPECT_TRUE(label("lblLumiance").isVisible());
    // Taken while a pixel is being read, to show that the drawing changes too when the pointer
    // goes out.
    const QImage marked = view.grab().toImage();
    pane.setCursorPosition({-1, -1});
    EXPECT_FALSE(label("lblLumiance").isVisible());
    EXPECT_NE(view.grab().toImage(), marked);
}

TEST_F(HistogramPane, ANewImageTakesTheValuesOfTheOldOneAway)
{
    const QByteArray first = tiffOf(quarters(QImage::Format_RGB888, kColors));
    ASSERT_NO_FATAL_FAILURE(show(first));
    // In a picture 4 high the point 0, 4 is the upper left corner, hence the first quarter.
    ASSERT_EQ(colorAt(0, 4), kColors[0]);

    const std::array<QColor, 4> others = {QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(9, 9, 9)};
    for (const QByteArray& next :
         {tiffOf(quarters(QImage::Format_RGB888, others)), QByteArray("II*, but no picture")}) {
        // Only the first picture goes through show(). The next one is handed over directly,
        // because show() sets a null image first and that would clear the values by itself.
        ASSERT_NO_FATAL_FAILURE(show(first));
        ASSERT_EQ(colorAt(0, 4), kColors[0]);
        ASSERT_TRUE(label("lblLumiance").isVisible());
        ASSERT_TRUE(view.histogramIndexVal().has_value());

        // The pointer rests while the active image changes.
        pane.setHistogramImageInfo(imageOf(next).get());
        ASSERT_TRUE(waitUntil([&] { return !label("lblLumiance").isVisible(); }));
        // The marked values in the drawing must go together with the labels.
        EXPECT_FALSE(view.histogramIndexVal().has_value());
    }
    // Over an image that could not be read, the pointer reads nothing.
    ASSERT_TRUE(waitUntil([&] { return !view.histogramData(); }));
    pane.setCursorPosition({5, 0});
    EXPECT_FALSE(label("lblLumiance").isVisible());
}

TEST_F(HistogramPane, TheNextImageIsReadAtOnceWhileThePointerStaysAndNotOnceItHasLeft)
{
    const std::array<QColor, 4> others = {QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(9, 9, 9)};
    const QByteArray first = tiffOf(quarters(QImage::Format_RGB888, kColors));
    const QByteArray second = tiffOf(quarters(QImage::Format_RGB888, others));
    ASSERT_NO_FATAL_FAILURE(show(first));
    ASSERT_EQ(colorAt(0, 4), kColors[0]);
    // Out of the image and back onto it, whose bitmap is still there.
    pane.setCursorPosition({-1, -1});
    pane.setCursorPosition({0, 4});
    // Checked without a wait: coming back needs no new decoding.
    ASSERT_TRUE(label("lblRed").isVisible());

    // The pointer has not left, so the bitmap of the second picture is decoded along with its
    // counts, and the position set next is answered within the call.
    ASSERT_NO_FATAL_FAILURE(show(second));
    pane.setCursorPosition({0, 4});
    EXPECT_TRUE(label("lblRed").isVisible());
    EXPECT_EQ(label("lblRed").text().toInt(), others[0].red());

    // Out of the preview straight from the image: the next image is only counted.
    pane.setPointerLeft();
    ASSERT_NO_FATAL_FAILURE(show(first));
    pane.setCursorPosition({0, 4});
    // After the pointer left, the first look has only started the decoding of the bitmap. The
    // labels follow once it is there.
    EXPECT_FALSE(label("lblRed").isVisible());
    EXPECT_TRUE(waitUntil([&] { return label("lblRed").isVisible(); }));
    EXPECT_EQ(label("lblRed").text().toInt(), kColors[0].red());
}

TEST_F(HistogramPane, TheSavedModeChoosesCaptionAndFill)
{
    // Its luminance, 130, is none of its colours' levels.
    QImage orange(10, 10, QImage::Format_RGB888);
    // (2989 * 200 + 5866 * 120) / 10000 = 130.2, so the luminance is 130, while the colours have
    // the levels 200, 120 and 0.
    orange.fill(QColor(200, 120, 0));
    ASSERT_NO_FATAL_FAILURE(show(tiffOf(orange)));
    // Each level has a column, after one pixel at the left. A dark pixel near the bottom of column
    // 130 therefore means that the luminance is what the drawing fills.
    const auto isFilledAtLuminance = [&] {
        return view.grab().toImage().pixelColor(1 + 130, view.height() - 5).red() < 100;
    };
    EXPECT_EQ(label("txtL").text(), "Luminance");
    EXPECT_TRUE(isFilledAtLuminance());

    PreferenceController preferences;
    preferences.m_preferenceConfig->HistogramViewMode = 1;
    preferences.SaveConfig();
    // Reads the saved preference again; the picture stays the same, so only the mode can change
    // caption and fill.
    pane.initializeProperty();
    EXPECT_EQ(label("txtL").text(), "Level");
    EXPECT_FALSE(isFilledAtLuminance());
}

// Its images are texts, decoded as a bitmap as wide as the text is long, once the gate lets them through.
class Analyzer : public testing::Test {
protected:
    // Decodes use the gate and the counters of this fixture, so they have to end before its
    // members are destroyed.
    void TearDown() override { settle(); }

    void startAndHold(const char* text)
    {
        analyzer.startAnalyzeData(imageOf(text));
        // From here on the decode stands at the gate, and whatever the test starts next finds it
        // under way.
        ASSERT_TRUE(waitUntil([&] { return decodeCount == 1; }));
    }

    void settle()
    {
        // Ten permits are more than a test has decodes, so none stays blocked and the draining can
        // end. The main queue comes last because finished decodes leave their results there.
        // Unused permits remain, and later decodes pass straight through.
        gate.release(10);
        Platform::drainBackgroundTasks();
        Testing::flushMainQueue();
    }

    // Waits at the gate, and then reads each byte as a black pixel.
    template <typename Result>
    Result read(std::span<const std::uint8_t> bytes, const std::function<bool()>& wanted,
                const std::function<Result(const QImage&)>& result)
    {
        // Written by the decoding thread and read by the test after it has seen the count grow.
        // The atomic increment makes the new function visible, so the order of these two lines
        // matters.
        isWanted = wanted;
        ++decodeCount;
        gate.acquire();
        // "333" becomes 3 pixels, so the counted total in a result tells which image it belongs
        // to.
        QImage image(static_cast<int>(bytes.size()), 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        return result(image);
    }

    std::counting_semaphore<> gate{0};
    // Of both kinds, and of those that give a bitmap.
    std::atomic<int> decodeCount = 0;
    std::atomic<int> bitmapCount = 0;
    // The counted totals in the order in which results arrived, 0 for an emptied histogram.
    std::vector<std::uint64_t> shown;
    // A weak pointer watches the bitmap without keeping it alive, so it expires as soon as the
    // analyzer lets go.
    std::weak_ptr<const HistogramBitmap> shownBitmap;
    // Whether the image that is being decoded is still wanted. Set before decodeCount grows.
    std::function<bool()> isWanted;
    // Declared last and thus destroyed first, while the members that its functions use still
    // exist.
    HistogramAnalyzer analyzer{
        {[] {},
         [this](const HistogramAnalysis& result) {
             shown.push_back(result.histogram.countedTotal);
             shownBitmap = result.bitmap;
         }},
        {.decode =
             [this](std::span<const std::uint8_t> bytes, const std::function<bool()>& wanted) {
                 ++bitmapCount;
                 return read<std::shared_ptr<const HistogramBitmap>>(bytes, wanted, [](const QImage& image) {
                     return std::make_shared<const HistogramBitmap>(image);
                 });
             },
         .count =
             [this](std::span<const std::uint8_t> bytes, const std::function<bool()>& wanted,
                    QLNCtrlHistogram& histogram) {
                 return read<std::optional<QSize>>(bytes, wanted, [&](const QImage& image) {
                     // The bitmap is a temporary of this statement: counting keeps the histogram
                     // and the size, and no picture.
                     histogram.Calc(HistogramBitmap(image).pixels());
                     return std::optional(image.size());
                 });
             }}};
};

TEST_F(Analyzer, OfThreeQuickImagesOnlyTheLastIsShownAndTheMiddleOneNotDecoded)
{
    startAndHold("1");
    analyzer.startAnalyzeData(imageOf("22"));
    analyzer.startAnalyzeData(imageOf("333"));
    settle();
    EXPECT_THAT(shown, ElementsAre(3));
    // "1" was already being decoded and "333" came last. "22" was replaced while it waited, and
    // the result of "1" was dropped as overtaken.
    EXPECT_EQ(decodeCount, 2);
}

TEST_F(Analyzer, TheShownBitmapIsGoneBeforeTheNextDecodeWhichStopsOnceOvertaken)
{
    analyzer.setBitmapWanted(true);
    // One permit lets the first image through and leaves the second at the gate.
    gate.release();
    analyzer.startAnalyzeData(imageOf("1"));
    ASSERT_TRUE(waitUntil([&] { return !shown.empty(); }));
    ASSERT_FALSE(shownBitmap.expired());

    analyzer.startAnalyzeData(imageOf("22"));
    ASSERT_TRUE(waitUntil([&] { return decodeCount == 2; }));
    // The old bitmap is released before the new one is made, so the two do not take up memory
    // together.
    EXPECT_TRUE(shownBitmap.expired());
    EXPECT_TRUE(isWanted());
    analyzer.startAnalyzeData(imageOf("333"));
    // The second decode still stands at the gate and learns from its own function that a newer
    // image has come.
    EXPECT_FALSE(isWanted());
}

TEST_F(Analyzer, KeepsABitmapOnlyOnceItIsWanted)
{
    gate.release(10);
    analyzer.startAnalyzeData(imageOf("1"));
    ASSERT_TRUE(waitUntil([&] { return !shown.empty(); }));
    EXPECT_TRUE(shownBitmap.expired());
    // The result came from the counting function alone.
    EXPECT_EQ(bitmapCount, 0);

    // The same image is decoded again, and shown again with its bitmap.
    analyzer.setBitmapWanted(true);
    ASSERT_TRUE(waitUntil([&] { return !shownBitmap.expired(); }));
    EXPECT_THAT(shown, ElementsAre(1, 1));
    analyzer.startAnalyzeData(imageOf("22"));
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 3; }));
    EXPECT_FALSE(shownBitmap.expired());
    // One for the repeated "1" and one for "22", which was decoded straight to a bitmap because
    // one was wanted by then.
    EXPECT_EQ(bitmapCount, 2);

    analyzer.setBitmapWanted(false);
    analyzer.startAnalyzeData(imageOf("333"));
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 4; }));
    EXPECT_THAT(shown, ElementsAre(1, 1, 2, 3));
    // The bitmap of "22" is gone as well, since the new result brought none.
    EXPECT_TRUE(shownBitmap.expired());
    EXPECT_EQ(bitmapCount, 2);
}

// Between its bands a decode waits while the preview decodes the picture that the user waits for, but not
// once it is overtaken: the images after it would wait in the queue, each with its bytes.
TEST_F(Analyzer, ADecodeWaitsForThePictureUnlessItIsOvertaken)
{
    startAndHold("1");
    // The picture counts as being decoded for as long as this pointer is held; resetting it lets
    // the waiting decode go on.
    std::shared_ptr<const Platform::PictureFirst> picture = Platform::PictureFirst::hold();
    std::mutex mutex;
    std::string order;
    // Two threads write to the string, hence the lock.
    const auto note = [&](char step) {
        const std::lock_guard lock(mutex);
        order += step;
    };
    std::latch started(1);
    std::thread band([&] {
        started.count_down();
        // Called in place of the held decode, this blocks while the picture has priority and then
        // answers that the image is still wanted.
        EXPECT_TRUE(isWanted());
        note('b');
    });
    started.wait();
    // Noted before the picture is released: 'b' can only come after the reset, so the order has to
    // be "pb".
    note('p');
    picture.reset();
    band.join();
    EXPECT_EQ(order, "pb");

    picture = Platform::PictureFirst::hold();
    std::thread overtaken([&] { EXPECT_FALSE(isWanted()); });
    analyzer.startAnalyzeData(imageOf("22"));
    // The thread is joined while the picture is still held, so the test would hang here if being
    // overtaken did not end the wait.
    overtaken.join();
    picture.reset();
}

TEST_F(Analyzer, NoImageEmptiesAtOnceAndForGood)
{
    startAndHold("1");
    analyzer.startAnalyzeData(imageOf("22"));
    analyzer.startAnalyzeData(nullptr);
    // The gate is still closed, so the empty result cannot have waited for the decode of "1".
    ASSERT_TRUE(waitUntil([&] { return !shown.empty(); }));
    settle();
    // Even after the held decode has ended, its result is not shown over the emptied histogram.
    EXPECT_THAT(shown, ElementsAre(0));
    EXPECT_EQ(decodeCount, 1);
}

TEST_F(Analyzer, AnUnchangedImageIsNotCountedAgain)
{
    // The second "22" is another object with the same bytes, and "33" has the same length but
    // other bytes.
    for (const char* text : {"22", "22", "33"}) {
        const Ref<QLNImageInfo> image = imageOf(text);
        analyzer.startAnalyzeData(image);
        // Starting the same object again neither decodes nor shows anything more.
        analyzer.startAnalyzeData(image);
        settle();
    }
    EXPECT_THAT(shown, ElementsAre(2, 2, 2));
    // One decode for "22" and one for "33". The equal image in between was shown from the result
    // already there, so the contents decide and not the object.
    EXPECT_EQ(decodeCount, 2);
}

} // namespace
