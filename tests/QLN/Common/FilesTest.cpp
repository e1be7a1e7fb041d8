/*
 * Checks the file handles, INI profiles, path helpers and module services, mostly on real files in
 * folders made by the sandbox. The tests compare return values together with what a call leaves in
 * the file or buffer, so a failing call is also checked for what it must not touch.
 */
#include "Platform/SafeFile.h"
#include "QLN/Common/FileHandle.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/PrivateProfile.h"
#include "QLN/Common/SystemServices.h"
#include "support/Sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Testing;

TEST(FileHandle, ReadsWhatWasWrittenAndRefusesAnythingButARegularFile)
{
    const std::string folder = makeFolder();
    const std::string path = folder + "/data";
    uint64_t done = 0;
    FileHandle* output = CreateFileHandle(path.c_str(), O_WRONLY, 0644, nullptr, O_CREAT, 0);
    EXPECT_TRUE(WriteFileHandle(output, "abcde", 5, &done, nullptr));
    EXPECT_TRUE(FlushFileHandle(output));
    // A file handle cannot be waited on, and closing it a second time reports false.
    EXPECT_EQ(WaitForHandle(output, 0), kWaitFailed);
    EXPECT_TRUE(output->Close());
    EXPECT_FALSE(CloseHandleObj(output));

    const auto input = OpenFileForReading(path);
    char buffer[16] = {};
    EXPECT_EQ(GetFileHandleSize(input.get(), nullptr), 5U);
    EXPECT_TRUE(ReadFileHandle(input.get(), buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(std::string(buffer, done), "abcde");

    // Opening a FIFO for reading normally blocks until a writer comes, so the refusal has to avoid
    // that wait. The .jpg name shows that the kind of file decides, not its extension.
    const std::string fifo = folder + "/x.jpg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& other : {fifo, folder, folder + "/missing"}) {
        EXPECT_EQ(CreateFileHandle(other.c_str(), O_RDONLY, 0, nullptr, 0, 0), kInvalidFileHandle) << other;
    }
}

// The kernel hands this file out a page at a time.
TEST(FileHandle, GoesOnAfterAShortRead)
{
    const auto file = OpenFileForReading("/proc/self/smaps");
    // With pages of 4096 bytes, 10,000 bytes need at least three reads, which ReadFileHandle has
    // to join into one result.
    std::string bytes(10'000, '\0');
    uint64_t done = 0;
    EXPECT_TRUE(ReadFileHandle(file.get(), bytes.data(), bytes.size(), &done, nullptr));
    EXPECT_EQ(done, bytes.size());
}

TEST(PrivateProfile, ReadsAValueOrTheDefault)
{
    const std::string path = makeFolder() + "/a.ini";
    // A line matches when it merely starts with the key, so KEYS answers for KEY, and the value is
    // what follows the last equals sign, with its leading space: a=b gives b. A matching line
    // without that sign is passed over. An indented key does not match, a last line without a
    // newline is not used, and the byte FF ends the search.
    const std::pair<std::string, std::string> cases[] = {
        {"[S]\nKEY=/logs\n", "/logs"},
        {"[S]\r\nKEY=/logs\r\n", "/logs"},
        {"[S]\nKEYS = /x\nKEY=later\n", " /x"},
        {"[S]\nKEY=a=b\n", "b"},
        {"[S]\nKEY\nKEY=second\n", "second"},
        {"[S]\n" + std::string(5000, 'x') + "\nKEY=0123456789\n", "0123456"},
        {"[S]\nKEY=unterminated", "default"},
        {"[S]\n KEY=indented\n", "default"},
        {"[S]\n[T]\nKEY=elsewhere\n", "default"},
        {"[S]\n\xFF\nKEY=late\n", "default"},
    };
    for (const auto& [text, expected] : cases) {
        writeFile(path, text);
        // Eight bytes leave room for 7 characters and the terminator, so 0123456789 comes back as
        // 0123456 and the returned size is 7.
        char buffer[8] = {};
        EXPECT_EQ(GetPrivateProfileString("S", "KEY", "default", buffer, sizeof buffer, path.c_str()),
                  expected.size());
        EXPECT_EQ(buffer, expected) << text;
    }

    // When the file is missing the result is 0, and not even the default is copied into the
    // buffer.
    char untouched[] = "mine";
    EXPECT_EQ(GetPrivateProfileString("S", "KEY", "default", untouched, sizeof untouched, "/no/such.ini"),
              0U);
    EXPECT_STREQ(untouched, "mine");
}

TEST(PrivateProfile, WritesOneEntryAndLosesNothingOnFailure)
{
    const std::string path = makeFolder() + "/a.ini";
    EXPECT_TRUE(WritePrivateProfileString("S", "A", "1", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("T", "A", "2", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("S", "B", "3", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("S", "A", "4", path.c_str()));
    // The last write replaces A where it stands. B went in at the end of section S, ahead of the
    // blank line that separates T.
    const std::string expected = "[S]\nA=4\nB=3\n\n[T]\nA=2\n";
    EXPECT_EQ(readFile(path), expected);

    // With the rename made to fail, the target must still hold its old text; writing straight into
    // it would already have destroyed that.
    const Platform::ScopedFileFault fault(Platform::FileStep::Rename, EIO);
    EXPECT_FALSE(WritePrivateProfileString("S", "A", "5", path.c_str()));
    EXPECT_EQ(readFile(path), expected);
}

TEST(PathUtility, TheDebugRootComesFromTheIniFileAndEndsInOneSlash)
{
    const std::string folder = makeFolder();
    EXPECT_EQ(GetDebugFolderPath(folder, "/desk"), "/desk/");
    // Quotes round the path are dropped, and a slash is added where there is none. An empty value
    // or a lone quote leaves no path, so the fallback folder is used.
    const std::pair<std::string, std::string> cases[] = {{"/logs", "/logs/"},
                                                         {"/logs/", "/logs/"},
                                                         {"\"/my logs\"", "/my logs/"},
                                                         {"", "/desk/"},
                                                         {"\"", "/desk/"}};
    for (const auto& [value, expected] : cases) {
        writeFile(folder + "/QLN_SETTING.INI", "[DEBUG]\nKVDBGPATH=" + value + "\n");
        EXPECT_EQ(GetDebugFolderPath(folder, "/desk"), expected) << value;
    }
}

TEST(PathUtility, JoinsAndSplitsAtTheEdges)
{
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
    // With an empty folder, JoinPath gives a rooted path but AppendPathComponent a relative one.
    EXPECT_EQ(JoinPath("", "b"), "/b");
    EXPECT_EQ(AppendPathComponent("", "b"), "b");
    EXPECT_EQ(GetDirectoryPart("/a/b/c.jpg"), "/a/b");
    EXPECT_EQ(GetDirectoryPart("/c.jpg"), "");
    EXPECT_EQ(GetDirectoryPart("c.jpg"), "");
    EXPECT_EQ(GetFileNamePart("c.jpg"), "c.jpg");

    std::string stem = "a.b.KDW";
    std::string extension;
    // stem is input and output at once, so SplitExtension must take the extension before it
    // overwrites its input. The split is at the last dot.
    SplitExtension(stem, stem, extension);
    EXPECT_EQ(stem + "|" + extension, "a.b|KDW");
    SplitExtension("README", stem, extension);
    EXPECT_EQ(stem + "|" + extension, "README|");
}

TEST(SystemServices, LoadsModulesAndCopiesPathsWithinTheBuffer)
{
    void* module = LoadModuleBundle("libm.so.6");
    EXPECT_NE(GetModuleSymbol(module, "cos"), nullptr);
    EXPECT_EQ(GetModuleSymbol(module, "no_such_function"), nullptr);
    EXPECT_TRUE(FreeModule(module));
    EXPECT_EQ(LoadModuleBundle("/no/such.so"), nullptr);

    SetModulePath("/opt/module");
    char buffer[] = "#######";
    // The path is cut to 4 characters and no terminator is added: the three # marks behind them
    // stay.
    EXPECT_EQ(GetModuleFileName(nullptr, buffer, 4), 4U);
    EXPECT_STREQ(buffer, "/opt###");
}
