// A host makes calls that the input chooses, and the input spoils the camera's answers. Each of the host's
// buffers is a heap block of just the promised size, so that AddressSanitizer sees a byte too many.

#include "QCAM.h"
#include "simulator/camlink/device/Answers.h"
#include "simulator/camlink/device/Bus.h"

using namespace Simulator::Ptp;

namespace {

constexpr int kMostCalls = 32;
// Small, so that lists from the camera easily have more entries than the host has room for.
constexpr long kListRoom = 3;

/// Read by the host's thread and by Camlink's own. Zeroes follow its end.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool isUsedUp() const { return m_position >= m_bytes.size(); }

    // Joins bytes with the first one highest: 0x12 and 0x34 taken with width 2 give 0x1234. Past
    // the end the position keeps growing and zeroes come out, so no caller needs to check.
    std::uint32_t take(int width = 1)
    {
        std::uint32_t number = 0;
        for (int index = 0; index < width; ++index) {
            // The atomic step gives each byte to one thread only, though which thread gets it
            // depends on their timing.
            const std::size_t position = m_position++;
            number = number << 8 | (position < m_bytes.size() ? m_bytes[position] : 0);
        }
        return number;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::atomic<std::size_t> m_position = 0;
};

// Overwrites a run of up to 31 bytes from a chosen start, cut off at the end of the room. With 10
// bytes of room, a start of 13 becomes 3, and at most 7 bytes change.
void patch(std::span<std::uint8_t> room, Input& input)
{
    // An empty room would make the remainder below a division by zero.
    if (room.empty())
        return;
    const auto rest = room.subspan(input.take(2) % room.size());
    for (std::uint8_t& byte : rest.first(std::min<std::size_t>(input.take() % 32, rest.size())))
        byte = static_cast<std::uint8_t>(input.take());
}

// Out of 16 choices, 0 to 8 leave the camera's answer as it is. From 9 to 14 a part of the answer
// is patched, and 12, 13 and 14 first spoil the list, the byte count or everything as well.
ZEB_ERROR answer(Input& input, Request& request, const Camera::Serve& serve)
{
    const std::uint32_t choice = input.take() % 16;
    // The camera does not get to see this request, so its state stays unchanged while the host is
    // told of some error or even of success.
    if (choice == 15)
        return static_cast<ZEB_ERROR>(input.take(2) & 0xA03F);
    const ZEB_ERROR error = serve();
    if (choice == 14) {
        const auto byte = static_cast<std::uint8_t>(input.take());
        std::ranges::fill(request.answer, byte);
        std::ranges::fill(request.list, byte);
    }
    if (choice == 13)
        request.answered = input.take(4);
    if (choice == 12)
        patch(request.list, input);
    if (choice >= 9)
        patch(request.answer, input);
    return error;
}

/// Camlink would rightly wait for some answers, for seconds or for ever; this ends each wait at once.
ZEB_ERROR endWaits(Request& request, ZEB_ERROR error, bool isAwaitingReport)
{
    if (request.operation != Operation::GetProperty)
        return error;
    // Whatever the spoiled byte was, the status becomes 2, 3 or 4.
    if (request.parameter == kFocusStatus)
        fill(request.answer, bytesOf(2 + request.answer[0] % 3));
    if (request.parameter == kUpdateStatus)
        fill(request.answer, bytesOf(100 + request.answer[0] % 2));
    if (request.parameter != kChanges || !isAwaitingReport)
        return error;
    // An odd first byte means that the report holds at least one change, and the first one is made
    // to be the frames left. The byte count is then raised to at least 8, as choice 13 may have
    // made it too small, and held to the size of the buffer.
    request.answer[0] |= 1;
    fill(request.answer.subspan(2), bytesOf(kFramesLeft));
    request.answered = std::clamp<std::uint32_t>(request.answered, 8, request.answer.size());
    // Other errors might be taken as a reason to ask again, so a failed report becomes a camera
    // that is gone.
    return error == ZEB_OK ? ZEB_OK : ZEB_ERROR_DEVICE_GONE;
}

/// Each name leaves a semaphore in the system, so there are only a few, of the worst kinds.
void limitNames(Request& request)
{
    if (request.operation != Operation::GetDeviceInfo)
        return;
    auto& info = *reinterpret_cast<ZEB_PTP_DEVICE_INFO*>(request.answer.data());
    const std::string names[] = {"../x", "MAV 20K", "", "%s%n\n", std::string(ZEB_TEXT_SIZE, 'x')};
    // The unsigned cast keeps the index from going negative. An M, 77, gives 77 % 19 = 1 and so
    // the second name; a zero byte gives the first.
    const std::string& name = names[static_cast<unsigned char>(info.Model[0]) % 19 % std::size(names)];
    copyText(info.Model, name);
    copyText(info.SerialNumber, name);
}

// Memory for one argument of a call. As a temporary it lives until the full call expression ends,
// so the callee may write to it throughout, and each one is a block of its own.
template <typename Value>
struct Room {
    explicit Room(std::size_t count = 1) : values(count) {}
    operator Value*() { return values.data(); }

    std::vector<Value> values;
};

using Number = Room<long>;

// Tells the call that there is room for three entries and provides exactly that, so a call that
// ignores the count writes past the block.
template <auto call, typename Value = long>
long listing(QCAM_HANDLE camera)
{
    long count = kListRoom;
    return call(camera, &count, Room<Value>(kListRoom));
}

template <auto call, typename Value = long>
long reading(QCAM_HANDLE camera)
{
    return call(camera, Room<Value>());
}

// Aborting makes the fuzzer report the input, as a text that fills its buffer without an end is
// not an invalid access by itself.
void requireTerminator(std::span<const char> text)
{
    if (std::ranges::count(text, '\0') == 0)
        std::abort();
}

// The text is checked even if the call failed, since the zeroed room is already terminated and a
// failing call must not spoil that.
template <auto call>
long readingText(QCAM_HANDLE camera)
{
    Room<char> text(QCAM_TEXT_SIZE);
    const long result = call(camera, text);
    requireTerminator(text.values);
    return result;
}

template <auto call, long mode>
long pressing(QCAM_HANDLE camera)
{
    return call(camera, mode, Number(), Number());
}

long readDeviceInfo(QCAM_HANDLE camera)
{
    long count = kListRoom;
    Room<QCAM_DEVICEINFORMATION> room;
    const long result = QCAM_GetDeviceInfoEx(camera, room, &count, Number(kListRoom));
    const QCAM_DEVICEINFORMATION& info = room.values[0];
    for (const std::span<const char> text : std::initializer_list<std::span<const char>>{
             info.strVendor, info.strProduct, info.strFirmware, info.strSerialNo, info.strDeviceName})
        requireTerminator(text);
    return result;
}

// There is one text for a count of 1, so a second entry would be written past the array of
// pointers.
long listTexts(QCAM_HANDLE camera)
{
    long type = QCAM_TYPE_STRING;
    long count = 1;
    Room<char> text(QCAM_TEXT_SIZE);
    char* texts[] = {text};
    const long result = QCAM_GetPropertyCaps(camera, 0xD241, &type, Number(), &count, texts);
    requireTerminator(text.values);
    return result;
}

long listZoom(QCAM_HANDLE camera)
{
    long count = kListRoom;
    return QCAM_CapLensZoomPos(camera, &count, Number(kListRoom), Number(kListRoom), Number(kListRoom));
}

long listApertures(QCAM_HANDLE camera)
{
    long count = kListRoom;
    return QCAM_CapAperture(camera, 1, &count, Number(kListRoom));
}

long listShutterSpeeds(QCAM_HANDLE camera)
{
    long count = kListRoom;
    return QCAM_CapShutterSpeed(camera, &count, Number(kListRoom), Number());
}

long readBackup(QCAM_HANDLE camera)
{
    long size = 4096;
    return QCAM_GetBackupSettings(camera, &size, Room<char>(size));
}

// The name comes from outside so that readingText can run this like any other call that fills a
// text, and check its end.
long readSlot(QCAM_HANDLE camera, char* name)
{
    return QCAM_GetCustomSettingParameter(camera, 1, name, Room<QCAM_CUSTOMSETTINGPARAM>(),
                                          Room<QCAM_CUSTOMSETTINGRESULT>());
}

using HostCall = long (*)(QCAM_HANDLE);

// The first three wait for the camera to report a change.
constexpr std::size_t kWaitingCalls = 3;
// Input bytes pick calls by position, so inserting or moving an entry changes what saved inputs
// do. Calls that wait for a report must stay at the front and be counted in kWaitingCalls.
constexpr HostCall kCalls[] = {
    [](QCAM_HANDLE camera) { return QCAM_ReadImage(camera, Room<char>(16), 16); },
    QCAM_DeleteImage,
    pressing<QCAM_Release, QCAM_RELEASE_CUSTOM_WB>,
    pressing<QCAM_Release, QCAM_RELEASE_SHOOT>,
    pressing<QCAM_Release, QCAM_RELEASE_S1_BULB>,
    pressing<QCAM_ReleaseEx, QCAM_RELEASE_EX_BULB_OFF>,
    listing<QCAM_CapRelease>,
    listing<QCAM_CapSensitivity>,
    listing<QCAM_CapExposureBias>,
    listing<QCAM_CapMovieShutterSpeed, std::int64_t>,
    listTexts,
    listZoom,
    listApertures,
    listShutterSpeeds,
    reading<QCAM_GetExposureBias>,
    reading<QCAM_GetMovieShutterSpeed, std::int64_t>,
    reading<QCAM_ReadImageInfo, QCAM_IMAGEINFORMATION>,
    reading<QCAM_GetRAWSettings, QCAM_RAWSETTINGS>,
    reading<QCAM_GetLensInfo, QCAM_LENSINFORMATION>,
    reading<QCAM_GetChangedProperty, QCAM_CHANGEDPROPERTY>,
    readingText<QCAM_GetIOPCode>,
    readingText<QCAM_GetLensVersion>,
    readingText<readSlot>,
    readDeviceInfo,
    readBackup,
    QCAM_ClearAllImage,
    QCAM_PowerOFF,
    [](QCAM_HANDLE camera) { return QCAM_ReadPreview(camera, Room<char>(8), 8); },
    [](QCAM_HANDLE camera) { return QCAM_GetBufferCapacity(camera, Number(), Number()); },
    [](QCAM_HANDLE camera) { return QCAM_CapReleaseStatus(camera, Number(), Number(16)); },
    [](QCAM_HANDLE camera) { return QCAM_SetDynamicRange(camera, 400); },
    [](QCAM_HANDLE camera) { return QCAM_FirmwareVersionUp(camera, "firmware", 8); },
    [](QCAM_HANDLE camera) {
        return QCAM_CheckBatteryInfo(camera, Number(), Number(), Number(), Number(), Number(), Number(),
                                     Number(), Number());
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input({data, size});
    // Set by the host's thread and read wherever the camera is served, which may be Camlink's own
    // thread.
    std::atomic<bool> isAwaitingReport = false;

    // The bus is shared by all runs in the process, so a camera left from the previous input has
    // to go first.
    Bus::shared().clear();
    const auto simulated = Bus::shared().plug();
    simulated->addObject({"A.KDW", "first", "small"});
    simulated->addObject({"B.JPG", "second", "small"});
    simulated->change(kWhiteBalance, 0x8008);
    // The spoiling comes first and the two corrections after it, or the input could undo them.
    simulated->intercept([&](Request& request, const Camera::Serve& serve) {
        const ZEB_ERROR error = answer(input, request, serve);
        limitNames(request);
        return endWaits(request, error, isAwaitingReport);
    });

    QCAM_HANDLE camera = nullptr;
    const auto ignoreEvent = [](QCAM_HANDLE, long, unsigned long) { return 0L; };
    if (QCAM_Init(CAMLINK_LIBRARY) != QCAM_COMPLETE)
        std::abort();
    // Both ways of opening already meet spoiled answers. If opening fails, the handle stays null
    // and the loop below makes no calls.
    if (input.take() % 2 == 0)
        QCAM_Open(0, &camera, ignoreEvent, 0);
    else
        QCAM_OpenEx("ENUM:0", &camera, Number(), Room<char>(QCAM_TEXT_SIZE));

    for (int call = 0; camera && call < kMostCalls && !input.isUsedUp(); ++call) {
        const std::size_t index = input.take() % std::size(kCalls);
        // This must be set before the call, which may ask for the report at once.
        isAwaitingReport = index < kWaitingCalls;
        kCalls[index](camera);
    }
    // The camera is not closed first, so QCAM_Exit has to end the session itself, whatever state
    // the calls left. It also has to come before the return, as the handler above refers to local
    // variables.
    QCAM_Exit();
    if (Bus::shared().transport(Link::Usb).openSessions != 0)
        std::abort();
    return 0;
}
