#pragma once

// A reader of written GIFs for the tests, on giflib's decoder: what a browser would show.

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace gq {

struct TDecodedFrame {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int DelayCs = -1;
  bool LocalPalette = false;
  std::vector<std::uint32_t> Rgb;  // 0xRRGGBB, row by row

  std::uint32_t At(int x, int y) const { return Rgb[static_cast<std::size_t>(y * Width + x)]; }
};

struct TDecodedGif {
  bool Ok = false;
  std::string Signature;  // "GIF89a"
  int Width = 0, Height = 0;
  bool GlobalPalette = false;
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
  result.Width = gif->SWidth;
  result.Height = gif->SHeight;
  result.GlobalPalette = gif->SColorMap != nullptr;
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
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) frame.DelayCs = control.DelayTime;
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    frame.LocalPalette = image.ImageDesc.ColorMap != nullptr;
    const std::size_t n = static_cast<std::size_t>(frame.Width) * frame.Height;
    for (std::size_t p = 0; p < n; ++p) {
      const GifColorType c = map->Colors[image.RasterBits[p]];
      frame.Rgb.push_back(std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue);
    }
    result.Frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  result.Ok = true;
  return result;
}

}  // namespace gq
