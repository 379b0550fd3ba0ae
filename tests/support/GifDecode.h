#pragma once

// A reader of written GIFs for the tests, on giflib's decoder, and the pictures a browser shows of
// them: each frame drawn over what the frame before left on the screen, by the GIF's rules.

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gq {

// A pixel that shows nothing: the page behind the picture shows through.
inline constexpr std::uint32_t ShowsNothing = 0x1000000;

struct TDecodedFrame {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int DelayCs = -1;
  int Disposal = 0;      // 0 or 1 leave it, 2 take its rectangle away, 3 put back what was before
  int Transparent = -1;  // the index that shows nothing, -1 for none
  bool LocalPalette = false;
  // 0xRRGGBB row by row, ShowsNothing where the frame leaves the screen as it was.
  std::vector<std::uint32_t> Rgb;

  std::uint32_t At(int x, int y) const { return Rgb[static_cast<std::size_t>(y * Width + x)]; }
};

// A whole picture the screen shows and for how long.
struct TShownPicture {
  std::vector<std::uint32_t> Rgb;  // 0xRRGGBB or ShowsNothing, row by row
  int DelayCs = 0;
};

struct TDecodedGif {
  bool Ok = false;
  std::string Signature;  // "GIF89a"
  int Width = 0, Height = 0;
  int Background = -1;  // the screen's background index
  bool GlobalPalette = false;
  std::vector<std::uint32_t> Palette;  // the global colour table, 0xRRGGBB
  bool LoopsForever = false;
  std::vector<TDecodedFrame> Frames;

  int TotalCs() const {
    int sum = 0;
    for (const auto& f : Frames) sum += f.DelayCs;
    return sum;
  }
  std::vector<int> Delays() const {
    std::vector<int> delays;
    for (const auto& f : Frames) delays.push_back(f.DelayCs);
    return delays;
  }

  // The screen after each frame is drawn, starting from one that shows nothing.
  std::vector<TShownPicture> Shown() const {
    std::vector<TShownPicture> shown;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(Width) * Height, ShowsNothing);
    for (const TDecodedFrame& f : Frames) {
      const std::vector<std::uint32_t> before = screen;
      for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x) {
          const std::uint32_t c = f.At(x, y);
          if (c != ShowsNothing && f.Left + x < Width && f.Top + y < Height)
            screen[static_cast<std::size_t>((f.Top + y) * Width + f.Left + x)] = c;
        }
      shown.push_back({screen, f.DelayCs});
      if (f.Disposal == 2) {
        for (int y = f.Top; y < f.Top + f.Height && y < Height; ++y)
          for (int x = f.Left; x < f.Left + f.Width && x < Width; ++x)
            screen[static_cast<std::size_t>(y * Width + x)] = ShowsNothing;
      } else if (f.Disposal == 3) {
        screen = before;
      }
    }
    return shown;
  }
};

inline TDecodedGif DecodeGif(const std::string& path) {
  TDecodedGif result;
  {
    std::ifstream in(path, std::ios::binary);
    char signature[6] = {};
    in.read(signature, 6);
    result.Signature.assign(signature, static_cast<std::size_t>(in.gcount()));
  }
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return result;
  if (DGifSlurp(gif) != GIF_OK) {
    DGifCloseFile(gif, &error);
    return result;
  }
  const auto rgb = [](const GifColorType& c) {
    return std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
  };
  result.Width = gif->SWidth;
  result.Height = gif->SHeight;
  result.Background = gif->SBackGroundColor;
  result.GlobalPalette = gif->SColorMap != nullptr;
  if (gif->SColorMap)
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i)
      result.Palette.push_back(rgb(gif->SColorMap->Colors[i]));
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& app = image.ExtensionBlocks[e];
      const ExtensionBlock& sub = image.ExtensionBlocks[e + 1];
      if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
          std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && sub.ByteCount == 3 &&
          sub.Bytes[0] == 1 && sub.Bytes[1] == 0 && sub.Bytes[2] == 0)
        result.LoopsForever = true;
    }
    TDecodedFrame frame;
    frame.Left = image.ImageDesc.Left;
    frame.Top = image.ImageDesc.Top;
    frame.Width = image.ImageDesc.Width;
    frame.Height = image.ImageDesc.Height;
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
      frame.DelayCs = control.DelayTime;
      frame.Disposal = control.DisposalMode;
      frame.Transparent = control.TransparentColor;
    }
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    frame.LocalPalette = image.ImageDesc.ColorMap != nullptr;
    const std::size_t n = static_cast<std::size_t>(frame.Width) * frame.Height;
    for (std::size_t p = 0; p < n; ++p) {
      const int index = image.RasterBits[p];
      // An index beyond the colour table reads as a colour no GIF of ours holds.
      frame.Rgb.push_back(index == frame.Transparent ? ShowsNothing
                          : index < map->ColorCount  ? rgb(map->Colors[index])
                                                     : 0xBADBAD);
    }
    result.Frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  result.Ok = true;
  return result;
}

// Empty when `a` and `b` show the same picture at every hundredth of a second of their loop,
// however differently they are cut into frames; else where they first differ.
inline std::string DifferenceInTime(const std::vector<TShownPicture>& a,
                                    const std::vector<TShownPicture>& b) {
  std::size_t i = 0, j = 0;
  int endA = a.empty() ? 0 : a[0].DelayCs, endB = b.empty() ? 0 : b[0].DelayCs, now = 0;
  // Frames of no time show nothing a viewer sees.
  const auto skip = [](const std::vector<TShownPicture>& s, std::size_t& k, int& end) {
    while (k < s.size() && s[k].DelayCs == 0) {
      ++k;
      if (k < s.size()) end += s[k].DelayCs;
    }
  };
  skip(a, i, endA);
  skip(b, j, endB);
  while (i < a.size() && j < b.size()) {
    if (a[i].Rgb != b[j].Rgb) {
      std::ostringstream out;
      out << "at " << now << " cs: picture " << i << " differs from picture " << j;
      for (std::size_t p = 0; p < a[i].Rgb.size() && p < b[j].Rgb.size(); ++p)
        if (a[i].Rgb[p] != b[j].Rgb[p]) {
          out << std::hex << ", first at pixel " << std::dec << p << ": " << std::hex << a[i].Rgb[p]
              << " against " << b[j].Rgb[p];
          break;
        }
      return out.str();
    }
    now = std::min(endA, endB);
    if (endA == now && ++i < a.size()) {
      endA += a[i].DelayCs;
      skip(a, i, endA);
    }
    if (endB == now && ++j < b.size()) {
      endB += b[j].DelayCs;
      skip(b, j, endB);
    }
  }
  if (i < a.size() || j < b.size()) {
    std::ostringstream out;
    out << "one ends at " << now << " cs, the other goes on";
    return out.str();
  }
  return {};
}

}  // namespace gq
