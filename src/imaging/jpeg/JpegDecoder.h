#pragma once

#include "imaging/jpeg/JpegHeaderParser.h"

// The decoder for baseline JPEG (T.81: sequential DCT, Huffman coding, 8-bit samples).
class JpegDecoder : public JpegHeaderParser {
public:
    using JpegHeaderParser::JpegHeaderParser;
};
