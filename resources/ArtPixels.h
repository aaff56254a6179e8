#pragma once

#include <cstdint>

// How a built-in picture is kept in the resources: this header, then its rows, bytesPerLine
// apart. The program draws straight from those bytes, so start-up decodes no picture.
struct ArtPixelsHeader {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format; // a QImage::Format
    std::uint32_t bytesPerLine;
};
