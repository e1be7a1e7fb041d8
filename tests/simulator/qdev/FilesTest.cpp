/*
 * Runs the library's file jobs on real folders and checks what they leave on disk: the picture,
 * the rating and settings in its ".quillon" sidecar, the names taken and the codes returned. A
 * test plants a state, runs a job and reads the folder back, often with a second picture or a kept
 * file as witness that nothing else was touched. Failures come from scoped hooks that act only
 * while their object lives, so the setup has to be finished before a hook is made. One test stands
 * apart and checks the geometry of a crop on bitmaps in memory.
 */
#include "LibraryTest.h"
#include "Platform/SafeFile.h"
#include "imaging/exif/ExifReader.h"
#include "simulator/camera/CameraState.h"
#include "simulator/picture/Geometry.h"
#include "simulator/picture/JpegSegments.h"
#include "simulator/picture/KdwContainer.h"
#include "simulator/qdev/Trash.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>

namespace fs = std::filesystem;
using FilesTest = LibraryTest;
using Platform::FileStep;
using testing::ElementsAre;

namespace {

// Gives the modification time in whole seconds, so two changes within one second can be told apart
// only if the writer moves the time on by itself.
std::time_t timeOf(const std::string& file)
{
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_mtime;
}

} // namespace

TEST_F(FilesTest, InspectingFindsDatesRatingsAndSeries)
{
    // The rating of -1 has to come through with its sign, and the frame is the third of sixteen in
    // its series.
    const InspectInfo series =
        inspect(Testing::writeKdw(
                    path("A.KDW"),
                    {.rating = -1, .favorites = 3, .multiShotKind = 2, .frameNumber = 3, .frameTotal = 16}))
            .info;
    EXPECT_STREQ(series.fileName, "A.KDW");
    EXPECT_STREQ(series.dateTimeSlash, "2024/05/17 10:30:00");
    EXPECT_THAT((std::array{series.rating, series.favorites, series.frameNumber, series.frameTotal}),
                ElementsAre(-1, 3, 3, 16));

    // Without Exif there is no recorded date to show, yet the text must still have the form of
    // one. The pattern fixes only the places of the slashes, the space and the colons.
    const InspectInfo plain = inspect(Testing::writeJpeg(path("B.JPG"), {.hasExif = false})).info;
    EXPECT_EQ(plain.rating, 0);
    EXPECT_EQ(plain.pairKey, 0);
    EXPECT_THAT(plain.dateTimeSlash, testing::MatchesRegex("..../../.. ..:..:.."));

    // Opening a pipe for reading waits until somebody writes to it. The inspection must therefore
    // turn it away without such a wait, or this test would hang instead of failing.
    mkfifo(path("pipe.jpg").c_str(), 0600);
    EXPECT_EQ(inspect(path("pipe.jpg")).code, QDEV_ERROR_FILE_OPEN);
}

TEST_F(FilesTest, EachMeteringModeIsNamedAsItWasRecorded)
{
    // Exif's own numbers; pattern and partial metering have no code of the library.
    const std::pair<int, int64_t> modes[] = {{1, QDEV_METERING_AVERAGE}, {2, QDEV_METERING_CENTER},
                                             {3, QDEV_METERING_SPOT},    {4, QDEV_METERING_MULTI},
                                             {5, QDEV_NO_CODE},          {6, QDEV_NO_CODE}};
    for (const auto& [exif, code] : modes) {
        const std::string file =
            Testing::writeKdw(path("M" + std::to_string(exif) + ".KDW"), {.exifMetering = exif});
        ImageFileInfoRecord record{};
        ASSERT_EQ(QDEV_GetImageFileInfo(file.c_str(), &record), QDEV_OK);
        EXPECT_EQ(int64_t{record.meteringMode}, code) << "Exif metering " << exif;
    }
}

TEST_F(FilesTest, RatingAndAttachingLeaveThePicturesBytesAlone)
{
    const std::string file = send("A.KDW");
    const std::time_t first = timeOf(file);
    QDEV_AttachProfile(0, file.c_str());
    // Attaching settings leaves the picture's time as it was, unlike the ratings below.
    EXPECT_EQ(timeOf(file), first);
    rate(file, 2);
    rate(file, 5);
    // Both ratings can fall within the same second as the sending, so the time reaches two seconds
    // past the first only if each rating pushes it on by at least one.
    EXPECT_GE(timeOf(file), first + 2);
    EXPECT_EQ(inspect(file).attached, 1);

    QDEV_DeleteAttachedProfile(file.c_str());
    EXPECT_EQ(inspect(file).attached, 0);
    // Settings and rating share one sidecar, so taking the settings off must not remove the rating
    // with them.
    EXPECT_EQ(inspect(file).info.rating, 5);
    EXPECT_EQ(Testing::readFile(file), Testing::kdwBytes());
    // A picture that is not there has no settings to take off, and that counts as success.
    EXPECT_EQ(QDEV_DeleteAttachedProfile(path("gone.KDW").c_str()), QDEV_OK);
}

// What cannot be read is neither lent from elsewhere nor lost in silence: it stays until the user gives the
// picture new settings or a rating, which then take its place.
TEST_F(FilesTest, ASidecarThatCannotBeReadStaysUntilANewChoiceTakesItsPlace)
{
    // This second picture is the witness: its sidecar is compared byte for byte after each choice,
    // so a rating or settings taken from it, or written to it, would show.
    const std::string other = send("other.KDW");
    rate(other, 4);
    const std::string otherSidecar = Testing::readFile(other + ".quillon");
    // The first damage starts as a property list and breaks off inside a key, the second was never
    // one. Both have to be treated alike.
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"cut short",
         [](const std::string& sidecar) { Testing::writeFile(sidecar, "<plist><dict><key>Rat"); }},
        {"not a property list", [](const std::string& sidecar) { Testing::writeFile(sidecar, "garbage"); }},
    };
    const std::pair<const char*, std::function<QDEV_RESULT(const std::string&)>> choices[] = {
        {"a rating", [](const std::string& file) { return rate(file, 1); }},
        {"settings", [](const std::string& file) { return QDEV_AttachProfile(0, file.c_str()); }},
        {"the shooting conditions",
         [](const std::string& file) { return QDEV_DeleteAttachedProfile(file.c_str()); }},
    };
    for (const auto& [damage, plant] : damages) {
        for (const auto& [choice, make] : choices) {
            SCOPED_TRACE(std::string(damage) + ", then " + choice);
            const std::string file = send("A.KDW");
            const std::string sidecar = file + ".quillon";
            fs::remove(sidecar);
            plant(sidecar);
            // An unreadable sidecar still counts as attached, so that the user learns there is
            // something, while its rating reads as 0. Loading and copying name the failure instead
            // of acting as if there were no settings.
            EXPECT_EQ(inspect(file).attached, 1);
            EXPECT_EQ(inspect(file).info.rating, 0);
            EXPECT_EQ(QDEV_LoadAttachedProfile(file.c_str()), QDEV_ERROR_FILE_READ);
            EXPECT_EQ(QDEV_CopyAttachedProfile(file.c_str()), QDEV_ERROR_FILE_READ);

            // Any of the three choices writes over the damage, even the return to the shooting
            // conditions, which on a sound sidecar only takes something off.
            ASSERT_EQ(make(file), QDEV_OK);
            EXPECT_FALSE(fs::is_symlink(sidecar));
            EXPECT_EQ(QDEV_LoadAttachedProfile(file.c_str()), QDEV_OK);
            // Only the choice of settings leaves settings behind, and only the choice of a rating
            // leaves a rating of 1. The other combinations show that nothing of the damaged
            // content was carried over.
            EXPECT_EQ(inspect(file).attached, std::string_view(choice) == "settings");
            EXPECT_EQ(inspect(file).info.rating, std::string_view(choice) == "a rating" ? 1 : 0);
            EXPECT_EQ(Testing::readFile(other + ".quillon"), otherSidecar);
            EXPECT_EQ(inspect(other).info.rating, 4);
        }
    }
}

// Only a regular file at the sidecar's name is read. Anything else holds nothing of this picture's, so the
// inspection claims no settings and no rating, exactly as loading and copying them find none; a rating then
// takes the place of a link, and a folder, which is never replaced, is named.
TEST_F(FilesTest, WhatIsNotAFileAtTheSidecarsNameHoldsNoSettings)
{
    const std::string other = send("other.KDW");
    rate(other, 4);
    ASSERT_EQ(QDEV_AttachProfile(0, other.c_str()), QDEV_OK);
    const std::string otherSidecar = Testing::readFile(other + ".quillon");
    struct Kind {
        const char* name;
        // Puts the obstacle at the sidecar's name; the result beside it is what a rating given
        // over that obstacle must return.
        std::function<void(const std::string&)> plant;
        QDEV_RESULT rating;
    };
    // The folder has to stay last: the check after the loop reads the file inside it, and the
    // start of another round would clear it away.
    const Kind kinds[] = {
        {"a link to another picture's sidecar",
         [&](const std::string& sidecar) { fs::create_symlink(other + ".quillon", sidecar); }, QDEV_OK},
        {"a link that leads nowhere",
         [&](const std::string& sidecar) { fs::create_symlink(path("nowhere"), sidecar); }, QDEV_OK},
        {"a folder",
         [](const std::string& sidecar) {
             fs::create_directory(sidecar);
             Testing::writeFile(sidecar + "/kept.txt", "mine");
         },
         QDEV_ERROR_SIDECAR_BLOCKED},
    };
    for (const auto& [kind, plant, rating] : kinds) {
        SCOPED_TRACE(kind);
        const std::string file = send("A.KDW");
        const std::string sidecar = file + ".quillon";
        // The folder of one kind may hold a file, so the whole tree is removed; the links are
        // removed without touching what they lead to.
        fs::remove_all(sidecar);
        plant(sidecar);
        EXPECT_EQ(inspect(file).attached, 0);
        EXPECT_EQ(inspect(file).info.rating, 0);
        EXPECT_EQ(QDEV_LoadAttachedProfile(file.c_str()), QDEV_OK);
        EXPECT_EQ(QDEV_CopyAttachedProfile(file.c_str()), QDEV_ERROR_NO_SETTINGS);

        EXPECT_EQ(rate(file, 1), rating);
        EXPECT_EQ(inspect(file).info.rating, rating == QDEV_OK ? 1 : 0);
        // The status is taken of the name itself and not of what a link leads to. With the link
        // followed, a surviving link to the other sidecar would pass for a regular file.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(sidecar)), rating == QDEV_OK);
        // A rating written through the link would land in the other picture's sidecar, which is
        // why its bytes, rating and settings are all looked at again.
        EXPECT_EQ(Testing::readFile(other + ".quillon"), otherSidecar);
        EXPECT_EQ(inspect(other).info.rating, 4);
        EXPECT_EQ(inspect(other).attached, 1);
    }
    EXPECT_EQ(Testing::readFile(path("A.KDW.quillon/kept.txt")), "mine");
}

TEST_F(FilesTest, ACopyTakesTheSidecarAlongAndTheTrashGetsBoth)
{
    // The byte E9 alone is not valid UTF-8, so the name must be handled as plain bytes all the way
    // into the trash. The five megabytes of raw data make a copy that stops early visible.
    const std::string file = Testing::writeKdw(path("caf\xE9.KDW"), {.rawBytes = 5 << 20});
    rate(file, 3);
    char name[QDEV_TEXT_SIZE] = {};
    ASSERT_EQ(QDEV_CopyImage(file.c_str(), m_folder.c_str(), 1, name), QDEV_OK);
    EXPECT_STREQ(name, "caf\xE9(1).KDW");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print megabytes of picture data on a
    // failure.
    EXPECT_TRUE(Testing::readFile(path(name)) == Testing::readFile(file));
    EXPECT_EQ(inspect(path(name)).info.rating, 3);

    // One call takes both the picture and its copy. The folder is empty afterwards only if the two
    // sidecars went along.
    EXPECT_EQ(QDEV_DeleteImage(file.c_str(), path(name).c_str(), 0, 1), QDEV_OK);
    EXPECT_TRUE(names().empty());
    const std::string trashed = Testing::home() + "/.local/share/Trash/files/caf\xE9.KDW";
    // The rating is read through the trashed picture, so the sidecar must lie beside it there
    // under the matching name.
    EXPECT_EQ(inspect(trashed).info.rating, 3);
    // A folder is not a picture, and the delete must refuse it rather than move everything inside
    // to the trash.
    EXPECT_EQ(QDEV_DeleteImage(m_folder.c_str(), nullptr, 0, 1), QDEV_ERROR_FILE_DELETE);
}

// Wherever a delete stops, a picture and its sidecar end up together, or the user is told which one stayed.
TEST_F(FilesTest, ASidecarEndsWhereItsPictureEndsOrIsTold)
{
    enum class Fault { Refuse, Kill };
    struct Case {
        const char* name;
        Fault fault;
        bool atSidecar; // the fault strikes the sidecar's move, else the picture's
        QDEV_RESULT code;
        bool pictureStays;
        bool sidecarStays;
    };
    // The picture moves first and its sidecar second. A refusal at the picture leaves both, a
    // refusal at the sidecar leaves the sidecar alone and says so. A kill before the first move
    // leaves both, and one between the moves is completed at the next start. The code is compared
    // only for refusals, as a killed call returns nothing.
    const Case cases[] = {
        {"refused.KDW", Fault::Refuse, false, QDEV_ERROR_FILE_DELETE, true, true},
        {"stuck.KDW", Fault::Refuse, true, QDEV_ERROR_SIDECAR_STAYED, false, true},
        {"early.KDW", Fault::Kill, false, QDEV_OK, true, true},
        {"between.KDW", Fault::Kill, true, QDEV_OK, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string file = Testing::writeKdw(path(test.name));
        ASSERT_EQ(rate(file, 2), QDEV_OK);
        // Two truths are compared here. With atSidecar set, the names ending in ".quillon" are
        // struck; without it, the names that do not end so.
        const auto isStruck = [&](const std::string& moved) {
            return moved.ends_with(".quillon") == test.atSidecar;
        };
        if (test.fault == Fault::Kill) {
            // The child allocates and takes locks, which is sound after a fork only where no other thread
            // could have held them.
            ASSERT_EQ(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()), 1);
            const pid_t child = fork();
            if (child == 0) {
                // The hook is asked before the file is moved, and ending the process inside it
                // stands for a kill at that moment. With _exit no destructors or exit handlers
                // run, so nothing gets the chance to tidy up as it would in an orderly end.
                const Simulator::ScopedTrashFault kill([&](const std::string& moved) {
                    if (isStruck(moved))
                        _exit(0);
                    return true;
                });
                QDEV_DeleteImage(file.c_str(), nullptr, 0, 1);
                // Reached only if the delete ran to its end without meeting the hook. The parent
                // then sees status 1 and fails the test, since a case without its kill would prove
                // nothing.
                _exit(1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the kill came too late";
        } else {
            // Returning false refuses the move. The hook ends with this block, so the restart
            // below runs without a fault.
            const Simulator::ScopedTrashFault refuse(
                [&](const std::string& moved) { return !isStruck(moved); });
            EXPECT_EQ(QDEV_DeleteImage(file.c_str(), nullptr, 0, 1), test.code);
        }

        // The next start mends what a kill left, and only that.
        QDEV_Exit();
        InitParam parameters{};
        ASSERT_EQ(QDEV_Init(&parameters), QDEV_OK);
        EXPECT_EQ(fs::exists(file), test.pictureStays);
        EXPECT_EQ(fs::exists(file + ".quillon"), test.sidecarStays);
        // Nothing may be left pending after the start, whether the delete was refused, killed
        // early or killed between the moves.
        EXPECT_TRUE(fs::is_empty(Simulator::simulatorFolder() + "/trashing"));
        const std::string trashed = Testing::home() + "/.local/share/Trash/files/" + test.name;
        // Only where both files have left the folder can the rating be read in the trash.
        if (!test.pictureStays && !test.sidecarStays) {
            EXPECT_EQ(inspect(trashed).info.rating, 2);
        }
    }
}

TEST_F(FilesTest, AFullDiskIsReportedAndChangesNothing)
{
    // Sending this picture gives the conversion below something to convert; the rated JPEG serves
    // for rating and cropping.
    const std::string raw = send("A.KDW");
    const std::string jpeg = Testing::writeJpeg(path("B.JPG"));
    rate(jpeg, 1);
    const std::set<std::string> before = names();
    char name[QDEV_TEXT_SIZE] = {};
    // Each step of writing a file fails in turn, from opening it to giving it its final name, and
    // six different jobs must all report the same code at each of them.
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        const Platform::ScopedFileFault fault(step, ENOSPC);
        EXPECT_THAT(
            (std::array{QDEV_ConvertImage(m_folder.c_str(), name), rate(jpeg, 2),
                        QDEV_CopyImage(raw.c_str(), m_folder.c_str(), 1, name),
                        QDEV_AttachProfile(0, raw.c_str()),
                        QDEV_CropImage(jpeg.c_str(), jpeg.c_str(), 96, 64, {0, 0, 9, 9}, 0),
                        QDEV_CropImage(jpeg.c_str(), path("C.JPG").c_str(), 96, 64, {0, 0, 9, 9}, 0)}),
            testing::Each(QDEV_ERROR_WRITE));
    }
    // Here the picture itself can be written and only its sidecar fails. The copy must then be
    // taken back, or a picture without its rating would remain and the names below would differ.
    const Platform::ScopedFileFault onlyTheSidecar(
        [](FileStep, const std::string& target) { return target.ends_with(".quillon") ? ENOSPC : 0; });
    EXPECT_EQ(QDEV_CopyImage(jpeg.c_str(), m_folder.c_str(), 1, name), QDEV_ERROR_WRITE);
    // Equal names also mean that no temporary file was left by any of the failed attempts.
    EXPECT_EQ(names(), before);
    EXPECT_EQ(Testing::readFile(jpeg), Testing::jpegBytes());
    EXPECT_EQ(inspect(jpeg).info.rating, 1);
}

// Whatever writes a sidecar tells a folder at its name apart from a full disk or a folder that refuses, since
// only the user can move the folder away; the full disk and the refusal keep their own code. A folder holds
// no settings, so there are none to take off for a return to the shooting conditions.
TEST_F(FilesTest, AFolderAtTheSidecarsNameIsToldApartFromAFailedWrite)
{
    const std::string profiles = path("profiles");
    fs::create_directory(profiles);
    // The source and the registered profile give the paste and the profile writer something to
    // apply. This is done before any fault or folder stands in the way.
    const std::string source = send("source.KDW");
    ASSERT_EQ(QDEV_AttachProfile(0, source.c_str()), QDEV_OK);
    ASSERT_EQ(QDEV_CopyAttachedProfile(source.c_str()), QDEV_OK);
    ASSERT_EQ(QDEV_RegisterProfile(profiles.c_str(), "warm"), QDEV_OK);
    struct Writer {
        const char* name;
        std::function<QDEV_RESULT(const std::string&)> write;
        // Blocked is the usual answer, so only the return to the shooting conditions states its
        // own.
        QDEV_RESULT overAFolder = QDEV_ERROR_SIDECAR_BLOCKED;
    };
    const Writer writers[] = {
        {"a rating", [](const std::string& file) { return rate(file, 2); }},
        {"settings", [](const std::string& file) { return QDEV_AttachProfile(0, file.c_str()); }},
        {"a paste", [](const std::string& file) { return QDEV_PasteAttachedProfile(file.c_str(), nullptr); }},
        {"a profile",
         [&](const std::string& file) {
             return QDEV_ApplyRegisteredProfile(profiles.c_str(), "warm", file.c_str(), nullptr);
         }},
        {"the shooting conditions",
         [](const std::string& file) { return QDEV_DeleteAttachedProfile(file.c_str()); }, QDEV_OK},
    };
    const std::pair<const char*, std::function<void(const std::string&)>> folders[] = {
        {"an empty folder", [](const std::string& sidecar) { fs::create_directory(sidecar); }},
        {"a folder with a file",
         [](const std::string& sidecar) {
             fs::create_directory(sidecar);
             Testing::writeFile(sidecar + "/kept.txt", "mine");
         }},
    };
    const std::string file = Testing::writeKdw(path("A.KDW"));
    const std::string sidecar = file + ".quillon";
    for (const auto& [writer, write, overAFolder] : writers) {
        for (const auto& [folder, plant] : folders) {
            SCOPED_TRACE(std::string(writer) + " over " + folder);
            fs::remove_all(sidecar);
            plant(sidecar);
            // The folder must still be there whatever the code, and this holds for an empty one
            // too, although an empty folder could be removed without losing a file.
            EXPECT_EQ(write(file), overAFolder);
            EXPECT_TRUE(fs::is_directory(sidecar));
        }
        for (const int refusal : {ENOSPC, EROFS, EACCES}) {
            SCOPED_TRACE(std::string(writer) + " with errno " + std::to_string(refusal));
            fs::remove_all(sidecar);
            // A rating keeps the sidecar when the shooting conditions take the settings off.
            ASSERT_EQ(rate(file, 1), QDEV_OK);
            // With settings in place, the return to the shooting conditions has something to take
            // off and must write. Both calls come before the fault because they need a working
            // rename themselves.
            ASSERT_EQ(QDEV_AttachProfile(0, file.c_str()), QDEV_OK);
            // The name is free of folders in these rounds, so a failing rename alone must give the
            // write error and not be taken for a blocked sidecar.
            const Platform::ScopedFileFault fault(FileStep::Rename, refusal);
            EXPECT_EQ(write(file), QDEV_ERROR_WRITE);
        }
    }
    EXPECT_EQ(Testing::readFile(file), Testing::kdwBytes());
}

TEST_F(FilesTest, CroppingOverTheSourceKeepsAllButThePixels)
{
    const std::string file = Testing::writeJpeg(path("A.JPG"), {.orientation = 6});
    Testing::writeJpeg(path("thumbnail.jpg"), {.hasExif = false});
    // The smallest profile that will do: a header of 128 bytes and an empty tag table of 4. The
    // byte 0x84 is 132, the profile's own length, in the last of the four bytes that hold it.
    std::string profile(132, '\0');
    profile.replace(3, 1, "\x84").replace(12, 12, "mntrRGB XYZ ").replace(36, 4, "acsp");
    Testing::writeFile(path("profile.icc"), profile);
    ASSERT_EQ(Testing::runCommand("cd " + m_folder +
                                  " && exiftool -q -m -overwrite_original -GPSAltitude=12 "
                                  "-XMP-tiff:Orientation#=6 '-ThumbnailImage<=thumbnail.jpg' "
                                  "'-ICC_Profile<=profile.icc' A.JPG")
                  .status,
              0);
    const std::string thumbnail = Testing::readFile(path("thumbnail.jpg"));
    // Both must be in the file before the crop. Otherwise the later check that the thumbnail has
    // gone would pass without proving anything.
    ASSERT_NE(Testing::readFile(file).find(profile), std::string::npos);
    ASSERT_NE(Testing::readFile(file).find(thumbnail), std::string::npos);
    // A file that is written anew and renamed into place gets default permissions, so the crop has
    // to carry these over.
    chmod(file.c_str(), 0640);
    rate(file, 4);
    const std::time_t before = timeOf(file);

    // The size given must be that of the picture as it is seen. Orientation 6 turns it on its
    // side, so 96 by 64 is refused and 64 by 96 accepted.
    EXPECT_EQ(QDEV_CropImage(file.c_str(), file.c_str(), 96, 64, {0, 0, 9, 9}, 0), QDEV_ERROR_FILE_UNMATCH);
    ASSERT_EQ(QDEV_CropImage(file.c_str(), file.c_str(), 64, 96, {8, 2, 80, 60}, 90), QDEV_OK);

    const std::string bytes = Testing::readFile(file);
    // The picture is seen as BRxG under orientation 6, and the quarter turn of the crop makes that
    // xBGR. The turn is now in the pixels, so both orientation tags must say 1 or a viewer would
    // turn the picture again.
    EXPECT_EQ(quarters(Simulator::decodeJpeg(bytes)), "xBGR");
    // The values come one to a line: the orientation from Exif and from XMP, the new width of 80
    // and the altitude of 12. Nothing follows for the thumbnail, which showed the old pixels.
    EXPECT_EQ(Testing::runCommand("exiftool -q -q -a -s3 -n -Orientation -ExifImageWidth -GPSAltitude "
                                  "-ThumbnailImage " +
                                  file)
                  .output,
              "1\n1\n80\n12\n");
    EXPECT_NE(bytes.find(profile), std::string::npos);
    EXPECT_EQ(bytes.find(thumbnail), std::string::npos);
    EXPECT_EQ(inspect(file).info.rating, 4);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    // The time must move on even when the crop ends within the second in which the file was last
    // changed.
    EXPECT_GT(timeOf(file), before);
}

TEST_F(FilesTest, NewPixelsNeverKeepTheOldPreviewAsTheirThumbnail)
{
    using namespace Simulator;
    const std::string whole = Testing::jpegBytes();
    const std::string preview = Testing::jpegBytes({.width = 16, .height = 8, .hasExif = false});
    Exif exif = JpegLayout::read(ByteReader(whole)).exif();
    // The tag is first set to 0 so that the measured size already includes it. Setting the real
    // place afterwards changes the value but not the length.
    exif.setLong(Tags::kPrivatePreviews[0], 0);
    const auto place = static_cast<std::uint32_t>(exif.serialize().size());
    exif.setLong(Tags::kPrivatePreviews[0], place);
    // Behind the Exif data come the preview's position, its size and its bytes. If the Exif data
    // took 300 bytes, the tag would say 300, the position there would be 308 and the preview would
    // start at 308.
    const std::string jpeg =
        withSegments(whole, exifSegment(exif.serialize() + encodeNumber(place + 8, 4, exif.byteOrder()) +
                                        encodeNumber(preview.size(), 4, exif.byteOrder()) + preview));
    const std::string file = path("A.JPG");
    Testing::writeFile(file, jpeg);
    // Shows that the reader does take the planted preview for a thumbnail, without which the zero
    // after the crop would mean nothing.
    ASSERT_EQ(Quillon::Exif::ExifReader::ReadFile(file)->GetThumbnailSize(), preview.size());

    ASSERT_EQ(QDEV_CropImage(file.c_str(), file.c_str(), 96, 64, {0, 0, 9, 9}, 0), QDEV_OK);
    EXPECT_EQ(Quillon::Exif::ExifReader::ReadFile(file)->GetThumbnailSize(), 0u);
    EXPECT_EQ(Testing::readFile(file).find(preview), std::string::npos);

    // The same JPEG inside a KDW takes the other way to new pixels: a conversion must drop the
    // preview tag as well.
    Testing::writeFile(path("B.KDW"), makeKdw(jpeg));
    ASSERT_EQ(QDEV_SendImage(path("B.KDW").c_str()), QDEV_OK);
    EXPECT_FALSE(Quillon::Exif::ExifReader::ReadFile(path(convert()))->FindTag(TiffTag::PrivatePreview));
}

// A sidecar whose picture has gone still holds what the user gave that picture.
TEST_F(FilesTest, ANewFileNeverTakesANameWhoseSidecarIsThere)
{
    // The source lies in a folder of its own, so no picture in the target folder has its name and
    // only the sidecars stand in the way.
    const std::string source = Testing::writeJpeg(Testing::makeFolder() + "/A.JPG");
    Testing::writeFile(path("A.JPG.quillon"), "left behind");
    // A link that leads nowhere seems absent to a check that follows links. It still occupies the
    // name, so the copy has to go on from A(1) to A(2).
    fs::create_symlink(path("nowhere"), path("A(1).JPG.quillon"));
    char name[QDEV_TEXT_SIZE] = {};
    ASSERT_EQ(QDEV_CopyImage(source.c_str(), m_folder.c_str(), 1, name), QDEV_OK);
    EXPECT_STREQ(name, "A(2).JPG");
    EXPECT_EQ(Testing::readFile(path("A.JPG.quillon")), "left behind");
    EXPECT_TRUE(fs::is_symlink(path("A(1).JPG.quillon")));

    send("B.KDW");
    Testing::writeFile(path("B.JPG.quillon"), "left behind");
    // A conversion picks its name by the same rule: B.JPG is free, but its sidecar's name is not.
    EXPECT_EQ(convert(), "B(1).JPG");
    EXPECT_EQ(Testing::readFile(path("B.JPG.quillon")), "left behind");
}

// A kill may land between the sidecar's name and the picture's: until the picture has its name, its sidecar
// holds no rating that a later file of that name would show as its own.
TEST_F(FilesTest, ACopysSidecarHoldsItsRatingOnlyOnceThePictureIsThere)
{
    const std::string source = Testing::writeJpeg(Testing::makeFolder() + "/A.JPG");
    rate(source, 3);
    std::optional<std::string> sidecarBeforeThePicture;
    // This hook only watches: returning 0 lets each step go on. It reads the sidecar at the last
    // moment before the picture gets its name.
    const Platform::ScopedFileFault watch([&](FileStep step, const std::string& target) {
        if (step == FileStep::Rename && target == path("A.JPG"))
            sidecarBeforeThePicture = Testing::readFile(target + ".quillon");
        return 0;
    });
    char name[QDEV_TEXT_SIZE] = {};
    ASSERT_EQ(QDEV_CopyImage(source.c_str(), m_folder.c_str(), 1, name), QDEV_OK);
    // Without a value the rename was never seen, or went to another name, and there would be no
    // sidecar text to judge.
    ASSERT_TRUE(sidecarBeforeThePicture.has_value());
    EXPECT_THAT(*sidecarBeforeThePicture, testing::Not(testing::HasSubstr("Rating")));
    // The rating does arrive in the end, so the order is sidecar without rating, then picture,
    // then rating.
    EXPECT_EQ(inspect(path("A.JPG")).info.rating, 3);
}

// On a memory card "A.JPG" and "a.jpg" are one name, which the card may tell only when a file is given it.
class CaseFolding : public LibraryTest {
protected:
    // Every job takes the next free name in the folder, and replaces nothing.
    static void expectNamesTakenInAnotherCasePassedOver(const std::string& folder)
    {
        const std::string source = Testing::writeJpeg(Testing::makeFolder() + "/A.JPG");
        rate(source, 3);
        ASSERT_EQ(QDEV_SendImage(Testing::writeKdw(folder + "/B.KDW").c_str()), QDEV_OK);
        // The first name stands against A.JPG, the second against the sidecar of A(1).JPG and the
        // third against the conversion B.JPG. The copy must therefore end at A(2).JPG and the
        // conversion at B(1).JPG.
        const std::map<std::string, std::string> others = {
            {"a.jpg", "a crop"}, {"a(1).jpg.QUILLON", "left behind"}, {"b.jpg", "another conversion"}};
        for (const auto& [name, bytes] : others)
            Testing::writeFile(folder + "/" + name, bytes);

        char name[QDEV_TEXT_SIZE] = {};
        ASSERT_EQ(QDEV_CopyImage(source.c_str(), folder.c_str(), 1, name), QDEV_OK);
        EXPECT_STREQ(name, "A(2).JPG");
        EXPECT_EQ(inspect(folder + "/" + name).info.rating, 3);
        ASSERT_EQ(QDEV_ConvertImage(folder.c_str(), name), QDEV_OK);
        EXPECT_STREQ(name, "B(1).JPG");
        // A crop is given its name by the caller, so a clash with a.jpg is refused instead of
        // being passed over to a next free name.
        EXPECT_EQ(QDEV_CropImage(source.c_str(), (folder + "/A.jpg").c_str(), 96, 64, {0, 0, 9, 9}, 0),
                  QDEV_ERROR_WRITE);
        for (const auto& [other, bytes] : others)
            EXPECT_EQ(Testing::readFile(folder + "/" + other), bytes) << other;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        EXPECT_THAT(names, testing::IsSupersetOf({"A(2).JPG", "A(2).JPG.quillon", "B(1).JPG"}));
        // The names are compared letter by letter, so a.jpg does not count here; only a file
        // created under the passed-over spelling would.
        EXPECT_FALSE(names.contains("A(1).JPG") || names.contains("A.JPG"));
    }
};

// Here the disk tells of a name in another case of its letters only where a name is claimed, which is where a
// real card must be believed.
TEST_F(CaseFolding, AClashThatTheVolumeTellsIsPassedOver)
{
    const auto lowercased = [](const fs::path& name) {
        std::string text = name.filename();
        // The letter is taken as unsigned because tolower is undefined for negative values, which
        // a plain char can hold.
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return text;
    };
    const Platform::ScopedFileFault foldsCase([&](FileStep step, const std::string& target) {
        const fs::path wanted(target);
        // Matches a different spelling of the same name: a.jpg stands against A.JPG. The identical
        // spelling is left out, so the real file system goes on deciding about that one.
        const auto isTaken = [&](const fs::directory_entry& entry) {
            return lowercased(entry.path()) == lowercased(wanted) &&
                   entry.path().filename() != wanted.filename();
        };
        // The clash is told only at the rename. A look at the folder beforehand finds the name
        // free, so the job must take this error as a sign to try the next name.
        return step == FileStep::Rename &&
                       std::ranges::any_of(fs::directory_iterator(wanted.parent_path()), isTaken)
                   ? EEXIST
                   : 0;
    });
    expectNamesTakenInAnotherCasePassedOver(m_folder);
}

// A FAT file system in an image, mounted by the kernel or else by the driver in user space that the test
// packages bring.
TEST_F(CaseFolding, OnAFatVolumeNoNameIsTakenTwice)
{
    // In units of 1024 bytes, as mkfs.vfat counts them, which makes an image of 16 MiB.
    constexpr int kCardKilobytes = 16384;
    const std::string image = Testing::makeFolder("image") + "/card.img";
    const std::string card = Testing::makeFolder("card");
    const Testing::CommandResult mounted =
        Testing::runCommand("mkfs.vfat -C '" + image + "' " + std::to_string(kCardKilobytes) +
                            " >/dev/null && { mount -t vfat -o loop '" + image + "' '" + card +
                            "' || fusefat -o rw+ '" + image + "' '" + card + "'; }");
    ASSERT_EQ(mounted.status, 0) << "no FAT volume could be mounted: " << mounted.output;
    // The pointer serves only to run its deleter when the test ends, also after a failed
    // assertion. It owns nothing: the text belongs to the variable above, which is declared
    // earlier and so outlives it. It is made only once the mount has succeeded.
    const std::unique_ptr<const std::string, void (*)(const std::string*)> unmount(
        &card, [](const std::string* point) {
            EXPECT_EQ(Testing::runCommand("umount '" + *point + "' || fusermount -u '" + *point + "'").status,
                      0);
        });
    expectNamesTakenInAnotherCasePassedOver(card);
}

// A crop under another name is a new file: it is refused when that name or its sidecar's is taken.
TEST_F(FilesTest, ACropUnderANewNameNeverTakesANameThatIsTaken)
{
    const std::string source = Testing::writeJpeg(path("A.JPG"));
    rate(source, 3);
    Testing::writeFile(path("X.jpg.quillon"), "left behind");
    Testing::writeFile(path("Y.jpg"), "another picture");
    // A link that leads nowhere is a taken name too. Written through, it would create the file it
    // points to, which the check on "nowhere" below rules out.
    fs::create_symlink(path("nowhere"), path("Z.jpg"));
    for (const char* taken : {"X.jpg", "Y.jpg", "Z.jpg"})
        EXPECT_EQ(QDEV_CropImage(source.c_str(), path(taken).c_str(), 96, 64, {0, 0, 9, 9}, 0),
                  QDEV_ERROR_WRITE)
            << taken;
    // The list is complete, so it also shows that the refused crops left no temporary files and no
    // sidecars of their own.
    EXPECT_THAT(names(), ElementsAre("A.JPG", "A.JPG.quillon", "X.jpg.quillon", "Y.jpg", "Z.jpg"));
    EXPECT_EQ(Testing::readFile(path("X.jpg.quillon")), "left behind");
    EXPECT_EQ(Testing::readFile(path("Y.jpg")), "another picture");
    EXPECT_FALSE(fs::exists(path("nowhere")));

    // The counterpart with a free name: the crop is 9 pixels wide, takes the source's rating along
    // and leaves the source's bytes alone.
    ASSERT_EQ(QDEV_CropImage(source.c_str(), path("W.jpg").c_str(), 96, 64, {0, 0, 9, 9}, 0), QDEV_OK);
    EXPECT_EQ(Simulator::decodeJpeg(Testing::readFile(path("W.jpg"))).size().width, 9);
    EXPECT_EQ(inspect(path("W.jpg")).info.rating, 3);
    EXPECT_EQ(Testing::readFile(source), Testing::jpegBytes());
}

TEST_F(FilesTest, TheCopyOfALinkIsWrittenBesideTheLink)
{
    const std::string elsewhere = Testing::makeFolder();
    fs::create_symlink(Testing::writeKdw(elsewhere + "/A.KDW"), path("A.KDW"));

    // The other folder may be read-only or on another volume, so not even a temporary file may go there.
    const Platform::ScopedFileFault otherVolume([&](FileStep, const std::string&) {
        // The folder starts with one file. Once anything more is in it, every further step fails
        // with EXDEV, so a temporary file written beside the link's target would make the copy
        // fail.
        return std::distance(fs::directory_iterator(elsewhere), {}) > 1 ? EXDEV : 0;
    });
    char name[QDEV_TEXT_SIZE] = {};
    EXPECT_EQ(QDEV_CopyImage(path("A.KDW").c_str(), m_folder.c_str(), 1, name), QDEV_OK);
    EXPECT_THAT(names(), ElementsAre("A(1).KDW", "A.KDW"));
}

TEST_F(FilesTest, HalfAPictureIsNeverCropped)
{
    const std::string whole = Testing::jpegBytes({.detailed = true});
    const std::string file = path("A.JPG");
    Testing::writeFile(file, whole);
    ASSERT_EQ(Testing::runCommand("jpegtran -progressive -outfile " + path("P.JPG") + " " + file).status, 0);
    const std::string progressive = Testing::readFile(path("P.JPG"));
    // Cuts just before the first Huffman table that follows the first scan. What is left is one
    // whole scan, which a decoder can show as a coarse picture, so the missing rest must be
    // noticed. The search cannot stop inside the scan's data, where a byte FF is followed by 00 or
    // a restart marker.
    const std::size_t afterFirstScan = progressive.find("\xFF\xC4", progressive.find("\xFF\xDA"));

    // The first half is a plain JPEG that lacks its last 400 bytes, the second a progressive one
    // with only its first scan.
    for (const std::string& half :
         {whole.substr(0, whole.size() - 400), progressive.substr(0, afterFirstScan)}) {
        Testing::writeFile(file, half);
        EXPECT_EQ(QDEV_CropImage(file.c_str(), file.c_str(), 96, 64, {0, 0, 9, 9}, 0), QDEV_ERROR_FILE_READ);
    }
}

TEST(CropGeometry, FollowsTheBoundingBoxOfTheTurnedPicture)
{
    const Simulator::BoundingBox box({6000, 4000}, 10);
    // The width is 6000 cos 10° + 4000 sin 10°, or 5908.85 + 694.59, and the height 6000 sin 10° +
    // 4000 cos 10°, or 1041.89 + 3939.23.
    EXPECT_NEAR(box.width, 6603.44, 0.01);
    EXPECT_NEAR(box.height, 4981.12, 0.01);

    // Each pixel holds its own place.
    Simulator::Bitmap source({240, 160});
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            source.pixel(x, y)[0] = static_cast<std::uint8_t>(x);
            source.pixel(x, y)[1] = static_cast<std::uint8_t>(y);
        }
    }
    // A quarter turn cut to its full 160 by 240 must equal orientation 6 exactly, with no
    // smoothing and no shift by a pixel.
    EXPECT_EQ(turnAndCut(source, 90, {0, 0, 160, 240}).samples, upright(source, 6).samples);
    // The turned box is about 264.1 by 199.2. The cut's first pixel lies some 96.6 left of its
    // middle and 64.1 above; turned back by 10 degrees, that is 106.2 left and 46.4 above the
    // source's middle, which is pixel 13, 33. The cut's right corner falls on the source's top
    // row.
    const Simulator::Bitmap turned = turnAndCut(source, 10, {35, 35, 193, 129});
    EXPECT_NEAR(turned.pixel(0, 0)[0], 13, 1);
    EXPECT_NEAR(turned.pixel(0, 0)[1], 33, 1);
    EXPECT_NEAR(turned.pixel(192, 0)[1], 0, 1);
}

TEST_F(FilesTest, DamageAnywhereGivesACodeThatDoesNotEndTheApplication)
{
    // The picture is tiny and has no raw data, because the loop below goes through the library
    // once for each of its bytes.
    const std::string whole = Testing::kdwBytes({.width = 16, .height = 16, .rawBytes = 0});
    const std::string file = path("A.KDW");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(at % 2 ? 0x07 : 0xFF);
        // Every seventh round cuts the file at that place, beginning with an empty one; the others
        // change one byte. So 7 leaves seven bytes, 8 puts FF at place 8 and 9 puts 07 at place 9.
        Testing::writeFile(file, at % 7 ? damaged : whole.substr(0, at));
        ImageFileInfoRecord record{};
        // The result is not looked at: the call only has to come back.
        QDEV_GetImageFileInfo(file.c_str(), &record);
        ASSERT_THAT(inspect(file).code,
                    testing::AnyOf(QDEV_OK, QDEV_ERROR_NO_MATCHING_CAMERA, QDEV_ERROR_FILE_READ));
        // Starting from null gives the delete below a defined pointer even if a failed preview
        // sets none.
        uint8_t* bytes = nullptr;
        int64_t size = 0;
        if (QDEV_SendImage(file.c_str()) == QDEV_OK) {
            ASSERT_THAT(QDEV_PreviewImage(0, &bytes, &size), testing::AnyOf(QDEV_OK, QDEV_ERROR_FILE_READ));
            QDEV_DeletePreviewImage(bytes);
        }
    }
}
