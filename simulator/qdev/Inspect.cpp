/*
 * Gathers what can be told of one picture file for QDEV_Inspect, going from the path to the file's
 * status, its sidecar, its headers and at last the session's camera. Later steps refine earlier
 * ones: the file's modification time stands as the date until putHeader finds a shooting date. For
 * the rating it is the other way round, as a sidecar's rating wins over the one in the headers.
 */
#include "simulator/picture/MakerNote.h"
#include "simulator/qdev/Call.h"
#include "simulator/qdev/Session.h"
#include "simulator/qdev/Sidecar.h"

#include <filesystem>

using namespace Simulator;

namespace {

void putDate(InspectInfo& info, std::string date)
{
    putText(info.dateTimeColon, date);
    // Only the colons before the first blank change, so "2024:05:06 07:08:09" becomes "2024/05/06
    // 07:08:09".
    std::replace(date.begin(), std::find(date.begin(), date.end(), ' '), ':', '/');
    putText(info.dateTimeSlash, date);
}

// FNV-1a over what tells one shot from another. Conversions keep these tags, and so the key.
int64_t pairKey(const Exif& exif, const std::string& date)
{
    // The line breaks keep the fields apart, so that model "A1" with serial "2" differs from "A"
    // with "12". A missing image number counts as 0, and shots of the same camera and date without
    // one then share a key.
    const std::string identity = exif.text(Tags::kModel) + '\n' + exif.text(Tags::kBodySerialNumber) + '\n' +
                                 date + std::to_string(exif.integer(Tags::kImageNumber).value_or(0));
    uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : identity)
        hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    // The shift leaves 62 bits, so the result lies between 1 and 2^62: it cannot turn negative,
    // and it never equals the 0 that putHeader gives for no key.
    return static_cast<int64_t>(hash >> 2) + 1;
}

int64_t formatCode(const PictureHeader& header)
{
    // Any TIFF depth other than 16 is reported as TIFF8.
    if (header.kind == PictureKind::Tiff)
        return header.bitsPerSample == 16 ? QDEV_FILETYPE_TIFF16 : QDEV_FILETYPE_TIFF8;
    return header.kind == PictureKind::Jpeg ? QDEV_FILETYPE_JPEG : 0;
}

void putHeader(InspectInfo& info, const PictureHeader& header)
{
    putText(info.model, header.model());
    if (const std::optional<std::string> date = header.exif.shootingDate()) {
        putDate(info, *date);
        info.pairKey = header.model().empty() ? 0 : pairKey(header.exif, *date);
    }
    info.favorites = header.favorites();
    info.format = formatCode(header);
    info.multiShotKind = header.multiShotKind();
    info.frameNumber = header.makerNote.integer(MakerNote::kFrameNumber).value_or(0);
    info.frameTotal = header.makerNote.integer(MakerNote::kFrameTotal).value_or(0);
}

} // namespace

// The outputs are filled step by step, so that even a damaged file has a name, a date and a rating, and stays
// in sight.
QDEV_RESULT QDEV_Inspect(const char* path, int64_t* supported, int64_t* attached, char* text, int64_t* value4,
                         int64_t* further1, InspectInfo* info, int64_t* further2, int64_t* further3)
{
    return answerWithCode(__func__, [&] {
        required(supported) = 0;
        required(attached) = 0;
        for (int64_t* unused : {value4, further1, further2, further3})
            put(unused, 0);
        required(info) = {};
        info->favorites = QDEV_FAVORITES_NONE;
        putText(info->fileName, std::filesystem::path(requiredText(path)).filename().native());
        putText(info->filePath, requiredPath(path));

        const OpenFile file(path, QDEV_ERROR_FILE_OPEN);
        info->fileSize = file.bytes().size();
        putDate(*info, asExifDate(file.status().st_mtime));

        // A damaged sidecar counts as attached settings: loading them then tells the user what is wrong.
        const std::optional<Sidecar> sidecar = Sidecar::tryRead(path);
        *attached = !sidecar || sidecar->settings;
        // Only the presence of a rating counts, so a stored 0 also hides the stars in the headers.
        // A damaged sidecar has none to offer, and the headers decide.
        const bool isRated = sidecar && sidecar->rating;
        if (isRated)
            info->rating = *sidecar->rating;

        const PictureHeader header = PictureHeader::read(file.bytes());
        putHeader(*info, header);
        if (!isRated)
            info->rating = header.rating();
        if (text)
            putText(text, QDEV_TEXT_SIZE, header.model());

        // A Kdw file needs the session's camera to be of its own model; the other kinds need no
        // camera. The camera is copied, so the LockedSession can end with this statement.
        const std::optional<Camera> camera = LockedSession()->camera;
        *supported = header.kind != PictureKind::Kdw || (camera && camera->model == header.model());
        return *supported ? QDEV_OK : QDEV_ERROR_NO_MATCHING_CAMERA;
    });
}
