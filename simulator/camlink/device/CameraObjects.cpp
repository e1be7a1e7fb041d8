#include "simulator/camlink/device/Answers.h"
#include "simulator/camlink/device/Camera.h"
#include "simulator/camlink/device/Darkroom.h"
#include "simulator/picture/Bytes.h"

#include <utility>

namespace Simulator::Ptp {
namespace {

constexpr std::uint32_t kStorageID = 0x10000001;
constexpr std::uint32_t kBackupHandle = 0;
constexpr std::uint32_t kEveryHandle = 0xFFFFFFFF;
constexpr std::uint32_t kLiveViewBit = 0x80000000;
constexpr int kUpdateDone = 100;

enum Format : std::uint16_t {
    kUndefinedImage = 0x3800,
    kBackup = 0x5000,
    kBodyFirmware = 0xB802,
    kLensFirmware = 0xC802,
    kRawFile = 0xF802,
};

ZEB_PTP_OBJECT_INFO infoOf(const Object& object, Format format)
{
    ZEB_PTP_OBJECT_INFO info{.StorageID = kStorageID, .ObjectFormat = format};
    info.ObjectCompressedSize = static_cast<std::uint32_t>(object.bytes.size());
    info.ThumbCompressedSize = static_cast<std::uint32_t>(object.thumbnail.size());
    info.ImagePixWidth = object.width;
    info.ImagePixHeight = object.height;
    info.ImageBitDepth = object.bitDepth;
    info.AssociationType = object.association;
    copyText(info.Filename, object.name);
    return info;
}

ZEB_ERROR answerAbout(Request& request, const Object& object, Format format)
{
    if (request.operation == Operation::GetObjectInfo)
        return answerWith(request, bytesOf(infoOf(object, format)));
    return answerWith(request, request.operation == Operation::GetThumb ? object.thumbnail : object.bytes);
}

} // namespace

std::uint32_t Camera::store(Object object, bool isLiveView)
{
    const std::uint32_t handle = ++m_objectsMade | (isLiveView ? kLiveViewBit : 0);
    m_objects[handle] = std::move(object);
    --m_properties[kFramesLeft].value;
    report(kFramesLeft);
    return handle;
}

ZEB_ERROR Camera::serveStorage(Request& request)
{
    if (request.operation == Operation::GetStorageIDs)
        return answerWith(request, bytesOf(kStorageID));
    if (request.operation == Operation::GetNumObjects)
        return answerWith(request, bytesOf(static_cast<std::uint32_t>(m_objects.size())));
    if (request.operation == Operation::GetStorageInfo) {
        ZEB_PTP_STORAGE_INFO info{};
        info.FreeSpaceInImages = m_properties[kFramesLeft].value;
        return answerWith(request, bytesOf(info));
    }
    std::string handles;
    for (const auto& entry : m_objects)
        handles += bytesOf(entry.first);
    fill(request.answer, handles);
    request.answered = static_cast<std::uint32_t>(handles.size());
    return ZEB_OK;
}

ZEB_ERROR Camera::serveObject(Request& request)
{
    if (request.parameter == kBackupHandle)
        return answerAbout(request, {.bytes = m_properties.backup(), .bitDepth = 0}, kBackup);
    const auto found = m_objects.find(request.parameter);
    if (found == m_objects.end())
        return ZEB_PTP_RESPONSE_INVALID_OBJECT_HANDLE;
    return answerAbout(request, found->second, kUndefinedImage);
}

ZEB_ERROR Camera::deleteObject(std::uint32_t handle)
{
    const std::size_t before = m_objects.size();
    if (handle == kEveryHandle)
        m_objects.clear();
    else if (m_objects.erase(handle) == 0)
        return ZEB_PTP_RESPONSE_INVALID_OBJECT_HANDLE;
    m_properties[kFramesLeft].value += static_cast<int>(before - m_objects.size());
    report(kFramesLeft);
    return ZEB_OK;
}

ZEB_ERROR Camera::announce(const Request& request)
{
    const ByteReader info(request.sent);
    if (!info.holds(0, offsetof(ZEB_PTP_OBJECT_INFO, Filename)))
        return ZEB_PTP_RESPONSE_INVALID_PARAMETER;
    const auto format = static_cast<std::uint16_t>(
        info.number(offsetof(ZEB_PTP_OBJECT_INFO, ObjectFormat), 2, ByteOrder::Little));
    const bool isFirmware = format == kBodyFirmware || format == kLensFirmware;
    const bool isKnown =
        request.operation == Operation::SendFileInfo ? isFirmware || format == kRawFile : format == kBackup;
    if (!isKnown)
        return ZEB_PTP_RESPONSE_INVALID_OBJECT_FORMAT;
    const ByteOrder order = isFirmware ? ByteOrder::Big : ByteOrder::Little;
    m_announcement = {format, info.number(offsetof(ZEB_PTP_OBJECT_INFO, ObjectCompressedSize), 4, order)};
    return ZEB_OK;
}

ZEB_ERROR Camera::receive(std::string_view bytes)
try {
    const std::optional<Announcement> announced = std::exchange(m_announcement, std::nullopt);
    if (!announced || announced->size != bytes.size())
        return ZEB_PTP_RESPONSE_NO_VALID_OBJECT_INFO;
    if (announced->format == kBackup)
        return m_properties.restore(bytes) ? ZEB_OK : ZEB_ERROR{ZEB_PTP_RESPONSE_INVALID_OBJECT_FORMAT};
    if (announced->format == kRawFile) {
        m_rawSettings = settingsAsShot(bytes, m_properties[kProcessorCode].text);
        m_rawFile = bytes;
    } else {
        m_properties[kUpdateStatus].value = kUpdateDone;
    }
    return ZEB_OK;
} catch (const DamagedFile&) {
    return ZEB_PTP_RESPONSE_INVALID_OBJECT_FORMAT;
}

} // namespace Simulator::Ptp
