#pragma once

#include "simulator/camera/CameraState.h"
#include "simulator/picture/Exif.h"

namespace Simulator {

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
    std::string comment;
};

/// What the simulated camera records about a picture of this stored size.
Exif recordShot(const Shot& shot, Size size);

/// A KDW file of the model around any JPEG file, with its Exif. The picture is coded again only if a camera
/// would not have embedded it as it is. Throws DamagedFile.
std::string wrapAsKdw(std::string_view jpeg, const std::string& model);

} // namespace Simulator
