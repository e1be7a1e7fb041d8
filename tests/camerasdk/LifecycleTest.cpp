/*
 * Follows the library from its exported symbols through init, detection, opening and closing to
 * exit, and checks that no step leaves anything behind. A test plugs simulated cameras into the
 * fixture's bus, then start() initialises the library and returns how many cameras it found, and
 * open() turns a position in that list into a handle. The bus counts starts, exits and open
 * sessions for each transport, which shows what the library did beneath its calls. Order matters
 * throughout: detection before init is refused, and exit with a camera still open reports a
 * sequence error although it shuts everything down.
 */
#include "CamlinkTest.h"
#include "support/Sandbox.h"

#include <regex>
#include <set>

namespace {

using Lifecycle = CamlinkTest;

// EXPECT is used because ASSERT can only leave a function that returns nothing. The zeroed record
// gives an empty text if the call fails.
std::string serialNumberOf(QCAM_HANDLE handle)
{
    QCAM_DEVICEINFORMATION info{};
    EXPECT_EQ(failureOf(QCAM_GetDeviceInfo(handle, &info), handle), Failure{});
    return info.strSerialNo;
}

std::set<std::string> matches(const std::string& text, const std::regex& pattern)
{
    // The 1 selects the first group of the pattern, so the name alone is kept without the text
    // around it. The set merges names that occur twice.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

TEST(Exports, AreTheCallsOfTheHeaderAndLittleElse)
{
    const auto declared =
        matches(Testing::readFile(CAMLINK_HEADER), std::regex(R"(QCAM_EXPORT long (\w+)\()"));
    // A fixed number guards the pattern itself: if it matched nothing, the loop below would pass
    // without checking a single name. A call added to the header changes this number.
    ASSERT_EQ(declared.size(), 114u);

    const auto symbols = Testing::runCommand("nm -D --defined-only '" CAMLINK_FOLDER "/libCamlink.so'");
    // Each line of nm ends with the symbol, so the pattern takes the last word before the line
    // break.
    auto exported = matches(symbols.output, std::regex(R"( (\S+)\n)"));
    // Erasing tests a name and removes it at once, so what remains at the end is just what nobody
    // listed.
    for (const std::string& name : declared)
        EXPECT_EQ(exported.erase(name), 1u) << name;
    for (const char* name : {"DEBUG_StartLog", "DEBUG_EndLog", "DEBUG_LOG_PRINTF", "DEBUG_LOG_WRITE_DATA",
                             "DEBUG_SaveBinary", "ZEBPTPModule"})
        EXPECT_EQ(exported.erase(name), 1u) << name;
    // Other symbols may remain, but none whose mangled name places it in the standard library,
    // such as one starting with _ZNSt.
    EXPECT_THAT(exported, testing::Each(testing::Not(testing::ContainsRegex("^_Z[A-Z]*St"))));
}

TEST_F(Lifecycle, CallsBeforeInitAreRefused)
{
    // The count starts at 7 so that the zero below proves that even a refused detection writes it.
    long count = 7;
    EXPECT_EQ(failureOf(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count)),
              (Failure{QCAM_API_Detect, QCAM_ERRCODE_REFUSED}));
    EXPECT_EQ(count, 0);
    // The address of a local variable serves as a handle that no open call ever returned. It must
    // be turned down without being used as a camera.
    EXPECT_EQ(QCAM_Close(&count), QCAM_ERROR);
    EXPECT_EQ(QCAM_SetCmdTimeout(1), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_GetErrorNumber(nullptr, nullptr, nullptr), QCAM_ERROR);
}

TEST_F(Lifecycle, CamerasListInReverseAndSurviveAnotherDetection)
{
    m_bus.plug({.serialNumber = "A"});
    m_bus.plug({.model = "V-R80", .serialNumber = "B"});
    ASSERT_EQ(start(), 2);
    // The camera plugged last is listed first, so position 0 is B and position 1 is A.
    const QCAM_HANDLE first = open(0);
    const QCAM_HANDLE second = open(1);

    long count = 0;
    // An empty model name filters nothing, just like a null one, so both cameras are found again.
    ASSERT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, "", &count), QCAM_COMPLETE);
    EXPECT_EQ(count, 2);
    char serialNumber[QCAM_TEXT_SIZE];
    char model[QCAM_TEXT_SIZE];
    ASSERT_EQ(QCAM_GetSerialNo(0, serialNumber, model), QCAM_COMPLETE);
    EXPECT_STREQ(serialNumber, "B");
    EXPECT_STREQ(model, "V-R80");
    EXPECT_EQ(failureOf(QCAM_GetSerialNo(2, serialNumber, model)).code, QCAM_ERRCODE_PARAM);
    // The list was built anew by the second detection, yet both handles still lead to the cameras
    // they were opened for.
    EXPECT_EQ(serialNumberOf(first), "B");
    EXPECT_EQ(serialNumberOf(second), "A");

    // The filter leaves just B in the list. Camera A is no longer listed, but its handle must
    // still close properly.
    ASSERT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, "V-R80", &count), QCAM_COMPLETE);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(QCAM_Close(first), QCAM_COMPLETE);
    EXPECT_EQ(failureOf(QCAM_SetAEMode(first, 1), first),
              (Failure{QCAM_API_SetAEMode, QCAM_ERRCODE_INVALID_CAMERA}));
    EXPECT_EQ(QCAM_Close(second), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
}

TEST_F(Lifecycle, ANetworkCameraKeepsItsTransportWhenUsbIsSearched)
{
    m_bus.plug({.serialNumber = "WIRED"});
    m_bus.plug({.serialNumber = "REMOTE", .connection = ZEB_CONNECTION_WIRELESS, .address = {10, 0, 0, 7}});
    ASSERT_EQ(start(), 2);
    QCAM_HANDLE handle = nullptr;
    long mode = 0;
    // Only an address that detection has found can be opened. This one differs from the camera's
    // in its last number.
    EXPECT_EQ(failureOf(QCAM_OpenEx("IPV4:10.0.0.8", &handle, &mode, nullptr)).code, QCAM_ERRCODE_PARAM);
    ASSERT_EQ(QCAM_OpenEx("IPV4:10.0.0.7", &handle, &mode, nullptr), QCAM_COMPLETE);

    long count = 0;
    // Searching USB alone no longer concerns the network transport, but the open camera still
    // needs it for the calls that follow.
    ASSERT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_SetAEMode(handle, 1), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_Close(handle), QCAM_COMPLETE);
}

TEST_F(Lifecycle, EveryWayDownLeavesTheTransportsReadyToStartAgain)
{
    m_bus.plug();
    m_bus.plug();
    start();
    const QCAM_HANDLE handle = open();
    // Exit reports the camera left open but shuts down all the same, so the old handle fails on
    // the next line and a new start succeeds.
    EXPECT_EQ(failureOf(QCAM_Exit()), (Failure{QCAM_API_Exit, QCAM_ERRCODE_SEQUENCE}));
    EXPECT_EQ(QCAM_SetAEMode(handle, 1), QCAM_ERROR);

    ASSERT_EQ(start(), 2);
    open();
    ASSERT_EQ(start(), 2) << "a second Init closes what the first opened";
    EXPECT_EQ(m_bus.transport(Link::Usb).openSessions, 0);
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
    // Three calls of start() make three starts. The three exits are the first QCAM_Exit, the one
    // done within the second Init in a row, and the last QCAM_Exit.
    EXPECT_EQ(m_bus.transport(Link::Usb).starts, 3);
    EXPECT_EQ(m_bus.transport(Link::Usb).exits, 3);
}

TEST_F(Lifecycle, OneWorkingTransportIsEnough)
{
    m_bus.plug();
    m_bus.transport(Link::Network).startError = ZEB_ERROR_LINK_BROKEN;
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(QCAM_Exit(), QCAM_COMPLETE);
    // A transport that failed to start must not be told to exit.
    EXPECT_EQ(m_bus.transport(Link::Network).exits, 0);

    std::filesystem::remove(m_folder / "ZEBPTP.dylib");
    // The USB library is gone and the network one still fails to start, so no transport is left. A
    // library that loads but cannot start gives a communication error.
    EXPECT_EQ(failureOf(init()), (Failure{QCAM_API_Init, QCAM_ERRCODE_COMMUNICATION}));
    std::filesystem::remove(m_folder / "ZEBPTPIP.dylib");
    // This library can be loaded but is no transport, so the error now speaks of loading instead
    // of communication.
    install("libCamlinkCameras.so", "ZEBPTPIP.dylib");
    EXPECT_EQ(failureOf(init()), (Failure{QCAM_API_Init, QCAM_ERRCODE_LOADLIB}))
        << "a library without the entry points";
}

// A host may mend a transport that led to the wrong library while it runs; here the wrong one stays loaded,
// since this program links it.
TEST_F(Lifecycle, AWrongTransportCanBeReplacedWithoutRestarting)
{
    m_bus.plug({.connection = ZEB_CONNECTION_WIRELESS, .address = {10, 0, 0, 7}});
    // Both transports are taken away, so the result of init depends on the network library alone.
    std::filesystem::remove(m_folder / "ZEBPTP.dylib");
    std::filesystem::remove(m_folder / "ZEBPTPIP.dylib");
    install("libCamlinkCameras.so", "ZEBPTPIP.dylib");
    ASSERT_EQ(failureOf(init()), (Failure{QCAM_API_Init, QCAM_ERRCODE_LOADLIB}));

    std::filesystem::remove(m_folder / "ZEBPTPIP.dylib");
    install("ZEBPTPIP.dylib");
    // Init has to look at the file again instead of keeping the earlier failure or the library
    // loaded then.
    ASSERT_EQ(failureOf(init()), Failure{});
    long count = 0;
    EXPECT_EQ(failureOf(QCAM_Detect(QCAM_IF_NETWORK, nullptr, nullptr, &count)), Failure{});
    EXPECT_EQ(count, 1);
}

TEST_F(Lifecycle, OpenRefusesWhatItCannotServe)
{
    for (int camera = 0; camera < 5; ++camera)
        m_bus.plug();
    // Plugged last, the camera that cannot shoot comes first in the list, at position 0. The other
    // five follow at positions 1 to 5.
    m_bus.plug({.canShoot = false});
    ASSERT_EQ(start(), 6);
    QCAM_HANDLE handle = nullptr;
    const auto refusal = [&](long index) { return failureOf(QCAM_Open(index, &handle, nullptr, 0)).code; };
    // With six cameras the positions run from 0 to 5, so -1 and 6 lie just outside.
    EXPECT_EQ(refusal(-1), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(refusal(6), QCAM_ERRCODE_PARAM);
    EXPECT_EQ(refusal(0), QCAM_ERRCODE_CANNOT_SHOOT);
    for (long index = 1; index <= 4; ++index)
        EXPECT_EQ(refusal(index), 0);
    // Four cameras can be open at once, so the fifth is refused although it could shoot.
    EXPECT_EQ(refusal(5), QCAM_ERRCODE_UNSUPPORTED);
    // The refused cameras must not keep a session.
    EXPECT_EQ(m_bus.transport(Link::Usb).openSessions, 4);
}

TEST_F(Lifecycle, ACommandTimeoutHoldsForTheNextCameraOpenedAndNotForProperties)
{
    const std::shared_ptr<Camera> cameras[] = {m_bus.plug(), m_bus.plug()};
    ASSERT_EQ(start(), 2);
    // The first camera is opened before any timeout is set and keeps 15000. The second takes the
    // 5000 in force when it is opened, and the 1000 set afterwards reaches neither.
    const QCAM_HANDLE first = open(0);
    ASSERT_EQ(QCAM_SetCmdTimeout(5000), QCAM_COMPLETE);
    const QCAM_HANDLE second = open(1);
    ASSERT_EQ(QCAM_SetCmdTimeout(1000), QCAM_COMPLETE) << "no camera is left to open";

    std::vector<std::pair<Operation, std::uint32_t>> timeouts;
    for (const auto& camera : cameras) {
        camera->intercept([&](Request& request, const Camera::Serve& serve) {
            // Only the command and the one property read that the lambda below triggers are
            // recorded, so that the lists can be compared exactly whatever else is sent.
            if (request.operation == Operation::DeleteObject ||
                (request.operation == Operation::GetProperty && request.parameter == 0x5005))
                timeouts.emplace_back(request.operation, request.timeout);
            return serve();
        });
    }
    const auto timeoutsOf = [&](QCAM_HANDLE handle) {
        // Both cameras write to the same list, so it is emptied before each handle is measured.
        timeouts.clear();
        long mode = 0;
        EXPECT_EQ(QCAM_ClearAllImage(handle), QCAM_COMPLETE);
        EXPECT_EQ(QCAM_GetWBMode(handle, &mode), QCAM_COMPLETE);
        return timeouts;
    };
    using testing::Pair;
    EXPECT_THAT(timeoutsOf(first),
                ElementsAre(Pair(Operation::DeleteObject, 15000), Pair(Operation::GetProperty, 15000)));
    EXPECT_THAT(timeoutsOf(second),
                ElementsAre(Pair(Operation::DeleteObject, 5000), Pair(Operation::GetProperty, 15000)));
}

TEST_F(Lifecycle, OpenTakesOverASessionThatWasLeftOpenAndThePicturesInIt)
{
    const auto camera = m_bus.plug();
    camera->addObject({"OLD.JPG", "bytes"});
    start();
    // The session is opened directly on the camera, behind the library's back, so the library's
    // own attempt meets one that is already open.
    Request request{Operation::OpenSession};
    ASSERT_EQ(camera->transact(request), ZEB_OK);
    // With the first byte zeroed, a list of changes says that it is empty. The old picture must
    // therefore be found without being announced.
    camera->intercept(spoiling(Operation::GetProperty, [](Request& changes) { changes.answer[0] = 0; }));

    QCAM_IMAGEINFORMATION info{};
    EXPECT_EQ(QCAM_ReadImageInfo(open(), &info), QCAM_COMPLETE);
    EXPECT_STREQ(info.strInternalName, "OLD.JPG");
}

TEST_F(Lifecycle, ADiscoveredNetworkCameraBlocksOtherCallsUntilItIsGone)
{
    m_bus.plug();
    const auto remote = m_bus.plug({.connection = ZEB_CONNECTION_ETHERNET, .address = {10, 0, 0, 7}});
    // Only init is called, because the search below does its own detection.
    ASSERT_EQ(init(), QCAM_COMPLETE);
    char name[QCAM_TEXT_SIZE] = "";
    char address[QCAM_TEXT_SIZE] = "";
    std::int32_t found = 0;
    ASSERT_EQ(QCAM_Detect_Logo(name, address, 0, &found), QCAM_COMPLETE);
    EXPECT_EQ(found, 1);
    EXPECT_STREQ(address, "10.0.0.7");
    long count = 0;
    // The USB camera is there and would be found, but the discovered network camera holds off the
    // call.
    EXPECT_EQ(failureOf(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count)).code, QCAM_ERRCODE_REFUSED);

    remote->unplug();
    // Once the camera is gone, another search runs before detection is accepted again.
    ASSERT_EQ(QCAM_Detect_Logo(name, address, 0, &found), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_Detect(QCAM_IF_USB, nullptr, nullptr, &count), QCAM_COMPLETE);
}

} // namespace
