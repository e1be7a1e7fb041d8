#include "Views/PreviewPain/Geometry/ZoomTable.h"

#include <algorithm>
#include <array>

namespace ZoomTable {
namespace {

// From zoom id 1 on.
constexpr std::array<float, kZoomStepCount> kScales = {4.0F,  3.0F,   2.0F,   1.0F,    0.667F,  0.5F, 0.33F,
                                                       0.25F, 0.167F, 0.125F, 0.0933F, 0.0625F, 0.05F};

} // namespace

std::optional<double> fixedScale(int zoomID)
{
    if (zoomID < 1 || zoomID > kZoomStepCount)
        return std::nullopt;
    return kScales[zoomID - 1];
}

int steppedZoom(int zoomID, double fitScale, ZoomStep step)
{
    if (fixedScale(zoomID))
        return std::clamp(step == ZoomStep::In ? zoomID - 1 : zoomID + 1, 1, kZoomStepCount);

    // The count of the larger scales is the id of the last of them, or fit when there is none.
    const auto larger =
        static_cast<int>(std::ranges::count_if(kScales, [&](double scale) { return scale > fitScale; }));
    return step == ZoomStep::In ? larger : std::min(larger + 1, kZoomStepCount);
}

} // namespace ZoomTable
