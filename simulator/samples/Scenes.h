/*
 * Names the functions that each paint one sample scene on the canvas passed in. They share one
 * signature and return nothing, so a caller can keep them in a table and run any of them alike.
 */
#pragma once

// Each draws a whole picture.
namespace Simulator::Samples {

// Declaring the class is enough for references; code that draws needs its full header.
class Canvas;

// Landscapes.cpp
void alpineLake(Canvas& canvas);
void dunes(Canvas& canvas);
void mistyRidges(Canvas& canvas);
void greenHills(Canvas& canvas);
void mesas(Canvas& canvas);
void balloons(Canvas& canvas);
void savanna(Canvas& canvas);
void winterValley(Canvas& canvas);
void eveningSail(Canvas& canvas);
void reefFromAbove(Canvas& canvas);
void canalHouses(Canvas& canvas);

// NightScenes.cpp
void northernLights(Canvas& canvas);
void cityAtDusk(Canvas& canvas);
void lighthouseBeam(Canvas& canvas);
void campUnderStars(Canvas& canvas);
void moonrise(Canvas& canvas);
void streetLights(Canvas& canvas);

// NatureScenes.cpp
void lavenderField(Canvas& canvas);
void poppyField(Canvas& canvas);
void wheatAfterRain(Canvas& canvas);
void forestLight(Canvas& canvas);
void autumnBirches(Canvas& canvas);
void daisy(Canvas& canvas);
void blossom(Canvas& canvas);

} // namespace Simulator::Samples
