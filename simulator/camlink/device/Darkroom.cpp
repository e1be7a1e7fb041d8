#include "simulator/camlink/device/Darkroom.h"

#include "simulator/camera/Shot.h"
#include "simulator/develop/Developer.h"
#include "simulator/picture/JpegCodec.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"

#include <cmath>

namespace Simulator::Ptp {
namespace {

constexpr Size kShotSize{720, 480};
constexpr int kJpegQuality = 90;
constexpr int kThumbnailDivisor = 4;

// The block holds the number of values, the processor's code as a PTP string, then 32 bits for each value.
constexpr int kValueCount = 28;
constexpr std::size_t kValuesOffset = 513;

/// Counted from 1. Places 1 and 11 say whether the values are as shot, which the values show anyway.
constexpr std::pair<int, Parameter> kPlaces[] = {
    {2, Parameter::FileType},          {3, Parameter::ImageSize},
    {4, Parameter::ImageQuality},      {5, Parameter::ExposureBias},
    {6, Parameter::DynamicRange},      {7, Parameter::WideDRange},
    {8, Parameter::Stockmode},         {9, Parameter::GrainEffect},
    {10, Parameter::VarnelEffect},     {12, Parameter::WhiteBalance},
    {13, Parameter::ShiftRed},         {14, Parameter::ShiftBlue},
    {15, Parameter::ColorTemperature}, {16, Parameter::HighlightTone},
    {17, Parameter::ShadowTone},       {18, Parameter::Color},
    {19, Parameter::Sharpness},        {20, Parameter::NoiseReduction},
    {21, Parameter::Tessaline},        {22, Parameter::ColorSpace},
    {23, Parameter::BlackImageTone},   {24, Parameter::SmoothSkinEffect},
    {25, Parameter::ColorVarnelBlue},  {26, Parameter::MonochromaticMagentaGreen},
    {27, Parameter::Clarity},          {28, Parameter::DigitalTeleConv},
};

std::size_t offsetOf(int place)
{
    return kValuesOffset + 4 * (place - 1);
}

std::string fileName(int number, const char* extension)
{
    return "SHOT" + std::to_string(10000 + number % 10000).substr(1) + extension;
}

std::string thumbnailOf(std::string_view jpeg)
{
    return encodeJpeg(decodeJpeg(jpeg, Channels::Rgb, kThumbnailDivisor), kJpegQuality);
}

/// Eight colour bars that fade to black.
std::string testChart()
{
    Bitmap chart(kShotSize);
    for (int y = 0; y < chart.height; ++y) {
        const int light = 230 - 200 * y / chart.height;
        for (int x = 0; x < chart.width; ++x) {
            const int bar = 7 - 8 * x / chart.width;
            for (int channel = 0; channel < 3; ++channel)
                chart.pixel(x, y)[channel] =
                    static_cast<std::uint8_t>(bar >> channel & 1 ? light : light / 4);
        }
    }
    return encodeJpeg(chart, kJpegQuality);
}

Settings asShot(const ByteReader& jpeg)
{
    return shootingConditions(JpegLayout::read(jpeg).size);
}

} // namespace

Object takePicture(int number, const std::string& model)
{
    static const std::string chart = testChart();
    static const std::string thumbnail = thumbnailOf(chart);
    const Shot shot{.model = model, .dateTime = "2024:05:17 10:30:00", .number = number};
    return {fileName(number, ".JPG"), withSegments(chart, exifSegment(recordShot(shot, kShotSize))),
            thumbnail, kShotSize.width, kShotSize.height};
}

std::string settingsAsShot(std::string_view kdw, std::string_view processorCode)
{
    const Settings settings = asShot(embeddedJpeg(ByteReader(kdw)));
    std::string block = encodeNumber(kValueCount, 2, ByteOrder::Little);
    block += static_cast<char>(processorCode.size() + 1);
    for (const char character : processorCode)
        block += {character, '\0'};
    block.resize(kRawSettingsSize);
    for (const auto& [place, parameter] : kPlaces)
        block.replace(offsetOf(place), 4,
                      encodeNumber(static_cast<std::uint32_t>(settings[parameter]), 4, ByteOrder::Little));
    return block;
}

Object developRaw(int number, std::string_view kdw, std::string_view block, bool draft)
{
    const std::string source = embeddedJpeg(ByteReader(kdw)).readAll();
    Settings settings = asShot(ByteReader(source));
    for (const auto& [place, parameter] : kPlaces) {
        std::int64_t value =
            static_cast<std::int32_t>(ByteReader(block).number(offsetOf(place), 4, ByteOrder::Little));
        // From hundredths of a stop to thirtieths, in whole thirds.
        if (parameter == Parameter::ExposureBias)
            value = 10 * std::llround(static_cast<double>(value) * 0.03);
        settings.set(parameter, value);
    }

    Object object;
    object.bytes = develop(source, settings, draft ? Purpose::FastPreview : Purpose::Conversion);
    if (draft || settings[Parameter::FileType] == QDEV_FILETYPE_JPEG) {
        const Size size = JpegLayout::read(ByteReader(object.bytes)).size;
        object.name = fileName(number, ".JPG");
        object.thumbnail = thumbnailOf(object.bytes);
        object.width = size.width;
        object.height = size.height;
    } else {
        const Exif tags = Exif::parse(ByteReader(object.bytes));
        object.name = fileName(number, ".TIF");
        object.thumbnail = thumbnailOf(develop(source, settings, Purpose::FastPreview));
        object.width = tags.integer(Tags::kImageWidth).value_or(0);
        object.height = tags.integer(Tags::kImageLength).value_or(0);
        object.bitDepth = settings[Parameter::FileType] == QDEV_FILETYPE_TIFF16 ? 48 : 24;
    }
    return object;
}

} // namespace Simulator::Ptp
