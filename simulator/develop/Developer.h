#pragma once

#include "simulator/develop/Settings.h"
#include "simulator/picture/Bitmap.h"

#include <string>
#include <string_view>

// The simulated camera's image processor. It develops the JPEG embedded in a KDW file (see `embeddedJpeg`),
// not the sensor data. It keeps no state, so any number of threads may develop at once.
namespace Simulator {

enum class Purpose {
    FastPreview, ///< A JPEG file of at most screen size.
    FullPreview, ///< A JPEG file as large as the picture; like the fast one, it keeps its size for L, M and
                 ///< S.
    Conversion,  ///< The file type and size that the settings ask for.
};

/// The settings that give a picture of this size back as it is.
Settings shootingConditions(Size picture);

/// An upright picture file with the source's Exif, and with the rating if one is given. The same arguments
/// give the same bytes. Throws DamagedFile.
std::string develop(std::string_view jpeg, const Settings& settings, Purpose purpose,
                    std::optional<int> rating = std::nullopt);

} // namespace Simulator
