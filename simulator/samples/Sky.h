#pragma once

#include "simulator/samples/Canvas.h"

// Light and weather.
namespace Simulator::Samples {

/// The colours run from the top down to the horizon; the last one goes on below it.
void sky(Canvas& canvas, float horizon, std::initializer_list<QRgb> colors);
void glow(Canvas& canvas, QPointF centre, float radius, QRgb color, float strength = 1);
void sun(Canvas& canvas, QPointF centre, float radius, QRgb halo);
void moon(Canvas& canvas, QPointF centre, float radius, QRgb color);
void clouds(Canvas& canvas, float horizon, float cover, QRgb lit, QRgb shaded);
void mist(Canvas& canvas, float level, float depth, QRgb color, float density);
void rays(Canvas& canvas, QPointF source, QRgb color, float strength);
void stars(Canvas& canvas, float horizon, int count);
void milkyWay(Canvas& canvas);
void aurora(Canvas& canvas, float horizon);
void rainbow(Canvas& canvas, QPointF centre, float radius);

/// Points of light far out of focus.
void bokeh(Canvas& canvas, int count, float radius, float opacity, std::initializer_list<QRgb> colors);

} // namespace Simulator::Samples
