/*
 * Checks what a run of the program left in a folder: pictures, sidecars and property lists. The
 * functions read the files and report through gtest, naming the entry at fault, and change nothing
 * on disk. Settings in a sidecar are traced to their source by comparing file names without
 * extension and copy numbers.
 */
#include "Checks.h"

#include "Platform/Folders.h"
#include "Platform/PropertyList.h"
#include "support/Sandbox.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Testing {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSidecarExtension = ".quillon";
constexpr char kSettingsKey[] = "Settings";

// "A" for "A(1)(2)": the numbers that a new file gets when its name is taken.
std::string firstStem(const fs::path& name)
{
    std::string stem = name.stem();
    // Takes one number off the end in each turn: "A(1)(2)" becomes "A(1)", then "A". Brackets that
    // hold nothing or anything but digits belong to the name, so "A()" and "A(b)" stay as they
    // are.
    while (stem.ends_with(')')) {
        const std::size_t open = stem.rfind('(');
        if (open == std::string::npos || open + 2 >= stem.size() ||
            !std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(open) + 1, stem.end() - 1,
                         [](unsigned char c) { return std::isdigit(c); }))
            break;
        stem.erase(open);
    }
    return stem;
}

} // namespace

// The fallback serves only when the variable is not set. Text that is not a number counts as 0.
int numberFromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void expectNoPartialPicture(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A saved crop is named ".jpg".
        const std::string extension =
            QString::fromStdString(entry.path().extension()).toUpper().toStdString();
        if (extension != ".JPG" && extension != ".TIF")
            continue;
        const std::string bytes = readFile(entry.path());
        // For a TIFF file decoding is the whole test. A JPEG file must also end with its end
        // marker, FF D9.
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(bytes)).isNull()) << entry;
        // Qt decodes a JPEG file that was cut off without complaint.
        EXPECT_TRUE(extension != ".JPG" || bytes.ends_with("\xFF\xD9")) << entry;
    }
}

void expectSettingsOnlyWhereGiven(const std::string& folder, const std::set<std::string>& given,
                                  const std::set<std::string>& converted,
                                  const std::set<std::string>& foreign)
{
    std::set<std::string> sources = given;
    sources.insert(converted.begin(), converted.end());
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!name.ends_with(kSidecarExtension))
            continue;
        const std::optional<Platform::PropertyList> sidecar = Platform::PropertyList::read(entry.path());
        // Has to be an ASSERT, since the lines below use the value; the first unreadable sidecar
        // therefore ends the check of the folder.
        ASSERT_TRUE(sidecar.has_value()) << entry;
        if (!sidecar->contains(kSettingsKey))
            continue;
        EXPECT_TRUE(sidecar->dictionary(kSettingsKey).has_value()) << entry;

        // "A.JPG.quillon" belongs to "A.JPG".
        const std::string picture = name.substr(0, name.size() - kSidecarExtension.size());
        // Both names are reduced, so "A(1)(2).JPG" matches a source "A.KDW" as well as "A(1).JPG".
        const bool isMadeFromGiven = std::ranges::any_of(
            sources, [&](const std::string& source) { return firstStem(source) == firstStem(picture); });
        // A foreign "A.JPG" beside a converted "A.KDW" has the same stem, so the stem alone would
        // excuse settings that nobody gave it. That is why foreign files must be in given
        // themselves.
        EXPECT_TRUE(given.contains(picture) || (!foreign.contains(picture) && isMadeFromGiven))
            << picture << " has settings that the user did not give it:\n"
            << readFile(entry.path());
    }
}

void expectNoUnfinishedWrite(const std::string& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".part") << entry;
}

void expectSettingsFilesWhole()
{
    const std::string folder = Platform::settingsFolder();
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Other files in the folder are not parsed, but a leftover ".part" file still fails in the
        // check after the loop.
        if (entry.path().extension() == ".plist") {
            EXPECT_TRUE(Platform::PropertyList::read(entry.path()).has_value()) << entry;
        }
    }
    expectNoUnfinishedWrite(folder);
}

} // namespace Testing
