/*
 * Holds the helpers and two fixtures on which the Camlink tests are built. CamlinkTest links the
 * library and its transports into a fresh folder; start() must run before open(), because
 * detection finds the cameras that open() addresses by index. Events come back through the
 * callback given to open() and gather in a list behind a mutex. The bus is a shared object, so the
 * fixture clears it at both ends of a test.
 */
#include "CamlinkTest.h"

#include "support/Sandbox.h"

std::ostream& operator<<(std::ostream& stream, const Failure& failure)
{
    return stream << std::hex << "call 0x" << failure.api << " with error 0x" << failure.code << std::dec;
}

Failure failureOf(long result, QCAM_HANDLE handle)
{
    Failure failure;
    if (result == QCAM_ERROR)
        QCAM_GetErrorNumber(handle, &failure.api, &failure.code);
    return failure;
}

Longs listOf(const ListCall& call)
{
    long count = 0;
    EXPECT_EQ(call(&count, nullptr), QCAM_COMPLETE);
    // Parentheses make a list of count zeroes, where braces would make a single element. With 3
    // entries, the second call gets room for 3 and must leave count at 3.
    Longs list(count);
    EXPECT_EQ(call(&count, list.data()), QCAM_COMPLETE);
    EXPECT_EQ(count, std::ssize(list));
    return list;
}

Camera::Interceptor failing(Operation operation, std::uint32_t parameter, ZEB_ERROR error)
{
    return [=](Request& request, const Camera::Serve& serve) {
        return request.operation == operation && request.parameter == parameter ? error : serve();
    };
}

Camera::Interceptor spoiling(Operation operation, std::function<void(Request&)> spoil)
{
    return [=](Request& request, const Camera::Serve& serve) {
        // The camera acts first, so spoil works on a finished answer. The error returned is the
        // one from before spoil ran.
        const ZEB_ERROR error = serve();
        if (request.operation == operation)
            spoil(request);
        return error;
    };
}

std::vector<Call> callsOf(const Camera& camera, Operation operation)
{
    std::vector<Call> calls = camera.log();
    std::erase_if(calls, [&](const Call& call) {
        return call.operation != operation || call.parameter == kErrorStatus;
    });
    return calls;
}

CamlinkTest::CamlinkTest() : m_folder(Testing::makeFolder() + "/lib")
{
    m_bus.clear();
    std::filesystem::create_directory(m_folder);
    for (const char* file : {"libCamlink.so", "ZEBPTP.dylib", "ZEBPTPIP.dylib"})
        install(file);
}

CamlinkTest::~CamlinkTest()
{
    // Exit comes before the checks, since sessions that a test left open must be gone by then. Its
    // result is ignored: a test may have called it already.
    QCAM_Exit();
    EXPECT_EQ(m_bus.transport(Link::Usb).openSessions, 0);
    EXPECT_EQ(m_bus.transport(Link::Network).openSessions, 0);
    m_bus.clear();
}

void CamlinkTest::install(const std::string& file, const std::string& name)
{
    // Throws if the name is taken, so the files that the constructor links cannot be linked again
    // under their own names.
    std::filesystem::create_symlink(CAMLINK_FOLDER "/" + file, m_folder / (name.empty() ? file : name));
}

long CamlinkTest::init()
{
    return QCAM_Init((m_folder / "libCamlink.so").c_str());
}

long CamlinkTest::start()
{
    long count = 0;
    EXPECT_EQ(init(), QCAM_COMPLETE);
    EXPECT_EQ(QCAM_Detect(QCAM_IF_USB | QCAM_IF_NETWORK, nullptr, nullptr, &count), QCAM_COMPLETE);
    return count;
}

QCAM_HANDLE CamlinkTest::open(long index)
{
    const auto callback = [](QCAM_HANDLE handle, long event, unsigned long user) {
        auto& test = *reinterpret_cast<CamlinkTest*>(user);
        // The handler runs outside the lock, so it may call events() without a deadlock. An event
        // is listed only after its handler has returned.
        if (test.m_onEvent)
            test.m_onEvent(handle, event);
        const std::lock_guard lock(test.m_eventsMutex);
        test.m_events.push_back(event);
        return 0L;
    };
    QCAM_HANDLE handle = nullptr;
    EXPECT_EQ(failureOf(QCAM_Open(index, &handle, callback, reinterpret_cast<unsigned long>(this))),
              Failure{});
    return handle;
}

Longs CamlinkTest::events() const
{
    const std::lock_guard lock(m_eventsMutex);
    return m_events;
}

void OpenCameraTest::SetUp()
{
    // Plugged before start(), whose detection has to count it.
    m_camera = m_bus.plug();
    ASSERT_EQ(start(), 1);
    m_handle = open();
    ASSERT_NE(m_handle, nullptr);
    m_camera->startLog();
}

QCAM_IMAGEINFORMATION OpenCameraTest::nextImage() const
{
    QCAM_IMAGEINFORMATION info{};
    EXPECT_EQ(errorOf(QCAM_ReadImageInfo(m_handle, &info)), 0);
    return info;
}

std::string OpenCameraTest::fetchImage() const
{
    std::string bytes(nextImage().lDataSize, '\0');
    EXPECT_EQ(errorOf(QCAM_ReadImage(m_handle, bytes.data(), std::ssize(bytes))), 0);
    return bytes;
}
