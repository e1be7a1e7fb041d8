#include "simulator/picture/JpegCodec.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

TEST(ExampleHost, SavesAShotAndABrighterDevelopment)
{
    const std::string folder = Testing::makeFolder();
    Testing::writeKdw(folder + "/A.KDW", {.color = 0x606060});
    const auto run = Testing::runCommand("cd '" + folder +
                                         "' && '" CAMLINK_HOST "' '" CAMLINK_FOLDER "/libCamlink.so' A.KDW");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Simulator::decodeJpeg(Testing::readFile(folder + "/SHOT0001.JPG")).width, 720);
    EXPECT_GT(*Simulator::decodeJpeg(Testing::readFile(folder + "/SHOT0002.JPG")).pixel(9, 9), 0x78);
}
