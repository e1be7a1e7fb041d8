#pragma once

#include "Views/PreviewPain/Geometry/CropZones.h"
#include "Views/PreviewPain/Geometry/TurnedImage.h"

// A fixed proportion of width to height. Both terms are positive.
struct CropRatio {
    double width = 1;
    double height = 1;

    Plane::Size withWidth(double value) const { return {value, value * height / width}; }
    Plane::Size withHeight(double value) const { return {value * width / height, value}; }
    bool isPortrait() const { return height > width; }

    // The largest size of this proportion within the limit.
    Plane::Size largestIn(Plane::Size limit) const
    {
        return withWidth(limit.width).height > limit.height ? withHeight(limit.height)
                                                            : withWidth(limit.width);
    }
};

// A drag of an edge or a corner of the crop frame, or the drawing of a new one.
struct ResizeDrag {
    CropCursorType grabbed = CropCursorType::NewFrame;
    Plane::Point fixedPoint;
    // None for a free crop.
    std::optional<CropRatio> ratio;
};

// The rules that keep a crop frame on a turned picture. All rectangles are in the picture's document.
namespace CropFitting {

// A corner may lie on the outline; the centre may not.
bool validateCropFrame(const Plane::Rect& frame, const TurnedImage& image);

// The frame itself if it fits, or else the largest that does with the same centre and proportion.
Plane::Rect shrinkIntoOutline(const Plane::Rect& frame, const TurnedImage& image);

// How far the drag may go towards a frame that leaves the outline, if anywhere.
std::optional<Plane::Rect> getMaxCropRect(const Plane::Rect& asked, const ResizeDrag& drag,
                                          const TurnedImage& image);

// Each gives the frame that follows the pointer, or the unchanged frame when none can.
Plane::Rect cropScaling(const Plane::Rect& frame, const ResizeDrag& drag, Plane::Point pointer,
                        const TurnedImage& image);
Plane::Rect cropMoving(const Plane::Rect& frame, Plane::Point origin, const TurnedImage& image);

} // namespace CropFitting
