#pragma once

#include "Views/ThumbnailPain/Loading/ThumbnailSource.h"

#include <QImage>

constexpr int kThumbnailEdge = 512;

// The file's picture, upright, with a long edge of kThumbnailEdge; null when it cannot be read. Not for the
// main thread.
QImage decodeThumbnail(const ThumbnailSource& source);

// A faint copy, for a file that the camera cannot develop.
QImage dimmedThumbnail(const QImage& image);
