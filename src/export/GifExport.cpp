/*
 * Turns a list of named, timed frames into an animated GIF, or into just its size or first
 * picture. All three entry points build the same helper from the frames, font and options, so they
 * agree on width, background and which frames count as shown. The export draws names at scale 1
 * and streams them through a callback that the encoder runs twice. Stopping midway travels as a
 * private exception through the encoder and comes back as false.
 */
#include "export/GifExport.h"

#include <algorithm>

#include "export/GifEncoder.h"
#include "render/NameFont.h"
#include "render/PreviewImage.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

// Thrown through the encoder, which then leaves no file, when the progress asks to stop.
struct TExportStopped {};

// The frames as the GIF draws them: their times, the font and the renderer that the options call
// for.
class TGifFrames {
 public:
  TGifFrames(std::span<const TCfg> frames, const QFont& font, const TGifExportOptions& options)
      : Frames(frames), Options(options), Font(font) {
    if (options.Background == TGifBackground::Transparent)
      Font.setStyleStrategy(QFont::NoAntialias);
  }

  // The override applies to the last frame of the list even when its own delay is 0, so it can
  // bring that frame into the GIF, or drop it when the override is 0.
  std::int64_t DelayOf(std::size_t i) const {
    return Options.LastDelay && i + 1 == Frames.size() ? *Options.LastDelay : Frames[i].Delay;
  }

  // The strip's width before scaling, at most MaxGifWidth.
  int Width() const {
    int width = PreviewWidth;
    if (Options.Width.Kind == TGifWidthKind::Pixels) {
      width = Options.Width.Pixels;
    } else if (Options.Width.Kind == TGifWidthKind::Fit) {
      const TGlyphWidths& widths = TGlyphWidths::For(Font);
      // Frames that never show don't widen the strip; with none shown the width stays 1.
      width = 1;
      for (std::size_t i = 0; i < Frames.size(); ++i)
        if (DelayOf(i) > 0) width = std::max(width, PreviewNameWidth(widths, Frames[i].Name));
    }
    return std::clamp(width, 1, MaxGifWidth);
  }

  TColor Back() const {
    return Options.Background == TGifBackground::Dark ? ScoreboardColor : BackColor;
  }

  TPreviewRenderer Renderer(int scale) const {
    return TPreviewRenderer(Font, scale, Width(), Back());
  }

  // The frames and options are borrowed and must outlive this object; the font is a copy because
  // the constructor may change it.
  std::span<const TCfg> Frames;
  const TGifExportOptions& Options;
  QFont Font;
};

}  // namespace

QSize GifSize(std::span<const TCfg> frames, const QFont& font, const TGifExportOptions& options) {
  const TGifFrames gif(frames, font, options);
  return {gif.Width() * options.Scale, PreviewHeight * options.Scale};
}

QImage GifFirstFrame(std::span<const TCfg> frames, const QFont& font,
                     const TGifExportOptions& options) {
  const TGifFrames gif(frames, font, options);
  std::size_t first = 0;
  while (first < frames.size() && gif.DelayOf(first) <= 0) ++first;
  if (first == frames.size()) return {};
  TPreviewRenderer renderer = gif.Renderer(options.Scale);
  const std::vector<std::uint8_t>& pixels = renderer.Render(frames[first].Name);
  QImage image(renderer.Width(), renderer.Height(), QImage::Format_Indexed8);
  QList<QRgb> table;
  for (const QRgb rgb : PreviewPalette(gif.Back())) table.push_back(rgb);
  if (options.Background == TGifBackground::Transparent) table[0] = qRgba(0, 0, 0, 0);
  image.setColorTable(table);
  // Copied row by row because QImage pads each scan line to a multiple of four bytes: a row 350
  // pixels wide takes 352.
  for (int y = 0; y < image.height(); ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width(), image.width(),
                image.scanLine(y));
  return image;
}

bool ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font,
               const TGifExportOptions& options, const std::string& scriptPath) {
  if (!scriptPath.empty() && SameFile(path, scriptPath))
    throw TFileError(FileErrorMessage("write", path, "it is the script being exported"));
  const TGifFrames source(frames, font, options);
  // Drawn at the strip's size; the encoder makes each pixel a square of the scale.
  TPreviewRenderer renderer = source.Renderer(1);
  TGifOptions gif;
  gif.Width = renderer.Width();
  gif.Height = renderer.Height();
  gif.Scale = options.Scale;
  for (const QRgb rgb : PreviewPalette(source.Back()))
    gif.Palette.push_back({static_cast<std::uint8_t>(qRed(rgb)),
                           static_cast<std::uint8_t>(qGreen(rgb)),
                           static_cast<std::uint8_t>(qBlue(rgb))});
  // The background's index, 0, shows nothing.
  if (options.Background == TGifBackground::Transparent) gif.Transparent = 0;
  // Counts frames by the same test the drawing loop uses, so progress ends exactly at its total:
  // delays 50, 0, 80 give 2 shown and steps 1 to 4 of 4.
  std::int64_t shown = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) shown += source.DelayOf(i) > 0;
  // Kept outside the callback so that the count carries on through the second pass.
  std::int64_t drawn = 0;
  try {
    WriteGif(path, gif, [&](const TGifFrameSink& sink) {
      TGifImage image{gif.Width, gif.Height, {}};
      for (std::size_t i = 0; i < frames.size(); ++i) {
        // A frame left out of the GIF needs no drawing.
        const std::int64_t delay = source.DelayOf(i);
        if (delay <= 0) continue;
        image.Pixels = renderer.Render(frames[i].Name);
        sink(image, delay);
        if (options.Progress && !options.Progress(++drawn, 2 * shown)) throw TExportStopped();
      }
    });
  } catch (const TExportStopped&) {
    return false;
  }
  return true;
}

}  // namespace gq
