#include "export/GifLzw.h"

#include <stdexcept>

namespace gq {

namespace {

constexpr int MaxCodeBits = 12;
// The last code a dictionary takes; reaching it, the eager encoder starts a new dictionary and
// the keeping one stops adding strings, as decoders expect either way.
constexpr std::uint32_t LastCode = (1u << MaxCodeBits) - 1;
// How many times the search for the longest string may take both ways at a flexible pixel.
constexpr int SearchBranches = 12;

class TBitWriter {
 public:
  explicit TBitWriter(std::string& bytes) : Bytes(bytes) { Bytes.clear(); }
  void Put(std::uint32_t code, int bits) {
    Pending |= code << Count;
    Count += bits;
    while (Count >= 8) {
      Bytes.push_back(static_cast<char>(Pending & 0xFF));
      Pending >>= 8;
      Count -= 8;
    }
  }
  void Finish() {
    if (Count > 0) Bytes.push_back(static_cast<char>(Pending & 0xFF));
    Pending = 0;
    Count = 0;
  }

 private:
  std::string& Bytes;
  std::uint32_t Pending = 0;
  int Count = 0;
};

}  // namespace

TLzwEncoder::TLzwEncoder() : FChildren(std::size_t{1} << (MaxCodeBits + 8), 0) {
  FDefined.reserve(LastCode + 1);
}

void TLzwEncoder::Clear() {
  for (const std::uint32_t slot : FDefined) FChildren[slot] = 0;
  FDefined.clear();
}

void TLzwEncoder::Search(const TLzwPixels& pixels, std::uint16_t code, std::size_t pos,
                         std::size_t length, TMatch& best, int& budget) const {
  const std::size_t n = pixels.Values.size();
  const bool anyFlexible = !pixels.Flexible.empty();
  for (;;) {
    if (length > best.Length) best = {code, length};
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
                                              std::uint8_t first) {
  TMatch best{first, 1};
  int budget = SearchBranches;
  Search(pixels, first, pos + 1, 1, best, budget);
  return best;
}

std::uint8_t TLzwEncoder::BestFirst(const TLzwPixels& pixels, std::size_t pos) {
  const std::uint8_t value = pixels.Values[pos];
  if (pixels.Flexible.empty() || !pixels.Flexible[pos] || pixels.Alt == value) return value;
  const TMatch alt = LongestMatch(pixels, pos, pixels.Alt);
  const TMatch own = LongestMatch(pixels, pos, value);
  if (own.Length == alt.Length) return pixels.PreferAlt ? pixels.Alt : value;
  return own.Length > alt.Length ? value : pixels.Alt;
}

bool TLzwEncoder::Encode(const TLzwPixels& pixels, TLzwFull full, std::string& out) {
  const int minCodeSize = pixels.MinCodeSize;
  if (minCodeSize < 2 || minCodeSize > 8) throw std::invalid_argument("LZW code size");
  if (pixels.Values.empty()) throw std::invalid_argument("LZW image without pixels");
  const std::uint32_t clearCode = 1u << minCodeSize;
  const std::uint32_t endCode = clearCode + 1;

  thread_local std::string codes;
  TBitWriter writer(codes);
  int width = minCodeSize + 1;
  std::uint32_t last = endCode;  // the last code given to a string
  std::uint32_t overflow = 1u << width;
  bool keeping = false;
  bool filled = false;
  Clear();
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
    width = minCodeSize + 1;
    last = endCode;
    overflow = 1u << width;
    return false;
  };

  const std::size_t n = pixels.Values.size();
  std::size_t pos = 0;
  TMatch match = LongestMatch(pixels, 0, BestFirst(pixels, 0));
  for (;;) {
    pos += match.Length;
    writer.Put(match.Code, width);
    if (pos == n) {
      nextCode();
      break;
    }
    const std::uint8_t first = BestFirst(pixels, pos);
    if (nextCode()) {
      const std::uint32_t slot = std::uint32_t{match.Code} << 8 | first;
      FChildren[slot] = static_cast<std::uint16_t>(last);
      FDefined.push_back(slot);
    }
    match = LongestMatch(pixels, pos, first);
  }
  writer.Put(endCode, width);
  writer.Finish();

  out.push_back(static_cast<char>(minCodeSize));
  for (std::size_t i = 0; i < codes.size(); i += 255) {
    const std::size_t size = std::min<std::size_t>(255, codes.size() - i);
    out.push_back(static_cast<char>(size));
    out.append(codes, i, size);
  }
  out.push_back('\0');
  return filled;
}

}  // namespace gq
