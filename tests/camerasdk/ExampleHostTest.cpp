#include "simulator/picture/JpegCodec.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <filesystem>
#include <gtest/gtest.h>

// The host that docs/camlink.md shows: it must work as the document has it, run after run.
TEST(ExampleHost, SavesAShotAndABrighterDevelopmentEachRunUnderNewNames)
{
    const std::string folder = Testing::makeFolder();
    Testing::writeKdw(folder + "/A.KDW", {.color = 0x606060});
    const std::string host =
        "cd '" + folder + "' && '" CAMLINK_HOST "' '" CAMLINK_FOLDER "/libCamlink.so' A.KDW ";
    for (const std::string copy : {"", "-2"}) {
        const auto run = Testing::runCommand(host + "shots");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Simulator::decodeJpeg(Testing::readFile(folder + "/shots/SHOT0001" + copy + ".JPG")).width,
                  720);
        EXPECT_GT(
            *Simulator::decodeJpeg(Testing::readFile(folder + "/shots/SHOT0002" + copy + ".JPG")).pixel(9, 9),
            0x78);
    }
    const auto here = Testing::runCommand(host);
    ASSERT_EQ(here.status, 0) << here.output;
    EXPECT_TRUE(std::filesystem::exists(folder + "/SHOT0002.JPG")) << "without a folder, the current one";
}

// A relative path counts from the current folder, and a folder without transports is named.
TEST(ExampleHost, NamesTheTransportsThatItCouldNotLoad)
{
    const std::string folder = Testing::makeFolder();
    std::filesystem::create_directory(folder + "/lib");
    std::filesystem::create_symlink(CAMLINK_FOLDER "/libCamlink.so", folder + "/lib/libCamlink.so");
    Testing::writeKdw(folder + "/A.KDW", {.color = 0x606060});

    const auto run = Testing::runCommand("cd '" + folder + "' && '" CAMLINK_HOST "' lib/libCamlink.so A.KDW");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("ZEBPTP.dylib (USB) and ZEBPTPIP.dylib (IP) from lib."), std::string::npos)
        << run.output;
}
