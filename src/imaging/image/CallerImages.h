#pragma once

#include "imaging/image/Image_RGBBitmap.h"

// The two records in which a caller hands its own pixels to the library, or has them filled.

// A map of 32-bit pixels. The defaults describe the only kind that the library accepts.
struct Image_PixelMap {
    void* baseAddress = nullptr;
    uint16_t rowBytes = 0; // The top two bits are flags.
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
    int16_t version = 0;
    int16_t packType = 0;
    int32_t packSize = 0;
    int32_t resolution[2] = {};
    int16_t pixelType = 16; // Direct colour.
    int16_t pixelSize = 32;
    int16_t componentCount = 3;
    int16_t componentSize = 8;
    int32_t planeBytes = 0;
};
static_assert(sizeof(Image_PixelMap) == 48);

// The header of a device-independent bitmap. Rows of BitmapFormat::Dib follow it directly.
struct DibHeader {
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 24;
    uint32_t unused[6] = {};
};
static_assert(sizeof(DibHeader) == 40);

// For reading: the image is a pixel map or a DIB, and is told apart by its fields.
ImageStatus AttachSourceImage(Image_RGBBitmap& bitmap, const void* dibOrPixelMap);

// For filling. A pixel map's bounds are not consulted: its owner provides room for the height.
ImageStatus CheckPixelMap(const Image_PixelMap* map);
ImageStatus AttachPixelMap(Image_RGBBitmap& bitmap, const Image_PixelMap* map, uint32_t width,
                           uint32_t height);
ImageStatus AttachDib(Image_RGBBitmap& bitmap, uint8_t* buffer, uint32_t size, uint32_t width,
                      uint32_t height);
void WriteDibHeader(uint8_t* buffer, const Image_RGBBitmap& bitmap);
