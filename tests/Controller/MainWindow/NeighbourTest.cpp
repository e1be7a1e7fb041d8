#include "WindowTest.h"

#include "Controller/MainWindow/Preview/NeighbourCache.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/ImageController.h"
#include "Views/PreviewPain/Area/PreviewImage.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "support/TestPictures.h"

#include <future>

namespace {

NeighbourCache::Entry pictureOf(const Picture& picture)
{
    const std::string bytes = jpegBytes(picture);
    auto source = MakeRef<QLNImageInfo>();
    source->SetData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true);
    return {source, PreviewImage::open(source, 0)};
}

} // namespace

TEST(NeighbourRules, TheNextFileComesFirstThenThePreviousOne)
{
    const StripEntries strip({"A", "B", "C"});
    struct Case {
        std::string active;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case>{{"B", {"C", "A"}}, {"A", {"B"}}, {"C", {"B"}}, {"X", {}}})
        EXPECT_EQ(neighboursToDecode(strip, c.active), c.expected) << c.active;
    EXPECT_THAT(neighboursToDecode(StripEntries({"A"}), "A"), IsEmpty());
}

TEST(NeighbourRules, NothingIsDecodedAheadUnlessTheUserRestsOnASharpPictureAndOnlyThePreviewRuns)
{
    const DecodeAheadState resting{.isIdle = true, .isActiveSharp = true};
    EXPECT_TRUE(mayDecodeAhead(resting));
    for (bool DecodeAheadState::*busy :
         {&DecodeAheadState::isClosing, &DecodeAheadState::isLoading, &DecodeAheadState::isCameraDeveloping,
          &DecodeAheadState::isDecoding}) {
        DecodeAheadState state = resting;
        state.*busy = true;
        EXPECT_FALSE(mayDecodeAhead(state));
    }
    for (bool DecodeAheadState::*ready : {&DecodeAheadState::isIdle, &DecodeAheadState::isActiveSharp}) {
        DecodeAheadState state = resting;
        state.*ready = false;
        EXPECT_FALSE(mayDecodeAhead(state));
    }

    // While the camera develops the preview, only what the user does counts.
    const DecodeAheadState developing{
        .isPreviewing = true, .isLoading = true, .isCameraDeveloping = true, .isActiveSharp = true};
    EXPECT_TRUE(mayDecodeAhead(developing));
    for (bool DecodeAheadState::*busy : {&DecodeAheadState::isClosing, &DecodeAheadState::isDecoding}) {
        DecodeAheadState state = developing;
        state.*busy = true;
        EXPECT_FALSE(mayDecodeAhead(state));
    }
}

TEST(NeighbourRules, TheBoundInBytesDropsWhatLiesFarthestAndNeverTheActiveFile)
{
    const StripEntries strip({"A", "B", "C", "D", "E"});
    const NeighbourCache::Entry a = pictureOf({.color = 0xC03030});
    const std::uint64_t each = a.picture->byteCount();
    // Room for two neighbours beside the active file, which the area holds anyway.
    NeighbourCache cache(2 * each + each / 2);
    cache.insert("A", a);
    cache.insert("B", pictureOf({.color = 0x30C030}));
    cache.insert("C", pictureOf({.color = 0x3030C0}));
    cache.insert("gone", pictureOf({.color = 0x808080}));

    // Active C: B is at 1, A at 2, and a file that has left the strip is the farthest of all.
    EXPECT_TRUE(cache.makeRoom(each, 1, strip, "C"));
    EXPECT_EQ(cache.find("gone"), nullptr);
    EXPECT_EQ(cache.find("A"), nullptr);
    EXPECT_NE(cache.find("B"), nullptr);
    EXPECT_NE(cache.find("C"), nullptr);
    cache.insert("D", pictureOf({.color = 0x30C0C0}));

    // The two neighbours of C fill the bound, and none of them is farther than a third at distance 1.
    EXPECT_FALSE(cache.makeRoom(each, 1, strip, "C"));
    EXPECT_EQ(cache.size(), 3U);

    // Moving on to D puts B at 2, which gives way to E.
    EXPECT_TRUE(cache.makeRoom(each, 1, strip, "D"));
    EXPECT_EQ(cache.find("B"), nullptr);
    EXPECT_NE(cache.find("C"), nullptr);
    EXPECT_NE(cache.find("D"), nullptr);

    // A jump to A leaves nothing that one step from there could use.
    cache.dropFartherThan(1, strip, "A");
    EXPECT_EQ(cache.size(), 0U);
}

TEST(NeighbourRules, APictureBelongsToItsFileIDAndToItsBytes)
{
    NeighbourCache cache;
    const NeighbourCache::Entry red = pictureOf({.color = 0xC03030});
    cache.insert("A_jpg_100_1", red);
    EXPECT_EQ(cache.find("A_jpg_100_2"), nullptr);

    const Ref<QLNImageInfo> sameBytes = pictureOf({.color = 0xC03030}).source;
    const Ref<QLNImageInfo> otherBytes = pictureOf({.color = 0x3030C0}).source;
    EXPECT_EQ(cache.sameAs("A_jpg_100_1", sameBytes), red.source);
    EXPECT_EQ(cache.sameAs("A_jpg_100_1", otherBytes), otherBytes);
    EXPECT_EQ(cache.sameAs("B_jpg_100_1", sameBytes), sameBytes);
}

class Neighbours : public WindowTest {
protected:
    void SetUp() override
    {
        writeJpeg(app.path("A.jpg"), {.color = kRed});
        writeJpeg(app.path("B.jpg"), {.color = kGreen, .shotNumber = 2});
        writeJpeg(app.path("C.jpg"), {.color = kBlue, .shotNumber = 3});
        app.launch();
        app.click("B.jpg");
    }

    NeighbourDecoder& decoder() const { return *app.context().neighbours; }

    bool isHeld(const std::string& name) const { return decoder().cache().find(app.fileID(name)) != nullptr; }

    // Held, and its pixels still on their way.
    bool isBeingDecoded(const std::string& name) const
    {
        const NeighbourCache::Entry* entry = decoder().cache().find(app.fileID(name));
        return entry && entry->picture->pixelsFor(1).isNull();
    }

    void waitForRest() const
    {
        ASSERT_TRUE(waitUntil([&] { return isHeld("A.jpg") && isHeld("C.jpg") && !decoder().isDecoding(); }));
    }

    // Keeps the camera queue, on which the file's own load runs, busy until the end of the test.
    void holdCameraQueue()
    {
        app.context().tasks.postToCamera([future = m_release.get_future().share()] { future.wait(); });
    }

    void TearDown() override { releaseCameraQueue(); }

    void releaseCameraQueue()
    {
        if (!std::exchange(m_isReleased, true))
            m_release.set_value();
    }

private:
    std::promise<void> m_release;
    bool m_isReleased = false;
};

TEST_F(Neighbours, AnArrowKeyPaintsTheNextFileBeforeItsOwnLoadAndTheLoadKeepsThatPicture)
{
    waitForRest();
    holdCameraQueue();
    app.press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(app.shown(), "C.jpg");
    EXPECT_TRUE(app.area().isImageSharp());

    releaseCameraQueue();
    app.settle();
    EXPECT_EQ(app.shown(), "C.jpg");
    EXPECT_EQ(colorOf(), "blue");
    EXPECT_EQ(app.context().images().GetImageInfo(app.area().previewIndex()),
              decoder().cache().find(app.fileID("C.jpg"))->source);
    // C is the last file, so resting on it decodes only the one before it.
    EXPECT_TRUE(waitUntil([&] { return isHeld("B.jpg") && !decoder().isDecoding(); }));
}

TEST_F(Neighbours, AKeyHeldDownPaintsTheNextFileAtItsPressAndTheDecodingAheadGoesOn)
{
    waitForRest();
    app.keyDown(Qt::Key_Right);
    EXPECT_EQ(app.shown(), "C.jpg");
    EXPECT_TRUE(app.area().isImageSharp());
    EXPECT_TRUE(waitUntil([&] { return colorOnScreen() == "blue"; }));
    // Still down: what lies beside the new file is read now, not once the key comes up.
    EXPECT_TRUE(waitUntil([&] { return isHeld("B.jpg") && !decoder().isDecoding(); }));

    app.keyUp(Qt::Key_Right);
    app.settle();
    EXPECT_EQ(app.shown(), "C.jpg");
    EXPECT_THAT(app.selection(), ElementsAre("C.jpg"));
}

TEST_F(Neighbours, AFileThatChangedOnDiskIsNotPaintedFromWhatWasDecodedBefore)
{
    waitForRest();
    writeJpeg(app.path("new"), {.width = 300, .height = 200, .color = kRed});
    std::filesystem::rename(app.path("new"), app.path("C.jpg"));
    app.wakeWatch();
    ASSERT_TRUE(waitUntil([&] { return !isHeld("C.jpg"); }));

    // While its load waits, the file is decoded anew and painted as it is now.
    holdCameraQueue();
    app.press(QKeySequence(Qt::Key_Right));
    EXPECT_NE(colorOnScreen(), "blue");
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "C.jpg" && colorOnScreen() == "red"; }));
    releaseCameraQueue();
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "C.jpg" && colorOf() == "red"; }));
}

class FourNeighbours : public Neighbours {
protected:
    void SetUp() override
    {
        // Large enough that its decode takes a while, and that its full-size pixels alone pass the bound.
        writeJpeg(app.path("D.jpg"), {.width = 6000, .height = 4000, .detailed = true, .shotNumber = 4});
        Neighbours::SetUp();
    }
};

TEST_F(FourNeighbours, ANeighbourIsDecodedAtTheSizeAtWhichItIsShownAndPaintedSharpFromThat)
{
    waitForRest();
    app.press(QKeySequence(Qt::Key_Right));
    ASSERT_TRUE(waitUntil([&] { return isHeld("D.jpg") && !decoder().isDecoding(); }));
    const NeighbourCache::Entry& next = *decoder().cache().find(app.fileID("D.jpg"));
    const double scale = app.area().scaleToShow(*next.picture, *next.source, app.fileID("D.jpg"));
    ASSERT_LT(scale, 0.5);

    // Not a halving of the 6000 by 4000 pixels, which would be larger than what the screen shows.
    const QSize decoded = next.picture->pixelsFor(scale).size();
    EXPECT_NEAR(decoded.width(), 6000 * scale, 1);
    EXPECT_NEAR(decoded.height(), 4000 * scale, 1);
    EXPECT_EQ(next.picture->byteCount(),
              next.source->GetSize() + next.picture->byteCountOfEdge(decoded.width()));

    holdCameraQueue();
    app.press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(app.shown(), "D.jpg");
    EXPECT_TRUE(app.area().isImageSharp());
}

TEST_F(FourNeighbours, APictureLetGoWhileItDecodesDoesNotEndTheDecodingAhead)
{
    waitForRest();
    app.press(QKeySequence(Qt::Key_Right));
    ASSERT_TRUE(waitUntil([&] { return isBeingDecoded("D.jpg"); }));

    // Three steps away from A, so D is let go before its pixels arrive.
    app.click("A.jpg", Qt::NoModifier, false);
    EXPECT_TRUE(waitUntil([&] { return isHeld("B.jpg") && !decoder().isDecoding(); }));
    EXPECT_FALSE(isHeld("D.jpg"));
}

TEST_F(FourNeighbours, APictureThatGainedFinerPixelsWhileShownIsLetGoOnceItPassesTheBound)
{
    waitForRest();
    app.press(QKeySequence(Qt::Key_Right));
    ASSERT_TRUE(waitUntil([&] { return isHeld("D.jpg") && !decoder().isDecoding(); }));
    app.press(QKeySequence(Qt::Key_Right));
    app.settle();
    app.choose("MENU_SCALE_VALUE_4");
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "D.jpg" && app.area().isImageSharp(); }));

    // One step back, D is a neighbour again, but its full-size pixels alone pass the bound. It is let go once
    // C is on the screen.
    app.press(QKeySequence(Qt::Key_Left));
    EXPECT_TRUE(waitUntil([&] { return !isHeld("D.jpg"); }));
    EXPECT_LE(decoder().cache().byteCount(app.fileID("C.jpg")), NeighbourCache::kByteLimit);
}

using DevelopingNeighbours = WindowTest;

TEST_F(DevelopingNeighbours, TheNeighboursAreDecodedWhileTheCameraDevelopsAndTheNextKeyPaintsFromThem)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    const NeighbourDecoder& decoder = *app.context().neighbours;
    const auto isHeld = [&](const char* name) { return decoder.cache().find(app.fileID(name)) != nullptr; };
    CallLatch render("PreviewImage");
    app.click("B.KDW", {}, false);
    ASSERT_TRUE(waitUntil([&] { return render.reached(); }));
    EXPECT_TRUE(waitUntil([&] { return isHeld("A.KDW") && isHeld("C.KDW") && !decoder.isDecoding(); }));
    EXPECT_EQ(status(), ProcessingStatus::Rendering);

    // Painted while the key is still down.
    app.keyDown(Qt::Key_Right);
    EXPECT_EQ(app.shown(), "C.KDW");
    EXPECT_EQ(colorOf(), "blue");
    app.keyUp(Qt::Key_Right);
}
