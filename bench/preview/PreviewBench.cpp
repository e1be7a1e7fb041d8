/*
 * Shows pictures in a real preview pane and times what a user would wait for: the first sharp
 * view, turning, zooming and panning. Large pictures are compared with small ones or with a bare
 * decode, so the limits hold on machines of different speed. Decoding goes on while the event loop
 * runs, so a picture counts as shown only once the pane reports it sharp. The pane shows each
 * image under one fixed file ID, for which main registers a record first.
 */
#include "Platform/Gui/ImageDecoder.h"
#include "Platform/Gui/MainLoop.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/Area/PreviewViewContentView.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <QApplication>

using namespace std::chrono_literals;

namespace {

constexpr QSize kPaneSize(1500, 1000);
constexpr int kZoom400Percent = 1;
constexpr int kFrames = 30;
const std::string kFileID = "picture";

Ref<QLNImageInfo> makeJpeg(int width, int height)
{
    const std::string bytes = Testing::jpegBytes({.width = width, .height = height, .detailed = true});
    auto image = MakeRef<QLNImageInfo>();
    image->SetData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true);
    return image;
}

class Pane {
public:
    Pane()
    {
        m_pane.setSplitMode(SplitMode::Single);
        m_pane.resize(kPaneSize);
        m_pane.show();
    }

    PreviewView& area() { return *m_pane.getActivePreview(); }
    void paint() { area().contentView().repaint(); }

    // Clears the pane before it sets the image, so that repeated runs with the same picture do not
    // start from one already on display.
    void show(const Ref<QLNImageInfo>& image)
    {
        area().clearImageData();
        area().setImageData(image, kFileID);
        waitUntilSharp();
    }

    // Returns the longest time, in seconds, for which the event loop did not come round.
    double waitUntilSharp()
    {
        double longest = 0;
        while (!area().isImageSharp())
            longest = std::max(longest, Bench::seconds([] { Platform::MainLoop::runFor(1ms); }));
        return longest;
    }

    // Moves from (1000, 1000) to (2073, 1667) and repaints at every step, so no two frames show
    // the same part.
    void pan()
    {
        for (int frame = 0; frame < kFrames; ++frame) {
            area().scrollTo({1000.0 + 37 * frame, 1000.0 + 23 * frame});
            paint();
        }
    }

    // The angle goes from 1 to 21.3 in steps of 0.7, so every frame has to be drawn anew.
    void turn()
    {
        for (int frame = 0; frame < kFrames; ++frame) {
            area().setRotate(1 + 0.7 * frame);
            paint();
        }
    }

private:
    PreviewPainView m_pane;
};

void measureFirstPicture()
{
    const Ref<QLNImageInfo> image = makeJpeg(6000, 4000);
    Pane pane;
    const auto showFitted = [&] {
        pane.show(image);
        pane.paint();
    };
    const auto decode = [&] {
        benchmark::DoNotOptimize(Platform::decodeImage(image->GetBytes(), {.maxEdge = kPaneSize.width()}));
    };
    Bench::expectAtMost("24 megapixels sharp and fitted / decoding at that size",
                        Bench::ratio(showFitted, decode), 1.3);
}

void measureLargePicture()
{
    // About 100 megapixels against 6 is nearly 17 times the pixels. The limit of 1.5 on turning
    // and panning therefore holds only if a frame's cost does not follow the size of the picture.
    const Ref<QLNImageInfo> largeImage = makeJpeg(12240, 8160);
    Pane small;
    Pane large;
    small.show(makeJpeg(3000, 2000));
    large.show(largeImage);

    small.area().setActionMode(ActionMode::Crop);
    large.area().setActionMode(ActionMode::Crop);
    Bench::expectAtMost("turning 100 megapixels / 6",
                        Bench::ratio([&] { large.turn(); }, [&] { small.turn(); }), 1.5);
    small.area().setActionMode(ActionMode::Hand);
    large.area().setActionMode(ActionMode::Hand);

    // This is the first call to ask for the large picture at this scale. If it is sharp right
    // afterwards, the full-size level was decoded too early, and the check counts 1 instead of 0.
    // The call itself blocks the thread, so its time counts as a stall too.
    double longestStall = Bench::seconds([&] { large.area().setScaleValue(kZoom400Percent); });
    Bench::expectAtMost("full-size levels decoded before a zoom needed one",
                        large.area().isImageSharp() ? 1 : 0, 0);
    longestStall = std::max(longestStall, large.waitUntilSharp());
    const double decoding =
        Bench::seconds([&] { benchmark::DoNotOptimize(Platform::decodeImage(largeImage->GetBytes())); });
    Bench::expectAtMost("longest stall while zooming into 100 megapixels / decoding", longestStall / decoding,
                        0.2);

    // Both pictures have to be sharp at this scale before panning, or the decoding would be timed
    // along with it.
    small.area().setScaleValue(kZoom400Percent);
    small.waitUntilSharp();
    Bench::expectAtMost("panning 100 megapixels at 400 % / 6",
                        Bench::ratio([&] { large.pan(); }, [&] { small.pan(); }), 1.5);
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QApplication application(argc, argv);
    const Platform::MainLoop mainLoop;
    MainController& core = *MainController::GetInstance();
    core.Init();
    const auto record = MakeRef<QLNFileInfo>(kFileID, Testing::home(), "picture.jpg");
    record->m_fileType = ImageType::JPEG;
    core.m_fileController->AddFileInfo(record);

    measureFirstPicture();
    measureLargePicture();

    Platform::drainBackgroundTasks();
    core.End();
    return Bench::exitStatus();
}
