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

}  // namespace

bool ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font,
               const TGifExportOptions& options, const std::string& scriptPath) {
  if (!scriptPath.empty() && SameFile(path, scriptPath))
    throw TFileError(FileErrorMessage("write", path, "it is the script being exported"));
  const auto delayOf = [&](std::size_t i) -> std::int64_t {
    return options.LastDelay && i + 1 == frames.size() ? *options.LastDelay : frames[i].Delay;
  };
  int width = PreviewWidth;
  if (options.Width.Kind == TGifWidthKind::Pixels) {
    width = options.Width.Pixels;
  } else if (options.Width.Kind == TGifWidthKind::Fit) {
    const TGlyphWidths& widths = TGlyphWidths::For(font);
    width = 1;
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (delayOf(i) > 0) width = std::max(width, PreviewNameWidth(widths, frames[i].Name));
  }
  // A GIF is at most 65535 pixels wide.
  TPreviewRenderer renderer(font, options.Scale, std::clamp(width, 1, MaxGifWidth));
  TGifOptions gif;
  gif.Width = renderer.Width();
  gif.Height = renderer.Height();
  for (const QRgb rgb : PreviewPalette())
    gif.GlobalPalette.push_back({static_cast<std::uint8_t>(qRed(rgb)),
                                 static_cast<std::uint8_t>(qGreen(rgb)),
                                 static_cast<std::uint8_t>(qBlue(rgb))});
  std::int64_t shown = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) shown += delayOf(i) > 0;
  try {
    WriteGif(path, gif, [&](const TGifFrameSink& sink) {
      TGifImage image{gif.Width, gif.Height, {}, {}};
      std::int64_t drawn = 0;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        // A frame left out of the GIF needs no drawing.
        const std::int64_t delay = delayOf(i);
        if (delay <= 0) continue;
        image.Pixels = renderer.Render(frames[i].Name);
        sink(image, delay);
        if (options.Progress && !options.Progress(++drawn, shown)) throw TExportStopped();
      }
    });
  } catch (const TExportStopped&) {
    return false;
  }
  return true;
}

}  // namespace gq
