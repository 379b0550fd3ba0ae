#include "export/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "script/FileAccess.h"
#include "script/ScriptError.h"

namespace gq {

namespace {

// The GIF's delay field is 16 bits of hundredths; a longer frame is written again for the rest.
constexpr std::int64_t MaxDelayCs = 65535;
constexpr int MaxSide = 65535;

// Milliseconds to hundredths of a second, halves to the even neighbour as everywhere else.
std::int64_t ToHundredths(std::int64_t ms) {
  const std::int64_t q = ms / 10;
  const std::int64_t r = ms % 10;
  return r > 5 || (r == 5 && q % 2 != 0) ? q + 1 : q;
}

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
  std::string message = "Cannot write \"";
  message += path;
  message += "\": ";
  message += reason;
  throw TFileError(message);
}

// giflib writes a few bytes at a time; they reach the file in large pieces.
class TBufferedSink {
 public:
  explicit TBufferedSink(const TByteSink& sink) : Sink(sink) { Buffer.reserve(Size); }
  void Write(const GifByteType* bytes, std::size_t length) {
    Buffer.append(reinterpret_cast<const char*>(bytes), length);
    if (Buffer.size() >= Size) Flush();
  }
  // The sink keeps the first write error and the save reports it once the encoding is over.
  void Flush() {
    if (!Buffer.empty()) Sink(Buffer);
    Buffer.clear();
  }

 private:
  static constexpr std::size_t Size = 256 * 1024;
  const TByteSink& Sink;
  std::string Buffer;
};

int ToSink(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<TBufferedSink*>(gif->UserData)->Write(bytes, static_cast<std::size_t>(length));
  return length;
}

class TColorMap {
 public:
  explicit TColorMap(const std::vector<TGifColor>& palette) {
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colors(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < palette.size(); ++i)
      colors[i] = {palette[i].R, palette[i].G, palette[i].B};
    Map = GifMakeMapObject(size, colors.data());
    if (!Map) throw std::bad_alloc();
  }
  ~TColorMap() { GifFreeMapObject(Map); }
  TColorMap(const TColorMap&) = delete;
  TColorMap& operator=(const TColorMap&) = delete;
  ColorMapObject* Get() const { return Map; }

 private:
  ColorMapObject* Map;
};

class TGifStream {
 public:
  TGifStream(const std::string& path, const TGifOptions& options, const TByteSink& sink)
      : Path(path), Options(options), Out(sink) {
    int error = 0;
    Gif = EGifOpen(&Out, ToSink, &error);
    if (!Gif) Fail(Path, GifErrorString(error));
    EGifSetGifVersion(Gif, true);
    std::optional<TColorMap> global;
    if (!Options.GlobalPalette.empty()) global.emplace(Options.GlobalPalette);
    Check(EGifPutScreenDesc(Gif, Options.Width, Options.Height, 8, 0,
                            global ? global->Get() : nullptr));
    // NETSCAPE2.0 with a loop count of 0: play forever.
    static constexpr GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                                  'P', 'E', '2', '.', '0'};
    static constexpr GifByteType loop[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(Gif, sizeof application, application));
    Check(EGifPutExtensionBlock(Gif, sizeof loop, loop));
    Check(EGifPutExtensionTrailer(Gif));
  }

  ~TGifStream() {
    if (Gif) EGifCloseFile(Gif, nullptr);
  }
  TGifStream(const TGifStream&) = delete;
  TGifStream& operator=(const TGifStream&) = delete;

  void Add(const TGifImage& image, std::int64_t delayMs) {
    Validate(image);
    if (delayMs <= 0) return;
    if (Pending && *Pending == image) {
      ElapsedMs += delayMs;
      return;
    }
    Flush();
    if (Pending)
      *Pending = image;  // reuses the buffer
    else
      Pending = image;
    PendingStartMs = ElapsedMs;
    ElapsedMs += delayMs;
  }

  void Finish() {
    Flush();
    Pending.reset();
    if (Written == 0) Fail(Path, "there is no frame to show");
    int error = 0;
    GifFileType* gif = Gif;
    Gif = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK) Fail(Path, GifErrorString(error));
    Out.Flush();
  }

 private:
  void Check(int result) {
    if (result != GIF_OK) Fail(Path, GifErrorString(Gif->Error));
  }

  void Validate(const TGifImage& image) const {
    if (image.Width != Options.Width || image.Height != Options.Height ||
        image.Pixels.size() !=
            static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
      throw std::invalid_argument("GIF frame of the wrong size");
    const std::size_t colors =
        image.Palette.empty() ? Options.GlobalPalette.size() : image.Palette.size();
    if (colors == 0 || colors > 256) throw std::invalid_argument("GIF frame without a palette");
    if (!image.Pixels.empty() &&
        *std::max_element(image.Pixels.begin(), image.Pixels.end()) >= colors)
      throw std::invalid_argument("GIF frame pixel outside its palette");
  }

  // Writes the frame waiting, for the time from its start to its end on the rounded timeline.
  void Flush() {
    if (!Pending) return;
    std::int64_t cs = ToHundredths(ElapsedMs) - ToHundredths(PendingStartMs);
    std::optional<TColorMap> local;
    if (!Pending->Palette.empty() && Pending->Palette != Options.GlobalPalette)
      local.emplace(Pending->Palette);
    while (cs > 0) {
      const std::int64_t part = std::min(cs, MaxDelayCs);
      cs -= part;
      GraphicsControlBlock control{};
      control.DisposalMode = DISPOSE_DO_NOT;
      control.UserInputFlag = false;
      control.DelayTime = static_cast<int>(part);
      control.TransparentColor = NO_TRANSPARENT_COLOR;
      GifByteType extension[4];
      EGifGCBToExtension(&control, extension);
      Check(EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
      Check(EGifPutImageDesc(Gif, 0, 0, Options.Width, Options.Height, false,
                             local ? local->Get() : nullptr));
      // giflib masks the indexes in place; they are already in range, so the pixels stay as given.
      Check(EGifPutLine(Gif, Pending->Pixels.data(), static_cast<int>(Pending->Pixels.size())));
      ++Written;
    }
  }

  const std::string& Path;
  const TGifOptions& Options;
  TBufferedSink Out;
  GifFileType* Gif = nullptr;
  std::optional<TGifImage> Pending;
  std::int64_t PendingStartMs = 0;
  std::int64_t ElapsedMs = 0;
  int Written = 0;
};

}  // namespace

void WriteGif(const std::string& path, const TGifOptions& options,
              const std::function<void(const TGifFrameSink&)>& produce) {
  if (options.Width < 1 || options.Height < 1 || options.Width > MaxSide ||
      options.Height > MaxSide)
    throw std::invalid_argument("GIF size out of range");
  if (options.GlobalPalette.size() > 256) throw std::invalid_argument("GIF palette too large");
  ReplaceFile(path, [&](const TByteSink& sink) {
    TGifStream stream(path, options, sink);
    produce(
        [&stream](const TGifImage& image, std::int64_t delayMs) { stream.Add(image, delayMs); });
    stream.Finish();
  });
}

}  // namespace gq
