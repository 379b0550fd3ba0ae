#include "export/GifExport.h"

#include "export/GifEncoder.h"
#include "render/PreviewImage.h"
#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

void ExportGif(const std::string& path, std::span<const TCfg> frames, const QFont& font, int scale,
               const std::string& scriptPath) {
  if (!scriptPath.empty() && SameFile(path, scriptPath))
    throw TFileError(FileErrorMessage("write", path, "it is the script being exported"));
  TPreviewRenderer renderer(font, scale);
  TGifOptions options;
  options.Width = renderer.Width();
  options.Height = renderer.Height();
  for (const QRgb rgb : PreviewPalette())
    options.GlobalPalette.push_back({static_cast<std::uint8_t>(qRed(rgb)),
                                     static_cast<std::uint8_t>(qGreen(rgb)),
                                     static_cast<std::uint8_t>(qBlue(rgb))});
  WriteGif(path, options, [&](const TGifFrameSink& sink) {
    TGifImage image{options.Width, options.Height, {}, {}};
    for (const TCfg& frame : frames) {
      // A frame left out of the GIF needs no drawing.
      if (frame.Delay <= 0) continue;
      image.Pixels = renderer.Render(frame.Name);
      sink(image, frame.Delay);
    }
  });
}

}  // namespace gq
