/*
 * Makes the sample files of the tests, turns files back into pictures and measures how far two
 * pictures differ. Picture is the common form: rows from the top down, three bytes per pixel in
 * the order red, green, blue, with no padding. Outside tools are reached through run, which stores
 * the input as "in" and records a test failure if the command fails; filter then reads "out" from
 * the same folder. The remaining helpers patch bytes in finished files or lay out small TIFF
 * structures by hand.
 */
#include "Fixtures.h"

#include "support/Sandbox.h"

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

void PrintTo(ImageStatus status, std::ostream* out)
{
    *out << "status " << static_cast<int>(status);
}

namespace Fixtures {
namespace {

Bytes read(const std::string& path)
{
    const std::string content = Testing::readFile(path);
    return {content.begin(), content.end()};
}

// Copies the value as it lies in memory, so the little-endian files built from it need a
// little-endian host and types without padding. Entry has 2 + 2 + 4 + 4 = 12 bytes, the size of a
// TIFF directory entry.
template <typename Value>
void append(Bytes& bytes, const Value& value)
{
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

std::pair<std::string, std::string> run(const Bytes& input, const std::string& command)
{
    const std::string path = saved(input);
    const std::string folder = path.substr(0, path.rfind('/'));
    const Testing::CommandResult result = Testing::runCommand("cd '" + folder + "' && " + command);
    EXPECT_EQ(result.status, 0) << command << '\n' << result.output;
    return {folder, result.output};
}

} // namespace

// The fixed seed gives the same picture on every run. Grain is drawn row by row, so a narrower
// picture is not a crop of a wider one.
Picture Picture::photoLike(int width, int height)
{
    Picture picture{width, height, {}};
    std::minstd_rand grain(1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Light lies between 68 and 194 and a tint moves it by at most 30, so samples stay
            // within 38 to 224 and the cast cannot overflow.
            const double light =
                128 + 45 * std::sin(x / 7.0 + y / 23.0) + 15 * std::cos(y / 3.0) + grain() % 7;
            for (const double tint : {30 * std::sin(x / 19.0), 10.0, 30 * std::cos(y / 17.0)})
                picture.rgb.push_back(static_cast<uint8_t>(light + tint));
        }
    }
    return picture;
}

Picture Picture::of(const Image_RGBBitmap& bitmap)
{
    Picture picture{bitmap.GetWidth(), bitmap.GetHeight(), {}};
    for (int y = 0; y < picture.height; ++y) {
        const bool isDib = bitmap.GetFormat() == BitmapFormat::Dib;
        // A DIB holds its bottom row first: with three rows, the top one starts at twice the
        // stride.
        const uint8_t* next = bitmap.GetData() + bitmap.GetStride() * (isDib ? picture.height - 1 - y : y);
        for (int x = 0; x < picture.width; ++x, next += 3) {
            if (bitmap.GetFormat() == BitmapFormat::Pixels) {
                // Pixels has four bytes to a pixel, the first of them zero. Stepping over it here
                // leaves three for the loop to skip.
                EXPECT_EQ(*next++, 0);
            }
            picture.rgb.insert(picture.rgb.end(), {next[isDib ? 2 : 0], next[1], next[isDib ? 0 : 2]});
        }
    }
    return picture;
}

Picture Picture::ofDib(Bytes dib)
{
    Image_RGBBitmap bitmap;
    EXPECT_OK(AttachSourceImage(bitmap, dib.data()));
    return of(bitmap);
}

Picture Picture::ofPnm(const Bytes& pnm)
{
    Picture picture;
    std::string magic;
    std::istringstream(std::string(pnm.begin(), pnm.end())) >> magic >> picture.width >> picture.height;
    const size_t repeats = magic == "P5" ? 3 : 1;
    // Counting back from the end passes over the rest of the header, but allows no bytes behind
    // the samples. A 2 x 2 picture takes its last 4 bytes for P5, each repeated three times, and
    // otherwise its last 12.
    for (auto sample = pnm.end() - picture.width * picture.height * 3 / repeats; sample != pnm.end();
         ++sample)
        picture.rgb.insert(picture.rgb.end(), repeats, *sample);
    return picture;
}

Image_RGBBitmap Picture::bitmap(BitmapFormat format) const
{
    Bytes copy = rgb;
    Image_RGBBitmap packed;
    Image_RGBBitmap result;
    EXPECT_OK(packed.Attach(copy.data(), width, height, BitmapFormat::Packed));
    EXPECT_OK(result.Create(width, height, format));
    EXPECT_OK(result.CopyPixelsFrom(packed));
    result.ClearPadding();
    return result;
}

Bytes Picture::dib() const
{
    const Image_RGBBitmap rows = bitmap(BitmapFormat::Dib);
    Bytes bytes(sizeof(DibHeader) + rows.GetStride() * height);
    WriteDibHeader(bytes.data(), rows);
    std::copy_n(rows.GetData(), rows.GetStride() * height, &bytes[sizeof(DibHeader)]);
    return bytes;
}

Bytes Picture::ppm() const
{
    const std::string header = "P6 " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
    return inserted(rgb, 0, {header.begin(), header.end()});
}

Picture Picture::topLeft(int newWidth, int newHeight) const
{
    Picture part{std::min(width, newWidth), std::min(height, newHeight), {}};
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&rgb[y * width * 3], part.width * 3, std::back_inserter(part.rgb));
    return part;
}

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.width << " x " << picture.height << ' ' << testing::PrintToString(picture.rgb);
}

int largestDifference(const Picture& left, const Picture& right)
{
    if (left.width != right.width || left.height != right.height)
        return 999;
    int largest = 0;
    for (size_t i = 0; i < left.rgb.size(); ++i)
        largest = std::max(largest, std::abs(left.rgb[i] - right.rgb[i]));
    return largest;
}

// Different sizes give 0, which fails any positive lower bound. Samples that are all off by 1 give
// about 48.1, and the floor of 1e-9 keeps equal pictures from dividing by zero.
double psnr(const Picture& left, const Picture& right)
{
    if (left.width != right.width || left.height != right.height)
        return 0;
    double squares = 0;
    for (size_t i = 0; i < left.rgb.size(); ++i)
        squares += std::pow(left.rgb[i] - right.rgb[i], 2);
    return 10 * std::log10(255.0 * 255.0 * left.rgb.size() / std::max(squares, 1e-9));
}

// The map borrows the pixels, so the bitmap must outlive it. The stride must stay below 0x8000,
// the bit of the flag.
Image_PixelMap pixelMapOf(const Image_RGBBitmap& pixels)
{
    constexpr uint16_t kFlag = 0x8000;
    return {.baseAddress = pixels.GetData(),
            .rowBytes = static_cast<uint16_t>(pixels.GetStride() | kFlag),
            .bottom = static_cast<int16_t>(pixels.GetHeight()),
            .right = static_cast<int16_t>(pixels.GetWidth())};
}

Bytes bytesOf(const MemoryByteStream& stream)
{
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

std::string saved(const Bytes& bytes)
{
    const std::string path = Testing::makeFolder() + "/in";
    Testing::writeFile(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

Bytes filter(const Bytes& input, const std::string& command)
{
    return read(run(input, command).first + "/out");
}

std::string report(const Bytes& input, const std::string& command)
{
    return run(input, command).second;
}

Bytes cjpeg(const Picture& picture, const std::string& options)
{
    return filter(picture.ppm(), "cjpeg -dct int " + options + " -outfile out in");
}

Picture djpeg(const Bytes& jpeg, const std::string& options)
{
    // With -strict a mere warning makes djpeg fail, which run reports.
    return Picture::ofPnm(filter(jpeg, "djpeg -strict -dct int -nosmooth " + options + " -outfile out in"));
}

Bytes tiff(const Picture& picture, const std::string& tiffcpOptions)
{
    return filter(picture.ppm(),
                  "ppm2tiff -c none -R 72 in plain && tiffcp -c none -L " + tiffcpOptions + " plain out");
}

Picture decodeTiff(const Bytes& tiff)
{
    EXPECT_THAT(report(tiff, "tiffinfo -D in"), testing::Not(testing::ContainsRegex("Error|Warning")));
    // One strip, which libtiff puts directly behind the header.
    const Bytes plain = filter(tiff, "tiff2rgba -n -c none -r 100000 in out");
    Picture picture;
    char separator = 0;
    std::istringstream(tagsOf(tiff, "-IFD0:ImageWidth -IFD0:ImageHeight")) >> picture.width >> separator >>
        picture.height;
    // The 8 bytes skipped are the TIFF header. Option -n of tiff2rgba drops the alpha channel,
    // which leaves three bytes per pixel.
    picture.rgb.assign(plain.begin() + 8, plain.begin() + 8 + picture.width * picture.height * 3);
    return picture;
}

Bytes withExif(const Bytes& file, const std::string& assignments)
{
    return filter(file, "cp in out && exiftool -q -n -overwrite_original -ExifByteOrder=II -Make=Kestravo "
                        "-IFD0:XResolution=300 -IFD0:YResolution=300 -ExifIFD:ExposureTime=0.004 " +
                            assignments + " out");
}

std::string tagsOf(const Bytes& file, const std::string& tags)
{
    std::string values = report(file, "exiftool -n -s3 -f " + tags + " in");
    std::replace(values.begin(), values.end(), '\n', '|');
    // Drops the separator made from the last newline: "40\n30\n" becomes "40|30". With empty
    // output the length wraps to the largest size_t, and substr still returns an empty string.
    return values.substr(0, values.size() - 1);
}

size_t find(const Bytes& bytes, const Bytes& pattern, size_t from)
{
    const auto found = std::search(bytes.begin() + from, bytes.end(), pattern.begin(), pattern.end());
    if (found == bytes.end())
        throw std::runtime_error("pattern not found: " + testing::PrintToString(pattern));
    return found - bytes.begin();
}

Bytes inserted(Bytes bytes, size_t position, const Bytes& insertion)
{
    bytes.insert(bytes.begin() + position, insertion.begin(), insertion.end());
    return bytes;
}

Bytes segment(uint8_t marker, const Bytes& data)
{
    // The length counts its own two bytes: 300 bytes of data give 302, written as 01 2E. More than
    // 65533 bytes would not fit.
    const size_t length = data.size() + 2;
    return inserted(data, 0, {0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
}

// Takes the first match anywhere in the file, so the four bytes must not occur earlier by chance.
// Tag 0x0112 with old type 3 is sought as 12 01 03 00; then all 12 bytes are replaced, type
// included.
Bytes withEntry(Bytes file, uint16_t oldType, const Entry& entry)
{
    Bytes head;
    append(head, entry.tag);
    append(head, oldType);
    std::memcpy(&file[find(file, head)], &entry, sizeof entry);
    return file;
}

// Entries keep the order given. The tail starts at offset 14 + 12 * entries, which is 26 for a
// single entry, and values that point into it must reckon with that.
Bytes bareTiff(const std::vector<Entry>& entries, const Bytes& tail, uint32_t nextIfd)
{
    Bytes bytes{'I', 'I', 42, 0, 8, 0, 0, 0};
    append(bytes, static_cast<uint16_t>(entries.size()));
    for (const Entry& entry : entries)
        append(bytes, entry);
    append(bytes, nextIfd);
    return inserted(bytes, bytes.size(), tail);
}

} // namespace Fixtures
