#pragma once

#include "imaging/image/CallerImages.h"
#include "imaging/stream/MemoryByteStream.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#define ASSERT_OK(expression) ASSERT_EQ(expression, ImageStatus::Ok)
#define EXPECT_OK(expression) EXPECT_EQ(expression, ImageStatus::Ok)

void PrintTo(ImageStatus status, std::ostream* out);

// Files are made and judged by the tools of libjpeg-turbo and libtiff and by exiftool, not by our own code.
namespace Fixtures {

using Bytes = std::vector<uint8_t>;

struct Picture {
    int width = 0;
    int height = 0;
    Bytes rgb;

    // Smooth like a photograph, with some grain, and never saturated.
    static Picture photoLike(int width, int height);
    static Picture of(const Image_RGBBitmap& bitmap);
    static Picture ofDib(Bytes dib);
    static Picture ofPnm(const Bytes& pnm);

    Image_RGBBitmap bitmap(BitmapFormat format = BitmapFormat::Packed) const;
    Bytes dib() const;
    Bytes ppm() const;
    Picture topLeft(int newWidth, int newHeight) const;
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out);

// 999 for pictures of different sizes.
int largestDifference(const Picture& left, const Picture& right);
double psnr(const Picture& left, const Picture& right);

Image_PixelMap pixelMapOf(const Image_RGBBitmap& pixels);
Bytes bytesOf(const MemoryByteStream& stream);
std::string saved(const Bytes& bytes);

// Runs a command in a folder that holds the input as "in", and returns the file "out" or what was printed.
Bytes filter(const Bytes& input, const std::string& command);
std::string report(const Bytes& input, const std::string& command);

Bytes cjpeg(const Picture& picture, const std::string& options = "");
Picture djpeg(const Bytes& jpeg, const std::string& options = "");
Bytes tiff(const Picture& picture, const std::string& tiffcpOptions = "");
Picture decodeTiff(const Bytes& tiff);

// With the tags that Exif demands and a make, beside those given.
Bytes withExif(const Bytes& file, const std::string& assignments = "");

// The values of these tags, as exiftool reads them, with "|" between them.
std::string tagsOf(const Bytes& file, const std::string& tags);

size_t find(const Bytes& bytes, const Bytes& pattern, size_t from = 0);
Bytes inserted(Bytes bytes, size_t position, const Bytes& insertion);
Bytes segment(uint8_t marker, const Bytes& data);

// Overwrites the head of the first entry with this tag and type in a little-endian structure.
struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;
};
Bytes withEntry(Bytes file, uint16_t oldType, const Entry& entry);

// A little-endian TIFF structure of one directory at offset 8, with the tail behind it.
Bytes bareTiff(const std::vector<Entry>& entries, const Bytes& tail = {}, uint32_t nextIfd = 0);

} // namespace Fixtures
