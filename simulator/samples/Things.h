/*
 * Declares drawings of single things to set into a scene. Places and sizes are in picture units,
 * where the height is 1; a point names the foot, the waterline or the centre.
 */
#pragma once

#include "simulator/samples/Canvas.h"

// What people have built, and birds.
namespace Simulator::Samples {

void balloon(Canvas& canvas, QPointF centre, float radius, QRgb first, QRgb second);
void sailboat(Canvas& canvas, QPointF waterline, float height, QRgb sails, QRgb hull);
void lighthouse(Canvas& canvas, QPointF foot, float height);
void tent(Canvas& canvas, QPointF foot, float height);
void towers(Canvas& canvas, float ground, float height, QRgb walls, float litShare);
void gabledHouses(Canvas& canvas, float ground);
void birds(Canvas& canvas, QPointF centre, int count, QRgb color);

} // namespace Simulator::Samples
