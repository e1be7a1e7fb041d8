#include "camerasdk/camera/ReadImage.h"

#include "camerasdk/Framework/DeviceProperties.h"
#include "camerasdk/camera/CameraHandleData.h"

namespace Camlink {
namespace {

constexpr uint32_t kDeletionTimeout = 3000;
constexpr uint32_t kDeletionPollInterval = 100;
constexpr long kAssociationBits = 0xFF00;

/// A general error from an object operation means that the camera is in no state for it.
void checkObjectOperation(SDKErr error)
{
    check(error == SDKErr_PTP_GENERAL ? SDKErr_STATE : error);
}

long formatOf(uint32_t object, std::string_view name)
{
    constexpr size_t kExtensionLength = 3;
    if (kindOfObject(object) == ObjectKind::Live)
        return QCAM_IMAGE_LIVE;
    const char initial = name.size() < kExtensionLength ? '\0' : name[name.size() - kExtensionLength];
    if (initial == 'K' || initial == 'k')
        return QCAM_IMAGE_RAW;
    return initial == 'T' || initial == 't' ? QCAM_IMAGE_TIFF : QCAM_IMAGE_OTHER;
}

} // namespace

void CCameraCommandGetBufferCapacity::CommandExec(CSDKAPI&, CPTPCommand&)
{
    GetHandleData().RefreshImageObj();
    *m_waiting = long(GetHandleData().GetImageObjQueSize());
    *m_total = ReadUInt16(Property::FramesLeft) + *m_waiting;
}

void CCameraCommandReadImage::CheckParameter()
{
    const bool readsData = GetApiNumber() == QCAM_API_ReadPreview || GetApiNumber() == QCAM_API_ReadImage;
    if (readsData || GetApiNumber() == QCAM_API_ReadImageInfo)
        require(m_output, SDKErr_NULL);
    require(!readsData || m_size > 0, SDKErr_RANGE);
}

void CCameraCommandReadImage::CommandExec(CSDKAPI&, CPTPCommand& ptp)
{
    CCameraHandleData& camera = GetHandleData();
    if (GetApiNumber() == QCAM_API_ReadImageInfo && camera.GetImageObjQueSize() == 0)
        camera.RefreshImageObj();

    const std::lock_guard lock(camera.ImageObjLock());
    switch (GetApiNumber()) {
    case QCAM_API_ReadImageInfo:
        return ExecReadImageInfo(ptp);
    case QCAM_API_ReadPreview:
    case QCAM_API_ReadImage:
        return ExecReadImage(ptp);
    case QCAM_API_DeleteImage:
        require(camera.GetImageObjQueSize() > 0, SDKErr_STATE);
        return DeleteObject(ptp, camera.GetTopImageObj());
    case QCAM_API_ClearAllImage:
        checkObjectOperation(ptp.DeleteObject(GetSessionHandle(), CPTPCommand::kAll, GetCmdTimeout()));
        return camera.ClearImageObj();
    default:
        fail(SDKErr_INTERNAL);
    }
}

void CCameraCommandReadImage::ExecReadImageInfo(CPTPCommand& ptp) const
{
    auto& record = *static_cast<QCAM_IMAGEINFORMATION*>(m_output);
    record = {.lFormat = QCAM_IMAGE_NONE};
    CCameraHandleData& camera = GetHandleData();
    SDKErr error = SDKErr_NONE;
    for (; camera.GetImageObjQueSize() > 0; camera.ImageObjPopFront()) {
        const uint32_t object = camera.GetTopImageObj();
        ZEB_PTP_OBJECT_INFO info;
        error = GetObjectInfo(ptp, object, info);
        if (error)
            continue;
        const std::string_view name = boundedText(info.Filename);
        record = {.lFormat = formatOf(object, name) | (info.AssociationType & kAssociationBits),
                  .lDataSize = info.ObjectCompressedSize,
                  .lImagePixHeight = info.ImagePixHeight,
                  .lImagePixWidth = info.ImagePixWidth,
                  .lImageBitDepth = info.ImageBitDepth,
                  .lPreviewSize = info.ThumbCompressedSize,
                  .hImage = object};
        CToolString::StrCopy(record.strInternalName, sizeof record.strInternalName, name,
                             sizeof record.strInternalName);
        return;
    }
    check(error);
}

void CCameraCommandReadImage::ExecReadImage(CPTPCommand& ptp) const
{
    CCameraHandleData& camera = GetHandleData();
    require(camera.GetImageObjQueSize() > 0, SDKErr_INTERNAL);
    const uint32_t object = camera.GetTopImageObj();
    ZEB_PTP_OBJECT_INFO info;
    checkObjectOperation(GetObjectInfo(ptp, object, info));

    const bool isPreview = GetApiNumber() == QCAM_API_ReadPreview;
    const uint32_t needed = isPreview ? info.ThumbCompressedSize : info.ObjectCompressedSize;
    require(m_size >= needed, SDKErr_RANGE);
    const auto room = uint32_t(std::min<long>(m_size, UINT32_MAX));
    uint32_t size = room;
    auto* buffer = static_cast<uint8_t*>(m_output);
    const SDKErr error =
        isPreview ? ptp.GetThumb(GetSessionHandle(), object, size, buffer, GET_OBJECT_TIMEOUT)
                  : ptp.GetObject(GetSessionHandle(), object, size, buffer, nullptr, GET_OBJECT_TIMEOUT);
    if (error == SDKErr_PTP_INVALID_OBJECT)
        camera.ImageObjPopFront();
    checkObjectOperation(error);
    if (isPreview)
        return;
    // The camera keeps its copy unless the host's is whole.
    require(size >= needed && size <= room, SDKErr_UNEXPECTED);
    DeleteObject(ptp, object);
}

void CCameraCommandReadImage::DeleteObject(CPTPCommand& ptp, uint32_t object) const
{
    CameraEventWait confirmation(GetHandleData(), CCameraPropertyList::Purpose::Deletion);
    checkObjectOperation(ptp.DeleteObject(GetSessionHandle(), object, GetCmdTimeout()));
    // Confirmed or not, the picture is gone. Told of a failure, a host would throw away the only copy, or try
    // again and delete the next picture.
    confirmation.WaitPTPEvent(kDeletionTimeout, kDeletionPollInterval);
    GetHandleData().ImageObjPopFront();
}

} // namespace Camlink
