/*
 * Checks how the library chooses, loads and uses model modules, the optional bundles that add
 * calls for particular cameras. A test puts bundles and sometimes a table file into the fixture's
 * folder and then opens a simulated camera, whose model and mode decide which bundle is taken.
 * moduleFor() goes through start, open, close and exit for each question, so files changed between
 * two calls take effect. The tests on forwarded calls keep their camera open instead and reach the
 * module by the code of the call.
 */
#include "CamlinkTest.h"
#include "support/Sandbox.h"

namespace {

constexpr long kCapStockmode = 0x2183;
constexpr long kSetStockmode = 0x2121;
constexpr long kGetStockmode = 0x2122;
constexpr std::uint16_t kStockmode = 0xD001;
constexpr std::uint16_t kCameraMode = 0xD16E;

class Modules : public CamlinkTest {
protected:
    // The same bundle is copied under each name, so modules differ by file name alone and the
    // tests can tell which one was picked.
    void installModule(const std::string& name) { install("MAV20KAPI.bundle", name + "API.bundle"); }

    // The pairs, a model and then its module, go to the shell as they stand, so a name with blanks
    // needs its own quotes.
    void writeTable(const std::string& pairs)
    {
        const auto run = Testing::runCommand("'" CAMLINK_TABLE_TOOL "' '" + tablePath() + "' " + pairs);
        ASSERT_EQ(run.status, 0) << run.output;
    }

    std::string tablePath() const { return m_folder / "QCAM.DAT"; }

    /// The name of the module that a camera of this model and mode gets, or nothing.
    std::string moduleFor(const std::string& model, std::int32_t cameraMode = 1)
    {
        // The bus is emptied first, so the camera plugged here is the only one and ENUM:0 is sure
        // to mean it.
        m_bus.clear();
        m_bus.plug({.model = model})->setValue(kCameraMode, cameraMode);
        start();
        QCAM_HANDLE handle = nullptr;
        long mode = 0;
        // The name starts empty and stays so when no module was loaded, which is not an error.
        char name[QCAM_TEXT_SIZE] = "";
        EXPECT_EQ(QCAM_OpenEx("ENUM:0", &handle, &mode, name), QCAM_COMPLETE);
        EXPECT_EQ(QCAM_Close(handle), QCAM_COMPLETE);
        EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
        return name;
    }

    QCAM_HANDLE openCamera()
    {
        // The camera is kept so that a test can change its properties while the handle is open.
        m_camera = m_bus.plug();
        start();
        return open();
    }

    std::shared_ptr<Camera> m_camera;
};

TEST_F(Modules, WithoutATableTheBuiltInNamesHold)
{
    EXPECT_EQ(moduleFor("MAV 20K"), "");
    for (const char* name : {"MAV20K", "Own name-1", "KV0000"})
        installModule(name);
    // This model's module has a name without the blank. Another model is looked up under exactly
    // its own name, and one without a bundle falls back to KV0000.
    EXPECT_EQ(moduleFor("MAV 20K"), "MAV20K");
    EXPECT_EQ(moduleFor("Own name-1"), "Own name-1");
    EXPECT_EQ(moduleFor("Unknown"), "KV0000");
}

TEST_F(Modules, AReadableTableHidesTheBuiltInNames)
{
    for (const char* name : {"MAV20K", "Mapped", "Tethered", "KV0000"})
        installModule(name);
    // MAV 20K has no entry of its own and gets the one for TetherMAV, although a MAV20K bundle is
    // installed. Unknown matches no entry and gets no module, not even KV0000.
    writeTable("'A model with a name of several blocks' Mapped TetherMAV Tethered");
    EXPECT_EQ(moduleFor("A model with a name of several blocks"), "Mapped");
    EXPECT_EQ(moduleFor("MAV 20K"), "Tethered");
    EXPECT_EQ(moduleFor("Unknown"), "");

    const std::string table = Testing::readFile(tablePath());
    // One copy has a wrong first byte and the other ends after 23 bytes. Either way the table
    // counts as absent and the built-in names apply again.
    for (const std::string& damaged : {"?" + table.substr(1), table.substr(0, 23)}) {
        Testing::writeFile(tablePath(), damaged);
        EXPECT_EQ(moduleFor("MAV 20K"), "MAV20K");
    }
    // One overlong name spoils the whole table: even the valid entry for MAV 20K is ignored, and
    // the built-in name is used.
    writeTable("'MAV 20K' Mapped Other " + std::string(256, 'x'));
    EXPECT_EQ(moduleFor("MAV 20K"), "MAV20K");
}

TEST_F(Modules, WithATableAnUnknownModelGetsTheModuleForItsKindOfCamera)
{
    for (const char* name : {"Plain", "Streaming"})
        installModule(name);
    writeTable("TetherV Plain Webcam Streaming");
    // The same model gets a different module by its mode alone: 1 leads to the TetherV entry and
    // 0x09 to the Webcam entry.
    EXPECT_EQ(moduleFor("Unknown"), "Plain");
    EXPECT_EQ(moduleFor("Unknown", 0x09), "Streaming");
}

TEST_F(Modules, NoNameLeadsOutOfTheFolder)
{
    // This bundle lies outside the folder and would load if the path were followed, so the
    // fallback below shows that the name itself was turned down.
    installModule("../x");
    installModule("");
    installModule("KV0000");
    EXPECT_EQ(moduleFor("../x"), "KV0000");
    EXPECT_EQ(moduleFor(""), "KV0000");
    // A path from the table is refused as well, and with a table there is no fallback to KV0000.
    writeTable("'MAV 20K' ../x");
    EXPECT_EQ(moduleFor("MAV 20K"), "");
}

TEST_F(Modules, OpenExReadsTheModeOrAssumesOne)
{
    const auto camera = m_bus.plug();
    start();
    QCAM_HANDLE handle = nullptr;
    long mode = 0;
    // A position past the only camera, a negative one, a missing address and an unknown kind of
    // device.
    for (const char* device : {"ENUM:1", "ENUM:-1", "IPV4:", "USB:0"})
        EXPECT_EQ(failureOf(QCAM_OpenEx(device, &handle, &mode, nullptr)).code, QCAM_ERRCODE_PARAM) << device;
    // Without a number, ENUM takes the first camera.
    ASSERT_EQ(QCAM_OpenEx("ENUM", &handle, &mode, nullptr), QCAM_COMPLETE);
    EXPECT_EQ(mode, 1);
    ASSERT_EQ(QCAM_Close(handle), QCAM_COMPLETE);
    // Without this property the mode cannot be read, so opening succeeds with 5 assumed.
    camera->remove(0xD16E);
    ASSERT_EQ(QCAM_OpenEx("ENUM:0", &handle, &mode, nullptr), QCAM_COMPLETE);
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(failureOf(QCAM_SetProp(handle, kSetStockmode, 1, 7L), handle).code,
              QCAM_ERRCODE_NO_MODEL_MODULE);
}

TEST_F(Modules, CallsAreForwardedToTheModuleThatKnowsThem)
{
    installModule("KV0000");
    const QCAM_HANDLE handle = openCamera();
    // This fixture has no handle of its own, so the helper is made here for the handle at hand.
    const auto errorOf = [&](long result) { return failureOf(result, handle).code; };
    long value = 0;
    EXPECT_EQ(listOf([&](long* count, long* list) {
                  return QCAM_CapProp(handle, kCapStockmode, 2, count, list);
              }).size(),
              19u);
    EXPECT_EQ(errorOf(QCAM_SetProp(handle, kSetStockmode, 1, 7L)), 0);
    EXPECT_EQ(errorOf(QCAM_GetProp(handle, kGetStockmode, 1, &value)), 0);
    EXPECT_EQ(value, 7);
    // Three different errors: a code the module does not know, a code that sets being used to get,
    // and the right code with two values where it takes one.
    EXPECT_EQ(errorOf(QCAM_GetProp(handle, 0x2999, 1, &value)), QCAM_ERRCODE_API_NOT_FOUND);
    EXPECT_EQ(errorOf(QCAM_GetProp(handle, kSetStockmode, 1, &value)), QCAM_ERRCODE_API_MISMATCH);
    EXPECT_EQ(errorOf(QCAM_GetProp(handle, kGetStockmode, 2, &value, &value)), QCAM_ERRCODE_PARAM);

    char name[QCAM_TEXT_SIZE];
    char description[QCAM_TEXT_SIZE];
    ASSERT_EQ(QCAM_GetModelDependentAPIInfo(handle, kCapStockmode, name, &value, description), QCAM_COMPLETE);
    EXPECT_STREQ(name, "QCAM_CapStockmode");
    // The number of parameters, the same 2 that was passed with this code above.
    EXPECT_EQ(value, 2);
    // The code -1 asks about the module itself and gives its file as a URL.
    ASSERT_EQ(QCAM_GetModelDependentAPIInfo(handle, -1, name, &value, description), QCAM_COMPLETE);
    EXPECT_THAT(name, testing::MatchesRegex("file:///.*API.bundle"));

    // One change belongs to a property that the module handles, the other to one that the library
    // handles itself.
    m_camera->change(kStockmode, 3);
    ASSERT_EQ(QCAM_SetDynamicRange(handle, 100), QCAM_COMPLETE);
    QCAM_CHANGEDPROPERTY changes;
    ASSERT_EQ(QCAM_GetChangedProperty(handle, &changes), QCAM_COMPLETE);
    // The library's own entries come first. The module adds its change as the third, under its own
    // call code and with the new value 3.
    ASSERT_EQ(+changes.count, 3);
    EXPECT_THAT((Longs{changes.property[2].lAPICode, changes.property[2].lValue[0]}),
                ElementsAre(kGetStockmode, 3));

    EXPECT_EQ(QCAM_PowerOFF(handle), QCAM_COMPLETE);
    // Powering off ends the handle, so the call is refused before it gets to the module, and Exit
    // finds nothing left open.
    EXPECT_EQ(errorOf(QCAM_SetProp(handle, kSetStockmode, 1, 7L)), QCAM_ERRCODE_INVALID_CAMERA);
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
}

// A module is optional, so one that is not there goes untold; one that is there but cannot be used is named
// with the reason, and the camera opens all the same.
TEST_F(Modules, OneThatIsThereButCannotBeUsedIsNamedWithItsReason)
{
    const auto loadFailures = [](long room) {
        // The buffer is one character longer than the room stated, and that last character shows
        // whether the library wrote too far.
        std::string text(std::size_t(room) + 1, '?');
        EXPECT_EQ(QCAM_GetLoadFailures(text.data(), room), QCAM_COMPLETE);
        EXPECT_EQ(text.back(), '?') << "written past the room given";
        return std::string(text.c_str());
    };
    EXPECT_EQ(moduleFor("MAV 20K"), "");
    EXPECT_EQ(loadFailures(4096), "");

    // Both candidates fail in different ways: the first is no library at all, the second loads but
    // lacks the entry a module needs. They are reported in the order they were tried.
    Testing::writeFile(m_folder / "MAV20KAPI.bundle", "garbage");
    install("ZEBPTP.dylib", "KV0000API.bundle");
    EXPECT_EQ(moduleFor("MAV 20K"), "");
    const std::string first =
        "model module " + (m_folder / "MAV20KAPI.bundle").native() + ": file too short\n";
    const std::string second = "model module " + (m_folder / "KV0000API.bundle").native() +
                               ": it is no model module: it lacks QCAM_InitByQCAM\n";
    EXPECT_EQ(loadFailures(4096), first + second);

    // Cut short at a line's end, but within a first line that alone is too long.
    EXPECT_EQ(loadFailures(long(first.size() + second.size())), first);
    // The room includes the ending zero, so 10 leaves nine characters and 1 leaves an empty text.
    // That is also why both lines do not fit above, where the room equals their length.
    EXPECT_EQ(loadFailures(10), first.substr(0, 9));
    EXPECT_EQ(loadFailures(1), "");
    char text[8] = "?";
    EXPECT_EQ(QCAM_GetLoadFailures(text, 0), QCAM_ERROR);
    EXPECT_EQ(QCAM_GetLoadFailures(nullptr, 8), QCAM_ERROR);

    // A new start forgets what the last one could not load.
    std::filesystem::remove(m_folder / "MAV20KAPI.bundle");
    std::filesystem::remove(m_folder / "KV0000API.bundle");
    EXPECT_EQ(moduleFor("MAV 20K"), "");
    EXPECT_EQ(loadFailures(4096), "");
}

// Such a module still reaches a QCAM_GetChangedProperty through its dependencies: Camlink's own.
TEST_F(Modules, TheOptionalEntriesMayBeMissing)
{
    install("MinimalAPI.bundle", "MAV20KAPI.bundle");
    const QCAM_HANDLE handle = openCamera();
    // The error shows that the module was loaded but does not offer the call. Without a module it
    // would be QCAM_ERRCODE_NO_MODEL_MODULE.
    EXPECT_EQ(failureOf(QCAM_SetProp(handle, kSetStockmode, 1, 7L), handle).code, QCAM_ERRCODE_API_NOT_FOUND);
    ASSERT_EQ(QCAM_SetDynamicRange(handle, 100), QCAM_COMPLETE);
    QCAM_CHANGEDPROPERTY changes;
    ASSERT_EQ(QCAM_GetChangedProperty(handle, &changes), QCAM_COMPLETE);
    // Just the library's own changes are counted. Its own function, found through the module, must
    // not be taken for the module's.
    EXPECT_EQ(+changes.count, 2);
}

} // namespace
