/*
 * Checks that the simulated camera is fast enough to stand behind other tests. A fast preview of
 * an edited picture is held against a bare JPEG decode and encode, and inspecting a large file
 * against inspecting a small one. The USB connection is opened before either measurement.
 */
#include "QDEV.h"
#include "simulator/picture/JpegCodec.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"

#include <stdexcept>

namespace {

void check(QDEV_RESULT code)
{
    if (code != QDEV_OK)
        throw std::runtime_error("a call failed with " + std::to_string(code));
}

void measurePreview(const std::string& folder)
{
    const Testing::Picture picture{.width = 3000, .height = 2000, .detailed = true};
    const std::string jpeg = Testing::jpegBytes(picture);
    // The picture and the edit are sent once and stay in place, so each timed preview renders the
    // same edit.
    check(QDEV_SendImage(Testing::writeKdw(folder + "/PREVIEW.KDW", picture).c_str()));
    check(QDEV_SetStockmode(QDEV_STOCKMODE_TARSIL));
    check(QDEV_SetExposureBias(20));
    check(QDEV_SetWhiteBalance(QDEV_WB_SHADE, 0, 1, -1));
    check(QDEV_SetShadowTone(10));
    check(QDEV_SetSharpness(10));

    const auto preview = [] {
        // The library allocates the preview, so each run has to hand it back through
        // QDEV_DeletePreviewImage.
        uint8_t* bytes = nullptr;
        int64_t size = 0;
        check(QDEV_PreviewImage(QDEV_PREVIEW_FAST, &bytes, &size));
        QDEV_DeletePreviewImage(bytes);
    };
    const auto bare = [&] { Simulator::encodeJpeg(decodeJpeg(jpeg, Simulator::Channels::Rgb, 2), 94); };
    Bench::expectAtMost("fast preview of an edit / bare decode and encode", Bench::ratio(preview, bare, 15),
                        2.5);
}

// Writes the file at once, outside the timing, and returns work that inspects it 200 times. The
// path is copied into that work, since the caller passes a temporary.
Bench::Work inspecting(const std::string& path, std::size_t size)
{
    Testing::writeKdw(path, {.rawBytes = size});
    return [path] {
        for (int round = 0; round < 200; ++round) {
            int64_t supported = 0;
            int64_t attached = 0;
            InspectInfo info;
            check(QDEV_Inspect(path.c_str(), &supported, &attached, nullptr, nullptr, nullptr, &info, nullptr,
                               nullptr));
        }
    };
}

} // namespace

int main()
{
    const Testing::Sandbox sandbox;
    const std::string folder = Testing::makeFolder();
    Testing::plugCamera();
    check(QDEV_OpenUSB());

    measurePreview(folder);
    const Bench::Work large = inspecting(folder + "/LARGE.KDW", 50 << 20);
    const Bench::Work small = inspecting(folder + "/SMALL.KDW", 1 << 20);
    // An inspection that read the raw data would take up to 50 times as long on the large file,
    // far over the limit of 1.2.
    Bench::expectAtMost("inspecting 50 MB / inspecting 1 MB", Bench::ratio(large, small, 15), 1.2);
    return Bench::exitStatus();
}
