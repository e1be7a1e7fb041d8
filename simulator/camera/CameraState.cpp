/*
 * Keeps the simulated camera as one property list in the simulator's folder, where the name of the
 * file alone says whether the camera is plugged in. Plugging and updating write the whole record
 * under the plugged name, unplugging renames it, and one reader parses the same layout under
 * either name. Nothing is cached, so a query sees what another process wrote last.
 */
#include "simulator/camera/CameraState.h"

#include "Platform/Folders.h"
#include "Platform/PropertyList.h"
#include "Platform/SafeFile.h"

#include <filesystem>

namespace Simulator {
namespace {

constexpr char kCameraFile[] = "camera.plist";
constexpr char kUnpluggedFile[] = "unplugged.plist";

// The keys count from 1 while the arrays count from 0: index 0 of "Battery" is stored as
// "Battery1".
std::string numberedKey(const char* name, std::size_t index)
{
    return name + std::to_string(index + 1);
}

} // namespace

std::string simulatorFolder()
{
    // An empty variable counts as unset, or else the paths built from it would start at the root
    // of the file system.
    const char* chosen = std::getenv("QUILLON_SIMULATOR_DIR");
    return chosen && *chosen ? chosen : Platform::stateFolder() + "/quillon-simulator";
}

void writeStateFile(const std::string& name, std::string_view bytes)
{
    // The name may hold a folder, as in "slots/3.plist", so the folders are made from the whole
    // path.
    const std::filesystem::path path = simulatorFolder() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    if (const std::error_code error = Platform::replaceFile(path, bytes))
        throw std::system_error(error, path);
}

namespace {

std::optional<Camera> cameraOfFile(const char* name)
{
    const auto list = Platform::PropertyList::read(simulatorFolder() + "/" + name);
    if (!list)
        return std::nullopt;

    // A key that is absent leaves the default of Camera, except that a battery without a key reads
    // as not there.
    Camera camera;
    camera.model = list->string("Model").value_or(camera.model);
    camera.firmware = list->string("Firmware").value_or(camera.firmware);
    for (std::size_t index = 0; index < camera.inquiry.size(); ++index)
        camera.inquiry[index] = list->integer(numberedKey("Inquiry", index)).value_or(camera.inquiry[index]);
    for (std::size_t index = 0; index < camera.batteries.size(); ++index)
        camera.batteries[index] = list->integer(numberedKey("Battery", index)).value_or(QDEV_BATTERY_NONE);
    camera.delay = std::chrono::milliseconds(list->integer("Delay").value_or(0));
    camera.connection = list->integer("Connection").value_or(0);
    return camera;
}

} // namespace

std::optional<Camera> pluggedCamera()
{
    return cameraOfFile(kCameraFile);
}

std::optional<Camera> unpluggedCamera()
{
    return cameraOfFile(kUnpluggedFile);
}

void plug(Camera camera)
{
    camera.connection = std::chrono::system_clock::now().time_since_epoch().count();
    update(camera);
}

void unplug()
{
    // Being unplugged already is no error: there is then no file to rename.
    const std::string folder = simulatorFolder();
    std::error_code error;
    std::filesystem::rename(folder + "/" + kCameraFile, folder + "/" + kUnpluggedFile, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw std::system_error(error, folder + "/" + kCameraFile);
}

void update(const Camera& camera)
{
    Platform::PropertyList list;
    list.setString("Model", camera.model);
    list.setString("Firmware", camera.firmware);
    for (std::size_t index = 0; index < camera.inquiry.size(); ++index)
        list.setInteger(numberedKey("Inquiry", index), camera.inquiry[index]);
    for (std::size_t index = 0; index < camera.batteries.size(); ++index)
        list.setInteger(numberedKey("Battery", index), camera.batteries[index]);
    list.setInteger("Delay", camera.delay.count());
    list.setInteger("Connection", camera.connection);
    writeStateFile(kCameraFile, list.toXml());
}

} // namespace Simulator
