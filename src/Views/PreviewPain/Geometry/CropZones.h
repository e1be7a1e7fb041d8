#pragma once

#include "Views/PreviewPain/Geometry/Plane.h"

// What a press at the pointer's place would grab, and so which cursor shows there.
enum class CropCursorType {
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    TopLeft,
    BottomLeft,
    TopRight,
    BottomRight,
    Move,
    RotateLeftUp,
    RotateRightUp,
    RotateLeftDown,
    RotateRightDown,
    NewFrame,
};

constexpr bool isCropFrameCursor(CropCursorType type)
{
    return type <= CropCursorType::BottomRight;
}

constexpr bool isRotateCursor(CropCursorType type)
{
    return type >= CropCursorType::RotateLeftUp && type <= CropCursorType::RotateRightDown;
}

constexpr bool isLeftOrRightEdge(CropCursorType type)
{
    return type == CropCursorType::LeftEdge || type == CropCursorType::RightEdge;
}

constexpr bool isTopOrBottomEdge(CropCursorType type)
{
    return type == CropCursorType::TopEdge || type == CropCursorType::BottomEdge;
}

// Inside the frame the answer is Move. An edge that cannot be grabbed turns the picture, as the outside does.
CropCursorType cropZoneAt(Plane::Point point, const Plane::Rect& frame, bool canGrabEdges);
CropCursorType rotateZoneAt(Plane::Point point, const Plane::Rect& frame);

// The corner that stays put while that edge or corner is dragged.
Plane::Point getStartPoint(CropCursorType grabbed, const Plane::Rect& frame);
