#pragma once

#include "imaging/tiff/TiffStream.h"

#include <span>

// Many maker notes are a directory whose offsets count from the TIFF header, like those of Exif, and
// so they break when the note moves. Where the note begins, perhaps behind a short name of its maker's,
// with a directory whose every outside value lies inside the note, these offsets are moved with it.
// Offsets of any other kind are left as they are: they may count from the note itself.
// Returns whether it found such a directory.
bool MoveMakerNoteOffsets(std::span<uint8_t> note, TiffByteOrder order, uint32_t from, uint32_t to);
