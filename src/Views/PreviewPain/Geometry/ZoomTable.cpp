/*
 * Steps the zoom through one fixed table of scales, in which a smaller row means a larger scale.
 * An id is first turned into its row, then moved by one row, and the new row gives the id to
 * return. Fit has no scale of its own in the table, so a step away from it compares the caller's
 * fit scale with the fixed ones.
 */
#include "Views/PreviewPain/Geometry/ZoomTable.h"

#include <algorithm>
#include <array>

namespace ZoomTable {
namespace {

struct Row {
    int zoomID;
    float scale;
};

constexpr int kFitRow = kZoomStepCount;

// In stepping order; the ids of the fixed scales are their row plus one.
constexpr std::array<Row, kZoomStepCount + 1> kTable = {{{1, 4.0F},
                                                         {2, 3.0F},
                                                         {3, 2.0F},
                                                         {4, 1.0F},
                                                         {5, 0.667F},
                                                         {6, 0.5F},
                                                         {7, 0.33F},
                                                         {8, 0.25F},
                                                         {9, 0.167F},
                                                         {10, 0.125F},
                                                         {11, 0.0933F},
                                                         {12, 0.0625F},
                                                         {13, 0.05F},
                                                         {kZoomFit, 0.0F}}};

} // namespace

int getScaleTblIndex(int zoomID)
{
    for (int row = 0; row < static_cast<int>(kTable.size()); ++row)
        if (kTable[row].zoomID == zoomID)
            return row;
    return -1;
}

std::optional<double> fixedScale(int zoomID)
{
    const int row = getScaleTblIndex(zoomID);
    if (row < 0 || row == kFitRow)
        return std::nullopt;
    return kTable[row].scale;
}

int adjustScaleValue(double fitScale, ZoomStep step)
{
    // Written as a negation so that a NaN, for which each comparison is false, is caught as well.
    if (!(fitScale >= 0))
        return kZoomFit;
    // How many of the fixed scales are larger than fit.
    int larger = 0;
    // A fit of 0.4 has six larger scales, 4 down to 0.5, so zooming in gives row 5 (id 6, 0.5) and
    // zooming out gives row 6 (id 7, 0.33).
    while (larger < kFitRow && kTable[larger].scale > fitScale)
        ++larger;
    if (step == ZoomStep::In)
        return larger == 0 ? kZoomFit : kTable[larger - 1].zoomID;
    return kTable[std::min(larger, kFitRow - 1)].zoomID;
}

int steppedZoom(int zoomID, double fitScale, ZoomStep step)
{
    if (zoomID == kZoomFit)
        return adjustScaleValue(fitScale, step);
    const int row = getScaleTblIndex(zoomID);
    // Zooming in goes up the table: id 4 in row 3 becomes id 3 in row 2. An unknown id starts from
    // the row of fit, so a step in gives id 13 and a step out changes nothing.
    const int next = (row < 0 ? kFitRow : row) + (step == ZoomStep::In ? -1 : 1);
    if (next < 0 || next >= kFitRow)
        return zoomID;
    return kTable[next].zoomID;
}

} // namespace ZoomTable
