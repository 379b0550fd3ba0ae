#include "export/GifLzw.h"

#include <span>
#include <stdexcept>

namespace gq {

namespace {

constexpr int MaxCodeBits = 12;
// The last code a dictionary takes; reaching it, the eager encoder starts a new dictionary and
// the keeping one stops adding strings, as decoders expect either way.
constexpr std::uint32_t LastCode = (1u << MaxCodeBits) - 1;
// How many times the search for the longest string may take both ways at a flexible pixel.
constexpr int SearchBranches = 12;

// Codes packed low bit first, as a GIF holds them, into a buffer sized for the worst case.
class TBitWriter {
 public:
  TBitWriter(std::vector<std::uint8_t>& buffer, std::size_t pixels) : Buffer(buffer) {
    // At most one code a pixel, and a clear code for every 4,093 codes, each of 12 bits at most.
    const std::size_t most = (pixels + pixels / 4000 + 8) * 12 / 8 + 16;
    if (Buffer.size() < most) Buffer.resize(most);
    Out = Buffer.data();
  }
  void Put(std::uint32_t code, int bits) {
    Pending |= std::uint64_t{code} << Count;
    Count += bits;
    if (Count >= 32) {
      for (int i = 0; i < 4; ++i) *Out++ = static_cast<std::uint8_t>(Pending >> (8 * i));
      Pending >>= 32;
      Count -= 32;
    }
  }
  // The bytes written.
  std::span<const std::uint8_t> Finish() {
    for (; Count > 0; Count -= 8, Pending >>= 8) *Out++ = static_cast<std::uint8_t>(Pending);
    return {Buffer.data(), static_cast<std::size_t>(Out - Buffer.data())};
  }

 private:
  std::vector<std::uint8_t>& Buffer;
  std::uint8_t* Out;
  std::uint64_t Pending = 0;
  int Count = 0;
};

// The codes as a GIF holds them: the code size, then sub-blocks of at most 255 bytes and the
// empty one that ends them.
bool Finish(TBitWriter& writer, int minCodeSize, bool filled, std::string& out) {
  const std::span<const std::uint8_t> codes = writer.Finish();
  out.push_back(static_cast<char>(minCodeSize));
  for (std::size_t i = 0; i < codes.size(); i += 255) {
    const std::size_t size = std::min<std::size_t>(255, codes.size() - i);
    out.push_back(static_cast<char>(size));
    out.append(reinterpret_cast<const char*>(codes.data() + i), size);
  }
  out.push_back('\0');
  return filled;
}

}  // namespace

TLzwEncoder::TLzwEncoder()
    : FChild((LastCode + 1) << 8, 0),
      FSame(LastCode + 1, 0),
      FLast(LastCode + 1, 0),
      FLength(LastCode + 1, 1) {
  FDefined.reserve(LastCode + 1);
}

void TLzwEncoder::Clear() {
  for (const std::uint32_t slot : FDefined) FChild[slot] = 0;
  FDefined.clear();
  // The single values; a longer string's entries are set as it is added.
  std::fill_n(FSame.begin(), 256, std::uint16_t{0});
  for (int v = 0; v < 256; ++v) FLast[v] = static_cast<std::uint8_t>(v);
}

void TLzwEncoder::Define(std::uint16_t code, std::uint8_t value, std::uint16_t child) {
  if (value == FLast[code]) {
    FSame[code] = child;
  } else {
    const std::uint32_t slot = static_cast<std::uint32_t>(value) << 12 | code;
    FChild[slot] = child;
    FDefined.push_back(slot);
  }
  FSame[child] = 0;
  FLast[child] = value;
  FLength[child] = static_cast<std::uint16_t>(std::min<std::size_t>(FLength[code] + 1u, 0xFFFF));
}

void TLzwEncoder::Search(const TLzwPixels& pixels, std::uint16_t code, std::size_t pos,
                         std::size_t length, TMatch& best, int& budget) const {
  const std::size_t n = pixels.Values.size();
  const bool anyFlexible = !pixels.Flexible.empty();
  for (;;) {
    if (length > best.Length) {
      best.Code = code;
      best.Length = length;
    }
    if (pos == n) return;
    const std::uint8_t value = pixels.Values[pos];
    std::uint16_t next = ChildOf(code, value);
    if (anyFlexible && pixels.Flexible[pos] && pixels.Alt != value) {
      const std::uint16_t alt = ChildOf(code, pixels.Alt);
      if (next && alt) {
        // Both ways go on: the preferred one is tried first, so that a tie keeps it.
        const std::uint16_t preferred = pixels.PreferAlt ? alt : next;
        const std::uint16_t other = pixels.PreferAlt ? next : alt;
        if (budget > 0) {
          --budget;
          Search(pixels, preferred, pos + 1, length + 1, best, budget);
          next = other;
        } else {
          next = preferred;
        }
      } else if (!next) {
        next = alt;
      }
    }
    if (!next) return;
    code = next;
    ++pos;
    ++length;
  }
}

TLzwEncoder::TMatch TLzwEncoder::LongestMatch(const TLzwPixels& pixels, std::size_t pos,
                                              std::uint8_t first) const {
  TMatch best{first, 1, first};
  int budget = SearchBranches;
  Search(pixels, first, pos + 1, 1, best, budget);
  return best;
}

TLzwEncoder::TMatch TLzwEncoder::Find(const TLzwPixels& pixels, std::size_t pos) const {
  const std::uint8_t value = pixels.Values[pos];
  if (pixels.Flexible.empty() || !pixels.Flexible[pos] || pixels.Alt == value)
    return LongestMatch(pixels, pos, value);
  const TMatch alt = LongestMatch(pixels, pos, pixels.Alt);
  const TMatch own = LongestMatch(pixels, pos, value);
  if (own.Length == alt.Length) return pixels.PreferAlt ? alt : own;
  return own.Length > alt.Length ? own : alt;
}

bool TLzwEncoder::Encode(const TLzwPixels& pixels, TLzwFull full, std::string& out) {
  const int minCodeSize = pixels.MinCodeSize;
  if (minCodeSize < 2 || minCodeSize > 8) throw std::invalid_argument("LZW code size");
  if (pixels.Values.empty()) throw std::invalid_argument("LZW image without pixels");
  const std::uint32_t clearCode = 1u << minCodeSize;
  const std::uint32_t endCode = clearCode + 1;

  TBitWriter writer(FCodes, pixels.Values.size());
  int width = minCodeSize + 1;
  std::uint32_t last = endCode;  // the last code given to a string
  std::uint32_t overflow = 1u << width;
  bool keeping = false;
  bool filled = false;
  bool cleared = false;
  Clear();
  // Codes below the clear code are the single values, whatever they were in an image before.
  std::fill_n(FLength.begin(), clearCode, std::uint16_t{1});
  writer.Put(clearCode, width);

  // As a decoder does on reading each code after the first: one more string, whose code may
  // need a wider field.
  const auto nextCode = [&]() -> bool {
    if (keeping) return false;
    ++last;
    if (last == overflow && width < MaxCodeBits) {
      ++width;
      overflow <<= 1;
    }
    if (last < LastCode) return true;
    filled = true;
    if (full == TLzwFull::Keep) {
      keeping = true;
      return false;
    }
    writer.Put(clearCode, width);
    Clear();
    cleared = true;
    width = minCodeSize + 1;
    last = endCode;
    overflow = 1u << width;
    return false;
  };

  const std::size_t n = pixels.Values.size();
  if (pixels.Flexible.empty()) {
    // Every pixel one value: the plain greedy walk, one look-up a pixel.
    const std::uint8_t* values = pixels.Values.data();
    std::uint16_t* child = FChild.data();
    std::uint16_t* same = FSame.data();
    std::uint8_t* lastValue = FLast.data();
    std::uint32_t code = values[0];
    for (std::size_t i = 1; i < n; ++i) {
      const std::uint32_t value = values[i];
      // The string of `code` ends with the pixel before.
      const bool run = value == values[i - 1];
      std::uint16_t* const at = run ? same + code : child + (value << 12 | code);
      if (const std::uint32_t next = *at) {
        code = next;
        continue;
      }
      writer.Put(code, width);
      // No string is added just after the dictionary was cleared.
      if (nextCode()) {
        *at = static_cast<std::uint16_t>(last);
        if (!run) FDefined.push_back(static_cast<std::uint32_t>(at - child));
        same[last] = 0;
        lastValue[last] = static_cast<std::uint8_t>(value);
      }
      code = value;
    }
    writer.Put(code, width);
    nextCode();
    writer.Put(endCode, width);
    return Finish(writer, minCodeSize, filled, out);
  }
  std::size_t pos = 0;
  TMatch match = Find(pixels, 0);
  for (;;) {
    pos += match.Length;
    writer.Put(match.Code, width);
    if (pos == n) {
      nextCode();
      break;
    }
    TMatch next = Find(pixels, pos);
    cleared = false;
    if (nextCode()) {
      Define(match.Code, next.First, static_cast<std::uint16_t>(last));
      // The string just added may lengthen the next one only if that one got as far as it.
      if (next.Length >= FLength[match.Code]) next = LongestMatch(pixels, pos, next.First);
    } else if (cleared) {
      next = {next.First, 1, next.First};
    }
    match = next;
  }
  writer.Put(endCode, width);
  return Finish(writer, minCodeSize, filled, out);
}

}  // namespace gq
