#pragma once
// Reads a PNG file with libpng, for tests that check what an image writer made:
// its size and its pixels as red, green, blue, alpha bytes, top row first.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

struct PngFile {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;

  // The four bytes of the pixel in column x of row y (row 0 at the top).
  std::vector<std::uint8_t> Pixel(std::uint32_t x, std::uint32_t y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4u;
    return {rgba.begin() + static_cast<std::ptrdiff_t>(at), rgba.begin() + static_cast<std::ptrdiff_t>(at + 4)};
  }

  // Nothing when the file is missing or not a PNG image.
  static std::optional<PngFile> Read(const std::string& linuxPath) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, linuxPath.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    PngFile file;
    file.width = image.width;
    file.height = image.height;
    file.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4u);
    if (!png_image_finish_read(&image, nullptr, file.rgba.data(), 0, nullptr)) {
      png_image_free(&image);
      return std::nullopt;
    }
    return file;
  }
};
