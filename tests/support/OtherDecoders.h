#pragma once

// The pictures that decoders other than giflib show of written GIFs, for the tests: Pillow
// (tests/support/pillow_frames.py on Debian's python3, package python3-pil) and ImageMagick.
// Unlike a browser, which starts from a screen that shows nothing and clears to nothing, these
// start from the screen's background colour and take a frame away to it, unless the frame names
// an index that shows nothing; sharing sites convert GIFs with tools like them.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/GifDecode.h"

extern char** environ;

namespace gq {

// Runs `args` (the program looked for on the PATH), its standard output to `out` (nothing when
// empty); true when it exits with 0.
inline bool RunTool(std::vector<std::string> args, const std::string& out = {}) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.empty() ? "/dev/null" : out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    ::waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status == 0;
}

// A pixel of RGBA as a picture holds it: nothing where it is wholly transparent, a colour no GIF
// of ours holds where it is partly.
inline std::uint32_t FromRgba(const unsigned char* p) {
  if (p[3] == 0) return ShowsNothing;
  if (p[3] != 255) return 0xBADBAD;
  return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

inline std::vector<std::uint32_t> FromRgba(const std::string& bytes, std::size_t at,
                                           std::size_t pixels) {
  std::vector<std::uint32_t> rgb(pixels);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  for (std::size_t i = 0; i < pixels; ++i) rgb[i] = FromRgba(p + 4 * i);
  return rgb;
}

struct TDecoderPictures {
  std::string Error;  // empty when the decoder read every GIF
  std::vector<std::vector<TShownPicture>> Gifs;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The pictures Pillow shows of each of `gifs`, read in one run; `scratch` is a file it may use.
inline TDecoderPictures PillowPictures(const std::vector<std::string>& gifs,
                                       const std::string& scratch) {
  TDecoderPictures result;
  std::vector<std::string> args = {"/usr/bin/python3", GQ_PILLOW_FRAMES, scratch};
  args.insert(args.end(), gifs.begin(), gifs.end());
  if (!RunTool(args)) {
    result.Error = "Pillow could not read the GIFs (Debian packages python3 and python3-pil)";
    return result;
  }
  const std::string bytes = ReadAll(scratch);
  std::size_t at = 0;
  const auto word = [&]() {
    std::uint32_t v = 0;
    if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);  // little-endian hosts
    at += 4;
    return v;
  };
  for (std::size_t g = 0; g < gifs.size(); ++g) {
    const std::size_t width = word(), height = word(), count = word();
    std::vector<TShownPicture> pictures;
    for (std::size_t f = 0; f < count && at <= bytes.size(); ++f) {
      const int delayCs = static_cast<int>(word() / 10);
      if (at + width * height * 4 > bytes.size()) break;
      pictures.push_back({FromRgba(bytes, at, width * height), delayCs});
      at += width * height * 4;
    }
    if (pictures.size() != count) {
      result.Error = "Pillow's frames of " + gifs[g] + " are cut short";
      return result;
    }
    result.Gifs.push_back(std::move(pictures));
  }
  return result;
}

// The pictures ImageMagick shows of `gif` (convert -coalesce, as it turns a GIF into other
// formats), with the delays identify reads; `scratch` is a file it may use.
inline TDecoderPictures MagickPictures(const std::string& gif, const std::string& scratch) {
  TDecoderPictures result;
  if (!RunTool({"identify", "-format", "%W %H %T\n", gif}, scratch)) {
    result.Error = "ImageMagick could not read " + gif + " (Debian package imagemagick)";
    return result;
  }
  std::istringstream lines(ReadAll(scratch));
  std::vector<int> delays;
  std::size_t width = 0, height = 0;
  for (int delay; lines >> width >> height >> delay;) delays.push_back(delay);
  if (!RunTool({"convert", gif, "-coalesce", "rgba:" + scratch})) {
    result.Error = "ImageMagick could not draw " + gif;
    return result;
  }
  const std::string bytes = ReadAll(scratch);
  const std::size_t size = width * height * 4;
  if (delays.empty() || bytes.size() != size * delays.size()) {
    result.Error = "ImageMagick's frames of " + gif + " are not " + std::to_string(delays.size()) +
                   " pictures of " + std::to_string(width) + " x " + std::to_string(height);
    return result;
  }
  std::vector<TShownPicture> pictures;
  for (std::size_t f = 0; f < delays.size(); ++f)
    pictures.push_back({FromRgba(bytes, f * size, width * height), delays[f]});
  result.Gifs.push_back(std::move(pictures));
  return result;
}

}  // namespace gq
