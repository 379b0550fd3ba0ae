#pragma once

// The LZW compression of a GIF image's pixels, with pixels that may take either of two values:
// a pixel that the frame before already shows can be written in its colour or as transparent,
// and the choice that lets the dictionary match longer strings makes the smaller image.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gq {

// When the 4,095 codes of the dictionary are spent: start a new dictionary at once (Eager), or
// go on with the full one, whose strings often still fit the rest of the image (Keep).
enum class TLzwFull { Eager, Keep };

struct TLzwPixels {
  // Palette indexes, each below 1 << MinCodeSize.
  std::span<const std::uint8_t> Values;
  // Empty, or one flag a pixel: where set, the pixel may be written as Alt instead of its value.
  std::span<const std::uint8_t> Flexible;
  std::uint8_t Alt = 0;
  int MinCodeSize = 2;  // 2 to 8
  // Which of the two a flexible pixel takes when both make strings as long.
  bool PreferAlt = true;
};

// Reuses its dictionary from image to image.
class TLzwEncoder {
 public:
  TLzwEncoder();

  // Appends the image data as a GIF holds it: the code size byte, the codes in sub-blocks of at
  // most 255 bytes, and the empty sub-block that ends them. Returns whether the dictionary filled
  // up on the way, when the other TLzwFull may do better.
  bool Encode(const TLzwPixels& pixels, TLzwFull full, std::string& out);

 private:
  struct TMatch {
    std::uint16_t Code = 0;
    std::size_t Length = 0;
    std::uint8_t First = 0;
  };

  void Clear();
  // The code of `code`'s string extended by `value`, or 0 for none (no extension has a code that
  // low).
  std::uint16_t ChildOf(std::uint16_t code, std::uint8_t value) const {
    if (value == FLast[code]) return FSame[code];
    return FChild[static_cast<std::uint32_t>(value) << 12 | code];
  }
  void Define(std::uint16_t code, std::uint8_t value, std::uint16_t child);
  // The longest string of the dictionary that the pixels from `pos` can be read as, its first
  // value `first`.
  TMatch LongestMatch(const TLzwPixels& pixels, std::size_t pos, std::uint8_t first) const;
  void Search(const TLzwPixels& pixels, std::uint16_t code, std::size_t pos, std::size_t length,
              TMatch& best, int& budget) const;
  // The longest string from `pos`, over the values its first pixel may take.
  TMatch Find(const TLzwPixels& pixels, std::size_t pos) const;

  // Each string's extensions by value and code, a row of 4,096 codes a value: a look-up is one
  // load, the rows of the few values an image holds stay in cache, and only the entries in use
  // are cleared between images.
  std::vector<std::uint16_t> FChild;
  std::vector<std::uint32_t> FDefined;  // the entries in use
  // The extension of each string by its own last value, apart: runs of a value, which every
  // scaled-up image is made of, find it in a table a few kilobytes small.
  std::vector<std::uint16_t> FSame;
  std::vector<std::uint8_t> FLast;     // each code's string's last value
  std::vector<std::uint16_t> FLength;  // each code's string length
  std::vector<std::uint8_t> FCodes;    // the codes of the image being written
};

}  // namespace gq
