#include "export/GifExport.h"

#include "export/GifEncoder.h"
#include "render/PreviewImage.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

void ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font,
               const TGifExportOptions& options, const std::string& scriptPath) {
  if (!scriptPath.empty() && SameFile(path, scriptPath))
    throw TFileError(FileErrorMessage("write", path, "it is the script being exported"));
  const auto delayOf = [&](std::size_t i) -> std::int64_t {
    return options.LastDelay && i + 1 == frames.size() ? *options.LastDelay : frames[i].Delay;
  };
  TPreviewRenderer renderer(font, options.Scale);
  TGifOptions gif;
  gif.Width = renderer.Width();
  gif.Height = renderer.Height();
  for (const QRgb rgb : PreviewPalette())
    gif.GlobalPalette.push_back({static_cast<std::uint8_t>(qRed(rgb)),
                                 static_cast<std::uint8_t>(qGreen(rgb)),
                                 static_cast<std::uint8_t>(qBlue(rgb))});
  WriteGif(path, gif, [&](const TGifFrameSink& sink) {
    TGifImage image{gif.Width, gif.Height, {}, {}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // A frame left out of the GIF needs no drawing.
      const std::int64_t delay = delayOf(i);
      if (delay <= 0) continue;
      image.Pixels = renderer.Render(frames[i].Name);
      sink(image, delay);
    }
  });
}

}  // namespace gq
