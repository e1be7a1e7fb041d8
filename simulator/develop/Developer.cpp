#include "simulator/develop/Developer.h"

#include "QDEV.h"
#include "simulator/develop/ColorTable.h"
#include "simulator/develop/Filters.h"
#include "simulator/develop/ImageSizes.h"
#include "simulator/picture/Geometry.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/MakerNote.h"
#include "simulator/picture/TiffEncoder.h"

#include <algorithm>

namespace Simulator {
namespace {

constexpr int kLongestFastPreview = 2000;
constexpr int kLargestDivisor = 8;
constexpr double kTeleConverterFactor = 1.4;
constexpr std::uint16_t kExifSrgb = 1;
constexpr std::uint16_t kExifUncalibrated = 0xFFFF;

// The decoder divides by these almost for free.
int divisorFor(Size picture, Purpose purpose)
{
    int divisor = 1;
    while (purpose == Purpose::FastPreview && divisor < kLargestDivisor &&
           std::max(picture.width, picture.height) > kLongestFastPreview * divisor)
        divisor *= 2;
    return divisor;
}

Size divided(Size size, int divisor)
{
    return {(size.width + divisor - 1) / divisor, (size.height + divisor - 1) / divisor};
}

Rectangle centred(Size part, Size whole, double magnification)
{
    const int width = std::max(1, static_cast<int>(part.width / magnification));
    const int height = std::max(1, static_cast<int>(part.height / magnification));
    return {(whole.width - width) / 2, (whole.height - height) / 2, width, height};
}

// Everything but colour: the picture in its final shape, size and orientation, with the filters applied.
Bitmap framedPicture(std::string_view jpeg, Size stored, int orientation, const Settings& settings,
                     Purpose purpose)
{
    const std::int64_t imageSize = settings[Parameter::ImageSize];
    const int divisor = divisorFor(stored, purpose);
    const Size shaped = shapedSize(stored, imageSize);
    const Size converted = scaledSize(shaped, imageSize);
    const Size frame = divided(shaped, divisor);
    const bool teleConverter = settings[Parameter::DigitalTeleConv] == QDEV_SWITCH_ON;

    Bitmap picture = decodeJpeg(jpeg, Channels::Rgb, divisor);
    const Rectangle part = centred(frame, picture.size(), teleConverter ? kTeleConverterFactor : 1);
    const Size working = converted.width < frame.width ? converted : frame;
    picture = resample(std::move(picture), part, working);
    applyFilters(picture, settings);

    // A preview shows how little detail a small size has, but keeps its own size, and so the user's zoom.
    if (purpose != Purpose::Conversion)
        picture = resample(std::move(picture), {0, 0, working.width, working.height}, frame);

    const auto quarterTurns = static_cast<int>(settings[Parameter::Rotation] - QDEV_ROTATION_0);
    return upright(std::move(picture), turnedOrientation(orientation, quarterTurns));
}

Exif developedExif(Exif exif, Size size, const Settings& settings, std::optional<int> rating)
{
    exif.setShort(Tags::kOrientation, 1);
    exif.remove(Tags::kImageWidth);
    exif.remove(Tags::kImageLength);
    for (const Tag stale : Tags::kPrivatePreviews)
        exif.remove(stale);
    exif.setLong(Tags::kPixelXDimension, size.width);
    exif.setLong(Tags::kPixelYDimension, size.height);
    if (rating)
        exif.setShort(Tags::kRating, static_cast<std::uint16_t>(*rating));

    // Cameras mark Adobe RGB by the DCF option index, not by a profile.
    if (settings[Parameter::ColorSpace] == QDEV_COLORSPACE_ADOBE_RGB) {
        exif.setShort(Tags::kColorSpace, kExifUncalibrated);
        exif.setText(Tags::kInteroperabilityIndex, "R03");
    } else if (!exif.contains(Tags::kColorSpace)) {
        exif.setShort(Tags::kColorSpace, kExifSrgb);
    }

    Platform::PropertyList note = MakerNote::read(exif);
    note.setDictionary(MakerNote::kSettings, settings.toPropertyList());
    for (const char* onlyOfRaw : {MakerNote::kMultiShotKind, MakerNote::kFrameNumber, MakerNote::kFrameTotal})
        note.remove(onlyOfRaw);
    MakerNote::write(exif, note);
    return exif;
}

std::string encodeWithQuality(const Bitmap& picture, std::int64_t imageQuality)
{
    switch (imageQuality) {
    case QDEV_IMAGEQUALITY_SUPERFINE:
        return encodeJpeg(picture, 98, Chroma::Full);
    case QDEV_IMAGEQUALITY_NORMAL:
        return encodeJpeg(picture, 80);
    default:
        return encodeJpeg(picture, 94);
    }
}

} // namespace

Settings shootingConditions(Size picture)
{
    Settings settings;
    settings.set(Parameter::ImageSize, wholeImageSize(picture));
    return settings;
}

std::string develop(std::string_view jpeg, const Settings& settings, Purpose purpose,
                    std::optional<int> rating)
{
    const JpegLayout source = JpegLayout::read(ByteReader(jpeg));
    const Exif sourceExif = source.exif();
    Bitmap picture = framedPicture(jpeg, source.size, sourceExif.orientation(), settings, purpose);
    Exif exif = developedExif(sourceExif, picture.size(), settings, rating);
    const ColorTable colors{Look(settings)};

    const bool keepsProfile = source.components == 3 && settings.isNeutral(Parameter::ColorSpace);
    const std::string profile = keepsProfile ? source.colorProfile() : std::string();

    const std::int64_t fileType = settings[Parameter::FileType];
    if (purpose != Purpose::Conversion || fileType == QDEV_FILETYPE_JPEG) {
        const std::string pixels =
            encodeWithQuality(colors.apply(std::move(picture)), settings.effective(Parameter::ImageQuality));
        return withSegments(pixels, exifSegment(exif) + colorProfileSegments(profile));
    }
    if (!profile.empty())
        exif.setBytes(Tags::kColorProfile, profile);
    if (fileType == QDEV_FILETYPE_TIFF16)
        return encodeTiff(colors.applyDeep(picture), exif);
    return encodeTiff(colors.apply(std::move(picture)), exif);
}

} // namespace Simulator
