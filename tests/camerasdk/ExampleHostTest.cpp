#include "simulator/picture/JpegCodec.h"
#include "support/Sandbox.h"
#include "support/TestPictures.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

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

// A relative path counts from the current folder. Each transport that could not be loaded is named with the
// reason, whether the other loaded or not: a host that finds no camera must not leave the user guessing.
TEST(ExampleHost, NamesEachTransportThatItCouldNotLoadAndWhy)
{
    const auto link = [](const std::string& name) {
        return [name](const std::string& lib) {
            fs::create_symlink(CAMLINK_FOLDER "/" + name, lib + "/" + name);
        };
    };
    // A copy of a transport that needs a library that is not there, as when libCamlinkCameras.so is removed.
    const auto orphan = [](const std::string& name) {
        return [name](const std::string& lib) {
            std::string bytes = Testing::readFile(CAMLINK_FOLDER "/" + name);
            for (std::size_t at; (at = bytes.find("libCamlinkCameras.so")) != std::string::npos;)
                bytes.replace(at, 20, "libCamlinkMissing.so");
            Testing::writeFile(lib + "/" + name, bytes);
        };
    };
    const auto damaged = [](const std::string& name) {
        return [name](const std::string& lib) { Testing::writeFile(lib + "/" + name, "garbage"); };
    };
    const auto none = [](const std::string&) {};
    struct Case {
        const char* name;
        std::function<void(const std::string&)> usb;
        std::function<void(const std::string&)> ip;
        const char* headline;
        const char* usbReason;
        const char* ipReason;
    };
    const Case cases[] = {
        {"no transport", none, none, "Camlink could load neither transport.", "it is not there",
         "it is not there"},
        {"only the IP transport", none, link("ZEBPTPIP.dylib"), "No camera is connected.", "it is not there",
         nullptr},
        {"a damaged USB transport beside a good IP one", damaged("ZEBPTP.dylib"), link("ZEBPTPIP.dylib"),
         "No camera is connected.", "file too short", nullptr},
        {"transports without the library of the cameras", orphan("ZEBPTP.dylib"), orphan("ZEBPTPIP.dylib"),
         "Camlink could load neither transport.",
         "libCamlinkMissing.so: cannot open shared object file: No such file or directory",
         "libCamlinkMissing.so: cannot open shared object file: No such file or directory"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string folder = Testing::makeFolder();
        const std::string lib = folder + "/lib";
        fs::create_directory(lib);
        link("libCamlink.so")(lib);
        each.usb(lib);
        each.ip(lib);
        Testing::writeKdw(folder + "/A.KDW", {.color = 0x606060});

        const auto run =
            Testing::runCommand("cd '" + folder + "' && '" CAMLINK_HOST "' lib/libCamlink.so A.KDW 2>&1");
        EXPECT_NE(run.status, 0);
        EXPECT_THAT(run.output, testing::HasSubstr(each.headline));
        EXPECT_THAT(run.output,
                    testing::HasSubstr("USB transport " + lib + "/ZEBPTP.dylib: " + each.usbReason + "\n"));
        if (each.ipReason)
            EXPECT_THAT(run.output, testing::HasSubstr("IP transport " + lib +
                                                       "/ZEBPTPIP.dylib: " + each.ipReason + "\n"));
        else
            EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("IP transport")));
    }
}
