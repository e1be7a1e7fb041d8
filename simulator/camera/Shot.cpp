/*
 * Records the circumstances of a simulated shot as Exif data, and packs JPEG files into KDW files.
 * The first path fills an empty Exif block from a Shot, group by group, and ends with the maker's
 * note. The second starts from the Exif that the JPEG has already, changes what the camera would
 * record differently, and then fits the picture into the space that the metadata leaves.
 */
#include "simulator/camera/Shot.h"

#include "simulator/picture/Geometry.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/picture/MakerNote.h"

#include <cmath>

namespace Simulator {
namespace {

using namespace std::string_literals;

constexpr std::uint16_t kExifAperturePriority = 3;
constexpr std::uint16_t kExifSrgb = 1;
constexpr std::uint16_t kExifInches = 2;
constexpr std::uint16_t kExifCentred = 1;

// Rounds to the nearest whole number, where a plain cast would cut 55.99 to 55. The result is
// unsigned, so negative values must not come through here.
std::uint32_t rounded(double value)
{
    return static_cast<std::uint32_t>(std::lround(value));
}

void recordEquipment(Exif& exif, const Shot& shot)
{
    // A focal length of 70 still belongs to the shorter lens; 71 is the first that counts as
    // telephoto.
    const bool telephoto = shot.focalLength > 70;
    exif.setText(Tags::kMake, kMake);
    exif.setText(Tags::kModel, shot.model);
    exif.setText(Tags::kSoftware, shot.model + " Ver1.00");
    exif.setText(Tags::kBodySerialNumber, "S0010452");
    exif.setText(Tags::kLensModel, telephoto ? "Simulated 70-300mm F4" : "Simulated 14-70mm F2");
    exif.setText(Tags::kLensSerialNumber, telephoto ? "L0030871" : "L0020316");
    exif.setText(Tags::kArtist, "Quillon");
    exif.setText(Tags::kCopyright, "Sample picture\0Free for any use"s);
}

void recordExposure(Exif& exif, const Shot& shot)
{
    // Short times are kept as a fraction of one, longer ones in tenths of a second: 0.004 becomes
    // 1/250, and 0.5 becomes 5/10. The time must be above zero, as it is a divisor here.
    if (shot.exposureSeconds < 0.3)
        exif.setRational(Tags::kExposureTime, 1, rounded(1 / shot.exposureSeconds));
    else
        exif.setRational(Tags::kExposureTime, rounded(shot.exposureSeconds * 10), 10);
    exif.setRational(Tags::kFNumber, rounded(shot.aperture * 10), 10);
    exif.setRational(Tags::kFocalLength, shot.focalLength, 1);
    exif.setSignedRational(Tags::kExposureBias, shot.biasThirds, 3);
    exif.setShort(Tags::kIsoSpeed, static_cast<std::uint16_t>(shot.isoSpeed));
    exif.setShort(Tags::kExposureProgram, kExifAperturePriority);
    exif.setShort(Tags::kMeteringMode, static_cast<std::uint16_t>(shot.metering));
}

void recordFormat(Exif& exif, Size size)
{
    exif.setRational(Tags::kXResolution, 72, 1);
    exif.setRational(Tags::kYResolution, 72, 1);
    exif.setShort(Tags::kResolutionUnit, kExifInches);
    exif.setShort(Tags::kYCbCrPositioning, kExifCentred);
    exif.setBytes(Tags::kExifVersion, "0232");
    exif.setBytes(Tags::kFlashpixVersion, "0100");
    // Y, Cb, Cr and an unused fourth channel. The suffix keeps the closing zero, as the tag takes
    // four bytes.
    exif.setBytes(Tags::kComponentsConfiguration, "\1\2\3\0"s);
    exif.setShort(Tags::kColorSpace, kExifSrgb);
    exif.setLong(Tags::kPixelXDimension, size.width);
    exif.setLong(Tags::kPixelYDimension, size.height);
}

// The favourite mark, the frames and the scene come from the shot; the focus and shutter entries
// are the same for every picture.
Platform::PropertyList makerNote(const Shot& shot)
{
    Platform::PropertyList note;
    note.setInteger(MakerNote::kFavorites, shot.favorites);
    note.setInteger(MakerNote::kMultiShotKind, shot.multiShotKind);
    note.setInteger(MakerNote::kFrameNumber, shot.frameNumber);
    note.setInteger(MakerNote::kFrameTotal, shot.frameTotal);
    note.setInteger(MakerNote::kFocusMode, QDEV_FOCUS_SINGLE);
    note.setInteger(MakerNote::kFocusPriority, QDEV_PRIORITY_FOCUS);
    note.setInteger(MakerNote::kFocusAreaX, 7);
    note.setInteger(MakerNote::kFocusAreaY, 5);
    note.setInteger(MakerNote::kShutterType, QDEV_SHUTTER_MECHANICAL);
    note.setInteger(MakerNote::kScene, shot.scene);
    return note;
}

// Gives up quality before size: each round tries three qualities, and only when none fits is the
// picture made smaller. The loop ends when a coding fits, so the limit must leave room for at
// least a tiny JPEG.
std::string codedWithin(std::string_view jpeg, std::size_t sizeLimit)
{
    Bitmap picture = decodeJpeg(jpeg);
    while (true) {
        for (const int quality : {95, 85, 75}) {
            if (std::string coded = encodeJpeg(picture, quality); coded.size() <= sizeLimit)
                return coded;
        }
        const auto [width, height] = picture.size();
        // Each side shrinks to three quarters, rounded up: 1000 x 600 becomes 750 x 450. Rounding
        // up keeps a side of 1 at 1, so that no side reaches zero.
        picture =
            resample(std::move(picture), {0, 0, width, height}, {(3 * width + 3) / 4, (3 * height + 3) / 4});
    }
}

} // namespace

Exif recordShot(const Shot& shot, Size size)
{
    Exif exif;
    recordEquipment(exif, shot);
    recordExposure(exif, shot);
    recordFormat(exif, size);
    if (!shot.dateTime.empty()) {
        for (const Tag date : {Tags::kDateTime, Tags::kDateTimeOriginal, Tags::kDateTimeDigitized})
            exif.setText(date, shot.dateTime);
    }
    exif.setLong(Tags::kImageNumber, shot.number);
    exif.setShort(Tags::kOrientation, static_cast<std::uint16_t>(shot.orientation));
    exif.setShort(Tags::kCompositeImage, shot.multiShotKind == QDEV_MULTISHOT_MULTI_RAW
                                             ? QDEV_COMPOSITE_WHILE_SHOOTING
                                             : QDEV_COMPOSITE_NONE);
    if (shot.rating != QDEV_RATING_NONE)
        exif.setShort(Tags::kRating, static_cast<std::uint16_t>(shot.rating));
    // Exif wants eight bytes that name the character code before the comment itself; the suffix
    // keeps the three NULs that pad the name.
    if (!shot.comment.empty())
        exif.setBytes(Tags::kUserComment, "ASCII\0\0\0"s + shot.comment);
    MakerNote::write(exif, makerNote(shot));
    return exif;
}

// The metadata is settled before the picture, because the size of its segments decides how much
// room the picture has.
std::string wrapAsKdw(std::string_view jpeg, const std::string& model, int favorites)
{
    const JpegLayout layout = JpegLayout::read(ByteReader(jpeg));
    Exif exif = layout.exif();
    exif.setText(Tags::kMake, kMake);
    exif.setText(Tags::kModel, model);
    // Another maker's note means nothing to the camera.
    exif.remove(Tags::kMakerNote);
    if (favorites != QDEV_FAVORITES_NONE) {
        // A rating would hide the mark: only an unrated picture has its mark turned into a rating.
        exif.remove(Tags::kRating);
        Platform::PropertyList note;
        note.setInteger(MakerNote::kFavorites, favorites);
        MakerNote::write(exif, note);
    }
    // Files pair by their date, and a conversion's modification time is not its source's.
    if (!exif.shootingDate())
        exif.setText(Tags::kDateTimeOriginal, asExifDate(std::time(nullptr)));
    // Without a number of its own, each frame of a burst would pair with the others' conversions.
    if (!exif.contains(Tags::kImageNumber))
        exif.setLong(Tags::kImageNumber, static_cast<std::uint32_t>(std::hash<std::string_view>()(jpeg)));

    // A picture without exactly three components is coded again below, so the profile of its old
    // channels is not carried over.
    const std::string profile = layout.components == 3 ? layout.colorProfile() : std::string();
    // A profile of a quarter of the limit or more is dropped, so that it does not crowd out the
    // picture.
    const bool profileFits = profile.size() < kLargestEmbeddedJpeg / 4;
    const std::string segments = exifSegment(exif) + colorProfileSegments(profileFits ? profile : "");
    const std::size_t room = kLargestEmbeddedJpeg - segments.size();
    // The JPEG data is reused without loss only if it passes all three tests; a progressive file,
    // for one, is decoded and coded again even when it is small.
    if (layout.isBaseline && layout.components == 3 && jpeg.size() <= room)
        return makeKdw(withSegments(jpeg, segments));
    return makeKdw(withSegments(codedWithin(jpeg, room), segments));
}

} // namespace Simulator
