#include "simulator/picture/Geometry.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/NewFiles.h"
#include "simulator/qdev/PictureFile.h"

#include <cmath>
#include <unistd.h>

using namespace Simulator;

namespace {

constexpr int kQuality = 97;

// The caller truncates and rounds, so an area may overhang the box by a little.
constexpr double kOverhang = 2;

Rectangle checkedArea(const QDEV_CROP_AREA& area, Size picture, double angle)
{
    require(std::isfinite(angle), QDEV_ERROR_ARGUMENT);
    const BoundingBox box(picture, angle);
    const auto fits = [](double start, double length, double extent) {
        return start >= -kOverhang && length >= 1 && start + length <= extent + kOverhang;
    };
    require(fits(static_cast<double>(area.x), static_cast<double>(area.width), box.width) &&
                fits(static_cast<double>(area.y), static_cast<double>(area.height), box.height),
            QDEV_ERROR_ARGUMENT);
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

// XMP may repeat the orientation, as an attribute or as an element, and some viewers prefer it to Exif's.
std::string withUprightXmp(std::string payload)
{
    for (const std::string_view opening :
         {"tiff:Orientation=\"", "tiff:Orientation='", "<tiff:Orientation>"}) {
        const std::size_t found = payload.find(opening);
        if (found != std::string::npos && found + opening.size() < payload.size())
            payload[found + opening.size()] = '1';
    }
    return payload;
}

std::string croppedMetadata(const JpegLayout& layout, Size size)
{
    std::string segments;
    if (const std::optional<ByteReader> block = layout.exifBlock()) {
        segments = exifSegment(Exif::patchedForNewPixels(block->readAll(), size));
    } else {
        Exif exif;
        exif.setShort(Tags::kOrientation, 1);
        exif.setLong(Tags::kPixelXDimension, size.width);
        exif.setLong(Tags::kPixelYDimension, size.height);
        segments = exifSegment(exif);
    }

    // Left out: JFIF and Adobe's segment, which describe the old coding, and the index of further pictures.
    for (const JpegSegment& segment : layout.segments) {
        const bool isStale = segment.marker == kMarkerApp0 || segment.marker == kMarkerApp14 ||
                             (segment.marker == kMarkerApp2 && !segment.isColorProfile());
        if (!segment.isMetadata() || isStale || segment.exifBlock())
            continue;
        const std::string payload = segment.payload.readAll();
        segments +=
            segmentBytes(segment.marker, segment.marker == kMarkerApp1 ? withUprightXmp(payload) : payload);
    }
    return segments;
}

void replacePicture(const std::string& path, const std::string& jpeg)
{
    Platform::SafeFile file(path);
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        // Renaming would get round the protection that the photographer gave the file.
        require(S_ISREG(old.st_mode) && access(path.c_str(), W_OK) == 0, QDEV_ERROR_WRITE);
        file.setModificationTime(timeOfChange(old.st_mtim));
    }
    require(file.write(jpeg) && !file.replace(), QDEV_ERROR_WRITE);
}

// Under any other name than the source's the crop is a new file, which never replaces anything, nor takes
// over a sidecar that an earlier file of that name left behind. It gets the source's rating and settings.
void createPicture(const std::string& path, const std::string& jpeg, const Sidecar& sidecar)
{
    Platform::SafeFile file = beginNewFile(path);
    require(file.write(jpeg) && publishAs(file, path, sidecar), QDEV_ERROR_WRITE);
}

} // namespace

QDEV_RESULT QDEV_CropImage(const char* sourcePath, const char* outputPath, int64_t width, int64_t height,
                           QDEV_CROP_AREA area, double angle)
{
    return answer(__func__, [&] {
        const std::string output = requiredText(outputPath);
        require(output.size() < QDEV_TEXT_SIZE, QDEV_ERROR_WRITE);
        const std::string source = OpenFile(requiredPath(sourcePath), QDEV_ERROR_FILE_READ).bytes().readAll();
        require(source.starts_with("\xFF\xD8"), QDEV_ERROR_FILE_UNMATCH);

        const JpegLayout layout = JpegLayout::read(ByteReader(source));
        const int orientation = layout.exif().orientation();
        const Size displayed = uprightSize(layout.size, orientation);
        require(displayed.width == width && displayed.height == height, QDEV_ERROR_FILE_UNMATCH);

        const Rectangle part = checkedArea(area, displayed, angle);
        const Bitmap cropped =
            turnAndCut(upright(decodeJpeg(source, Channels::AsStored), orientation), angle, part);
        const std::string jpeg = withSegments(encodeJpeg(cropped, kQuality, Chroma::Full),
                                              croppedMetadata(layout, cropped.size()));

        if (output == sourcePath)
            replacePicture(output, jpeg);
        else
            createPicture(output, jpeg, Sidecar::read(sourcePath));
    });
}
