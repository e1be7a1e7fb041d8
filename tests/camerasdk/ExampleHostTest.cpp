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

// The RAW file is read before the camera shoots: one that cannot be read ends the host with the same words as
// any other failure, and neither the folder nor a shot is written.
TEST(ExampleHost, WritesNothingWhenItsRawFileCannotBeRead)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a file that is not there", [](const std::string&) {}, "A.KDW: No such file or directory\n"},
        {"an empty file", [](const std::string& path) { Testing::writeFile(path, ""); },
         "A.KDW cannot be read.\n"},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "A.KDW cannot be read.\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string folder = Testing::makeFolder();
        each.make(folder + "/A.KDW");
        const auto run = Testing::runCommand(
            "cd '" + folder + "' && '" CAMLINK_HOST "' '" CAMLINK_FOLDER "/libCamlink.so' A.KDW shots 2>&1");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, each.says);
        EXPECT_FALSE(fs::exists(folder + "/shots"));
    }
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

// A download broken off or a full disk leaves a library cut short, which the dynamic loader would map all the
// same: the host would die at the first touch of a page past the file's end. Camlink names such a file, or
// the one that a transport needs, with where it ends, and the host tells it even when the other transport
// finds the camera.
TEST(ExampleHost, NamesALibraryThatIsCutShortAndWhereItEnds)
{
    struct Case {
        const char* name;
        std::string file;
        std::size_t length;
        int status;
        const char* headline;
        std::string usbReason;
        std::string ipReason;
    };
    const std::string cut = "it is cut short: ";
    const std::string segment = "it ends at byte [0-9]+, but a segment that it loads ends at byte [0-9]+";
    const std::string cameras = "it needs <lib>/libCamlinkCameras.so, which is cut short: " + segment;
    const Case cases[] = {
        {"the header cut", "ZEBPTP.dylib", 40, 1, "No camera is connected.",
         cut + "it ends at byte 40, but its header ends at byte 64", ""},
        {"the program headers cut", "ZEBPTP.dylib", 100, 1, "No camera is connected.",
         cut + "it ends at byte 100, but its program headers end at byte [0-9]+", ""},
        {"a segment cut", "ZEBPTP.dylib", 4096, 1, "No camera is connected.", cut + segment, ""},
        {"the IP transport cut beside a USB one that works", "ZEBPTPIP.dylib", 6000, 0, "SHOT0002.JPG: saved",
         "", cut + segment},
        {"the cameras' library cut", "libCamlinkCameras.so", 8192, 1, "Camlink could load neither transport.",
         cameras, cameras},
    };
    // What the host says of one transport, with its folder written <lib>: nothing when it loaded.
    const auto reasonFor = [](std::string output, const std::string& lib, const std::string& prefix) {
        for (std::size_t at; (at = output.find(lib)) != std::string::npos;)
            output.replace(at, lib.size(), "<lib>");
        const std::size_t at = output.find(prefix);
        return at == std::string::npos
                   ? ""
                   : output.substr(at + prefix.size(), output.find('\n', at) - at - prefix.size());
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string folder = Testing::makeFolder();
        const std::string lib = folder + "/lib";
        fs::create_directory(lib);
        for (const std::string name : {"libCamlink.so", "ZEBPTP.dylib", "ZEBPTPIP.dylib"})
            if (name != each.file)
                fs::create_symlink(CAMLINK_FOLDER "/" + name, lib + "/" + name);
        Testing::writeFile(lib + "/" + each.file,
                           Testing::readFile(CAMLINK_FOLDER "/" + each.file).substr(0, each.length));
        Testing::writeKdw(folder + "/A.KDW", {.color = 0x606060});

        // The transports look for the cameras' library where LD_LIBRARY_PATH says before their own run path.
        const auto run = Testing::runCommand(
            "cd '" + folder + "' && LD_LIBRARY_PATH=lib '" CAMLINK_HOST "' lib/libCamlink.so A.KDW 2>&1");
        EXPECT_EQ(run.status, each.status) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(each.headline));
        EXPECT_THAT(reasonFor(run.output, lib, "USB transport <lib>/ZEBPTP.dylib: "),
                    testing::MatchesRegex(each.usbReason));
        EXPECT_THAT(reasonFor(run.output, lib, "IP transport <lib>/ZEBPTPIP.dylib: "),
                    testing::MatchesRegex(each.ipReason));
    }
}
