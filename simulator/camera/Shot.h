#pragma once

#include "simulator/camera/CameraState.h"
#include "simulator/picture/Exif.h"

namespace Simulator {

/// The Exif metering modes: the camera meters by pattern unless it is told otherwise.
inline constexpr int kExifAverageMetering = 1;
inline constexpr int kExifCentreWeightedMetering = 2;
inline constexpr int kExifSpotMetering = 3;
inline constexpr int kExifMultiSpotMetering = 4;
inline constexpr int kExifPatternMetering = 5;

/// The circumstances of one press of the shutter.
struct Shot {
    std::string model = kModel;
    std::string dateTime; ///< YYYY:MM:DD hh:mm:ss
    int number = 1;
    int orientation = 1;
    int rating = 0; ///< Not recorded when it is QDEV_RATING_NONE.
    int favorites = QDEV_FAVORITES_NONE;
    int multiShotKind = QDEV_MULTISHOT_SINGLE;
    int frameNumber = 0;
    int frameTotal = 0;

    int focalLength = 35;
    double aperture = 5.6;
    double exposureSeconds = 1.0 / 250;
    int isoSpeed = 200;
    int biasThirds = 0;
    int scene = QDEV_SCENE_AUTO;
    int metering = kExifPatternMetering; ///< As Exif numbers it.
    std::string comment;
};

/// What the simulated camera records about a picture of this stored size.
Exif recordShot(const Shot& shot, Size size);

/// A KDW file of the model around any JPEG file, with its Exif. The picture is coded again only if a camera
/// would not have embedded it as it is. With a favourite mark of 0 to 5 stars, the file has that mark and no
/// rating, as the camera leaves it. Throws DamagedFile.
std::string wrapAsKdw(std::string_view jpeg, const std::string& model, int favorites = QDEV_FAVORITES_NONE);

} // namespace Simulator
