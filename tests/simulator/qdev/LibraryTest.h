/*
 * Gives tests an opened simulated camera and a folder of their own to call the QDEV functions
 * against. SetUp() plugs in a default camera and opens it, TearDown() closes the library, and in
 * between a picture can go through send(), convert() and inspect(). Helpers expect QDEV_OK
 * themselves, save inspect() and rate(), which hand the code to the caller.
 */
#pragma once

#include "QDEV.h"
#include "simulator/picture/JpegCodec.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"

#include <gmock/gmock.h>

#include <set>

/// An open camera and an empty folder.
class LibraryTest : public testing::Test {
protected:
    struct Inspection {
        QDEV_RESULT code;
        int64_t supported;
        int64_t attached;
        InspectInfo info;
    };

    void SetUp() override { connect({}); }
    void TearDown() override { QDEV_Exit(); }

    // A failed ASSERT leaves only this function, so a test that calls it directly runs on after
    // the failure.
    static void connect(const Testing::Camera& camera)
    {
        Testing::plugCamera(camera);
        ASSERT_EQ(QDEV_OpenUSB(), QDEV_OK);
    }

    std::string path(const std::string& name) const { return m_folder + "/" + name; }

    std::string send(const std::string& name, const Testing::Picture& picture = {}) const
    {
        std::string file = Testing::writeKdw(path(name), picture);
        EXPECT_EQ(QDEV_SendImage(file.c_str()), QDEV_OK);
        return file;
    }

    // The library fills in a bare file name, so callers pass the result through path() to reach
    // the file.
    std::string convert() const
    {
        char name[QDEV_TEXT_SIZE] = {};
        EXPECT_EQ(QDEV_ConvertImage(m_folder.c_str(), name), QDEV_OK);
        return name;
    }

    static Inspection inspect(const std::string& file)
    {
        // Zeroed, so whatever a failed call does not fill in reads as 0 and not as stack garbage.
        Inspection result{};
        result.code = QDEV_Inspect(file.c_str(), &result.supported, &result.attached, nullptr, nullptr,
                                   nullptr, &result.info, nullptr, nullptr);
        return result;
    }

    static int64_t value(QDEV_RESULT (*getter)(int64_t*))
    {
        int64_t result = -1;
        EXPECT_EQ(getter(&result), QDEV_OK);
        return result;
    }

    static QDEV_RESULT rate(const std::string& file, int stars)
    {
        return QDEV_SetRating(file.c_str(), 0, 0, 1, stars);
    }

    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            found.insert(entry.path().filename());
        return found;
    }

    const std::string m_folder = Testing::makeFolder();
};

/// The colours in the four quarters of a test picture, row by row: "RGBx" as stored, x being the grey.
inline std::string quarters(const Simulator::Bitmap& bitmap)
{
    std::string letters;
    // Quarters 1 and 3 are the middles of the halves: a width of 160 is sampled at 40 and 120, far
    // from the blurred borders.
    for (const int row : {1, 3}) {
        for (const int column : {1, 3}) {
            const std::uint8_t* pixel = bitmap.pixel(bitmap.width * column / 4, bitmap.height * row / 4);
            const auto [weakest, strongest] = std::minmax_element(pixel, pixel + 3);
            // A spread below 20 counts as grey: 200, 190, 185 gives 'x', while 200, 40, 30 gives
            // 'R'. The offset of the strongest byte picks the letter.
            letters += *strongest - *weakest < 20 ? 'x' : "RGB"[strongest - pixel];
        }
    }
    return letters;
}
