#pragma once

#include "Views/PreviewPain/Geometry/CropGeometry.h"

class PreviewCanvas;
class QPainter;

// How the crop frame shows at the moment.
struct CropLook {
    // Light while the user works on the frame, so that what lies outside can be judged.
    bool isMaskLight = false;
    bool showsGrid = false;
    // In the document: from the pivot of a turn to the pointer, or the straightening line.
    std::optional<CropGeometry::Segment> guideLine;
    bool isGuideLineFaint = false;
};

// Goes under the picture, and fills the corners of its bounding box.
void paintCropBackdrop(QPainter& painter, const PreviewCanvas& canvas);

// Goes over the picture: the mask, the frame's line, the grid and the guide line.
void paintCropFrame(QPainter& painter, const PreviewCanvas& canvas, const CropLook& look);
