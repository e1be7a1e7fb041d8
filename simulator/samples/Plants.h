#pragma once

#include "simulator/samples/Land.h"

namespace Simulator::Samples {

void pine(Canvas& canvas, QPointF foot, float height, Color color);
void pines(Canvas& canvas, const Outline& ground, int count, float height, Color color);
void cypress(Canvas& canvas, QPointF foot, float height);

struct Tree {
    QRgb bark;
    QRgb shadedLeaves;
    QRgb litLeaves;
    float leafSize;
    float flatness; ///< 1 for a round crown, less for a spreading one.
};

void tree(Canvas& canvas, QPointF foot, float height, const Tree& kind);

/// Trunks that rise out of the picture, lit from the left.
void trunks(Canvas& canvas, int count, float foot, float thickness, Color lit, Color shaded,
            bool birch = false);

/// Small leaves in clumps between two heights.
void foliage(Canvas& canvas, float top, float bottom, int clumps, float leafSize, Color shaded, Color lit);

/// Blades from the horizon to the front, with a share of them in flower.
void meadow(Canvas& canvas, float horizon, QRgb shaded, QRgb lit, QRgb flowers = 0, float flowering = 0);
void lavenderRows(Canvas& canvas, float horizon);

struct Flower {
    int petals;
    float petalWidth;
    QRgb base;
    QRgb tip;
    float heart;
};

void flower(Canvas& canvas, QPointF centre, float radius, const Flower& kind);

} // namespace Simulator::Samples
