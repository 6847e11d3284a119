#pragma once
// The graphics library's image, as the host renders it: width x height pixels
// of 32 bits, four bytes each in the order red, green, blue, alpha, rows from
// the bottom row up (row 0 of the buffer is the lowest row of the picture),
// without padding. The image owns its pixels; a new image is all zero bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

class WLxImage {
 public:
  // Negative sizes count as 0.
  WLxImage(int width, int height)
      : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
        m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4u) {}

  int GetPixelWidth() const { return m_width; }
  int GetPixelHeight() const { return m_height; }
  // width * height * 4 bytes.
  const std::uint8_t* GetPixels() const { return m_pixels.data(); }
  std::uint8_t* GetPixels() { return m_pixels.data(); }

 private:
  int m_width;
  int m_height;
  std::vector<std::uint8_t> m_pixels;
};
