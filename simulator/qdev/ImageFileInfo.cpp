/*
 * Turns the headers of a picture into the texts and codes of one ImageFileInfoRecord.
 * QDEV_GetImageFileInfo fills in the codes twice, first from an empty header and then from the one
 * it has read, and adds the texts last. putCodes wipes the record and runs its four steps in a
 * fixed order, since putFormat has to overrule the image quality that putDevelopment sets. A
 * missing number or code becomes QDEV_NO_NUMBER or QDEV_NO_CODE, while an exposure text without
 * its tag stays as the wipe left it.
 */
#include "simulator/develop/Developer.h"
#include "simulator/picture/Geometry.h"
#include "simulator/picture/MakerNote.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/PictureFile.h"

#include <cmath>

using namespace Simulator;

namespace {

// One decimal at most, and a point in every locale.
std::string decimal(double value)
{
    // Rounding to whole tenths first lets a carry reach the units: 7.96 becomes 80 tenths and so
    // "8", while 5.64 becomes 56 and so "5.6". The sign is dropped here, so exposureBiasText has
    // to put it back.
    const long long tenths = std::llround(std::abs(value) * 10);
    return std::to_string(tenths / 10) + (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10));
}

std::string exposureTimeText(double seconds)
{
    // Leaves the text empty for a time that makes no sense, and keeps zero out of the division
    // below.
    if (seconds <= 0)
        return {};
    // Below 0.3 s the time is shown as a fraction, so 0.004 gives "1/250 s". From there on it is a
    // decimal: 0.5 gives "0.5 s" and 2 gives "2 s".
    return (seconds < 0.3 ? "1/" + std::to_string(std::llround(1 / seconds)) : decimal(seconds)) + " s";
}

std::string exposureBiasText(double stops)
{
    // The sign is chosen after rounding, so that -0.04 reads "0 EV" and not "-0 EV". -0.33 gives
    // "-0.3 EV" and 0.67 gives "+0.7 EV".
    const std::string amount = decimal(stops);
    return (amount == "0" ? "" : stops < 0 ? "-" : "+") + amount + " EV";
}

// Exif's comment starts with eight bytes that name its character code.
std::string commentText(const Exif& exif)
{
    constexpr std::size_t kCodeSize = 8;
    const std::string comment = exif.bytes(Tags::kUserComment);
    // Only ASCII and the undefined code, which is eight NULs, are read. A comment in another code,
    // or one that trimming leaves empty, gives way to the image description. The size test also
    // keeps comment[0] and the substr within the string.
    const bool isPlain = comment.size() > kCodeSize && (comment.starts_with("ASCII") || comment[0] == '\0');
    const std::string text = isPlain ? trimmedText(comment.substr(kCodeSize)) : std::string();
    return text.empty() ? exif.text(Tags::kImageDescription) : text;
}

int64_t translated(std::optional<int64_t> exifValue, const std::map<int64_t, int64_t>& codes)
{
    // A missing tag and a value without an entry end alike: exposure program 5, which the table in
    // putExposure lacks, gives QDEV_NO_CODE just as no tag does.
    const auto found = exifValue ? codes.find(*exifValue) : codes.end();
    return found == codes.end() ? int64_t{QDEV_NO_CODE} : found->second;
}

void putTexts(ImageFileInfoRecord& record, const PictureHeader& header)
{
    const Exif& exif = header.exif;
    const Size size = uprightSize(header.size, exif.orientation());
    putText(record.imageSize, std::to_string(size.width) + " x " + std::to_string(size.height));
    putText(record.model, header.model());
    putText(record.cameraSerial, exif.text(Tags::kBodySerialNumber));
    putText(record.lens, exif.text(Tags::kLensModel));
    putText(record.lensSerial, exif.text(Tags::kLensSerialNumber));
    putText(record.software, exif.text(Tags::kSoftware));
    putText(record.artist, exif.text(Tags::kArtist));
    putText(record.comment, commentText(exif));

    // The photographer's copyright and the editor's, with a NUL between them.
    const std::string copyright = exif.bytes(Tags::kCopyright);
    putText(record.copyright1, trimmedText(copyright));
    if (const std::size_t end = copyright.find('\0'); end != std::string::npos)
        putText(record.copyright2, trimmedText(copyright.substr(end + 1)));
}

void putExposure(ImageFileInfoRecord& record, const Exif& exif)
{
    if (const auto length = exif.rational(Tags::kFocalLength))
        putText(record.focalLength, decimal(*length) + " mm");
    if (const auto seconds = exif.rational(Tags::kExposureTime))
        putText(record.exposureTime, exposureTimeText(*seconds));
    if (const auto number = exif.rational(Tags::kFNumber))
        putText(record.aperture, "F" + decimal(*number));
    if (const auto stops = exif.rational(Tags::kExposureBias))
        putText(record.exposureBias, exposureBiasText(*stops));
    record.isoSpeed = exif.integer(Tags::kIsoSpeed).value_or(QDEV_NO_NUMBER);
    record.exposureProgram = translated(exif.integer(Tags::kExposureProgram), {{1, QDEV_PROGRAM_MANUAL},
                                                                               {2, QDEV_PROGRAM_NORMAL},
                                                                               {3, QDEV_PROGRAM_APERTURE},
                                                                               {4, QDEV_PROGRAM_SHUTTER}});
    // The library has no code for pattern metering, so it names none rather than a wrong one.
    record.meteringMode = translated(exif.integer(Tags::kMeteringMode), {{1, QDEV_METERING_AVERAGE},
                                                                         {2, QDEV_METERING_CENTER},
                                                                         {3, QDEV_METERING_SPOT},
                                                                         {4, QDEV_METERING_MULTI}});
    record.compositeImage = translated(
        exif.integer(Tags::kCompositeImage),
        {{1, QDEV_COMPOSITE_NONE}, {2, QDEV_COMPOSITE_GENERAL}, {3, QDEV_COMPOSITE_WHILE_SHOOTING}});
    // Adobe RGB is known by the interoperability index, because Exif's ColorSpace tag has no value
    // of its own for it. The index is therefore asked first, and without "R03" only a ColorSpace
    // of 1 gets a code.
    record.colorSpace = exif.text(Tags::kInteroperabilityIndex) == "R03"
                            ? int64_t{QDEV_COLORSPACE_ADOBE_RGB}
                            : translated(exif.integer(Tags::kColorSpace), {{1, QDEV_COLORSPACE_SRGB}});
}

void putMakerNote(ImageFileInfoRecord& record, const Platform::PropertyList& note)
{
    record.focusMode = note.integer(MakerNote::kFocusMode).value_or(QDEV_NO_CODE);
    record.focusPriority = note.integer(MakerNote::kFocusPriority).value_or(QDEV_NO_CODE);
    record.focusAreaX = note.integer(MakerNote::kFocusAreaX).value_or(QDEV_NO_NUMBER);
    record.focusAreaY = note.integer(MakerNote::kFocusAreaY).value_or(QDEV_NO_NUMBER);
    record.shutterType = note.integer(MakerNote::kShutterType).value_or(QDEV_NO_CODE);
    // No tag is read for this field. It is set all the same, since the wipe's zero could pass for
    // a real code.
    record.multipleExposure = QDEV_NO_CODE;
    // The note gives one scene at most, so the count is 1 and the scene goes to index 0. Without
    // it, the count stays as wiped.
    if (const auto scene = note.integer(MakerNote::kScene)) {
        record.sceneCount = 1;
        record.scenes[0] = *scene;
    }
}

void putDevelopment(ImageFileInfoRecord& record, const PictureHeader& header)
{
    std::optional<Settings> settings;
    // A Kdw file gets its settings from shootingConditions, the other kinds from the dictionary in
    // their maker note. If there are none, settings stays empty and each field below takes its
    // absent value.
    if (header.kind == PictureKind::Kdw)
        settings = shootingConditions(header.size);
    else if (const auto recorded = header.makerNote.dictionary(MakerNote::kSettings))
        settings = Settings::fromPropertyList(*recorded);
    // A setting that is recorded but does not apply is reported like a missing one. The default
    // stands for an unknown code; the two monochromatic and the two shift fields pass
    // QDEV_NO_NUMBER instead.
    const auto value = [&](Parameter parameter, int64_t absent = QDEV_NO_CODE) {
        return settings && settings->applies(parameter) ? (*settings)[parameter] : absent;
    };

    // This value lasts for JPEG files only: putFormat replaces it for Kdw and TIFF.
    record.imageQuality = value(Parameter::ImageQuality);
    record.digitalTeleConv = value(Parameter::DigitalTeleConv);
    record.dynamicRange = value(Parameter::DynamicRange);
    record.stockmode = value(Parameter::Stockmode);
    record.monochromaticWarmCool = value(Parameter::MonochromaticWarmCool, QDEV_NO_NUMBER);
    record.monochromaticMagentaGreen = value(Parameter::MonochromaticMagentaGreen, QDEV_NO_NUMBER);
    record.whiteBalance = value(Parameter::WhiteBalance);
    record.colorTemperature = value(Parameter::ColorTemperature);
    record.shiftRed = value(Parameter::ShiftRed, QDEV_NO_NUMBER);
    record.shiftBlue = value(Parameter::ShiftBlue, QDEV_NO_NUMBER);
    record.highlightTone = value(Parameter::HighlightTone);
    record.shadowTone = value(Parameter::ShadowTone);
    record.color = value(Parameter::Color);
    record.sharpness = value(Parameter::Sharpness);
    record.noiseReduction = value(Parameter::NoiseReduction);
    record.clarity = value(Parameter::Clarity);
    record.tessaline = value(Parameter::Tessaline);
    record.varnelEffect = value(Parameter::VarnelEffect);
    record.colorVarnelBlue = value(Parameter::ColorVarnelBlue);
    record.grainEffect = value(Parameter::GrainEffect);
    record.grainEffectSize = value(Parameter::GrainEffectSize);
    record.smoothSkinEffect = value(Parameter::SmoothSkinEffect);
    record.hdr = value(Parameter::HDR);
}

void putFormat(ImageFileInfoRecord& record, const PictureHeader& header)
{
    record.rawRecording = QDEV_NO_CODE;
    // Depths other than 8 and 16 have no code here, and that includes the 0 of an empty header.
    record.outputDepth = translated(header.bitsPerSample, {{8, QDEV_DEPTH_8BIT}, {16, QDEV_DEPTH_16BIT}});
    // The header of a Kdw file describes the JPEG embedded in it, with 8 bits per sample, so the
    // depth translated above must be replaced.
    if (header.kind == PictureKind::Kdw) {
        record.imageQuality = QDEV_IMAGEQUALITY_RAW;
        record.rawRecording = QDEV_RECORDING_UNCOMPRESSED;
        record.outputDepth = QDEV_DEPTH_14BIT;
    } else if (header.kind == PictureKind::Tiff) {
        // Other photometric values give QDEV_NO_CODE, even if the maker note recorded an image
        // quality.
        record.imageQuality = translated(header.exif.integer(Tags::kPhotometricInterpretation),
                                         {{2, QDEV_IMAGEQUALITY_TIFF_RGB}, {6, QDEV_IMAGEQUALITY_TIFF_YCC}});
    }
}

void putCodes(ImageFileInfoRecord& record, const PictureHeader& header)
{
    // The steps below leave some fields untouched, which would otherwise keep values from the
    // caller or from an earlier filling.
    record = {};
    putExposure(record, header.exif);
    putMakerNote(record, header.makerNote);
    putDevelopment(record, header);
    putFormat(record, header);
}

} // namespace

QDEV_RESULT QDEV_GetImageFileInfo(const char* path, ImageFileInfoRecord* record)
{
    return answer(__func__, [&] {
        // After a failure the record says that nothing is known: zero is a value of most of its codes.
        putCodes(required(record), PictureHeader());
        // If the path or the file is refused here, the record keeps the codes of the empty header.
        const PictureHeader header = PictureHeader::read(requiredPath(path));
        putCodes(*record, header);
        // The texts have to follow putCodes, whose wipe would clear them.
        putTexts(*record, header);
    });
}
