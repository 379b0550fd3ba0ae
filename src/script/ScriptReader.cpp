#include "script/ScriptReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#include "model/Constants.h"
#include "model/Names.h"
#include "script/FileAccess.h"
#include "script/ScriptName.h"
#include "script/TokenReader.h"

namespace gq {

std::string NormalizeName(std::string_view text) {
  bool plain = true;
  for (const char c : text) {
    if (c == '^' || IsMark(static_cast<unsigned char>(c))) {
      plain = false;
      break;
    }
  }
  if (plain) return std::string(text);

  // The caret codes read (current/written as StrToCol keeps them) feed the colour marks that
  // ColToStr would see (shown/written as it keeps them), without the text between. Each input
  // byte gives at most a code and itself, so the buffer is written without checks.
  std::string out(2 * text.size() + 2, '\0');
  char* o = out.data();
  int current = DefaultColor, written = DefaultColor;
  int shown = DefaultColor, shownWritten = DefaultColor;
  const auto put = [&](unsigned char b) {
    if (IsMark(b)) {
      shown = b;
      return;
    }
    if (shown != shownWritten) {
      *o++ = '^';
      *o++ = static_cast<char>('0' + shown);
      shownWritten = shown;
    }
    *o++ = static_cast<char>(b);
  };
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '^' && i + 1 < n && IsDigit(static_cast<unsigned char>(text[i + 1]))) {
      current = text[i + 1] - '0';
      i += 2;
      continue;
    }
    if (current != written) {
      put(static_cast<unsigned char>(current));
      written = current;
    }
    put(b);
    ++i;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

namespace {

enum class TCommand { Set, Wait, Name, ComMaxFps, Unknown };

bool EqualsUpper(std::string_view token, std::string_view upper) {
  if (token.size() != upper.size()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

TCommand Classify(std::string_view token) {
  if (EqualsUpper(token, "NAME")) return TCommand::Name;
  if (EqualsUpper(token, "WAIT")) return TCommand::Wait;
  if (EqualsUpper(token, "SET") || EqualsUpper(token, "SETA")) return TCommand::Set;
  if (EqualsUpper(token, "COM_MAXFPS")) return TCommand::ComMaxFps;
  return TCommand::Unknown;
}

// An optional sign and decimal digits within the 32-bit range; nothing else.
std::optional<std::int32_t> WholeNumber(std::string_view token) {
  if (!token.empty() && token.front() == '+') {
    token.remove_prefix(1);
    if (!token.empty() && token.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, error] = std::from_chars(token.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::int32_t Saturate(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The reading loop of Load. Returns false when the user gave up at an unknown command.
bool ReadCommands(TTokenReader& reader, const TReadOptions& options, TReadResult& result) {
  TFrameList& frames = result.Frames;
  int fps = AnimFPS;
  bool pending = false;
  std::string_view token;
  for (;;) {
    if (!pending) token = reader.ReadToken();
    pending = false;
    if (token.empty()) return true;

    switch (Classify(token)) {
      case TCommand::Set:
        // The variable name that follows is read as the command.
        break;
      case TCommand::Wait: {
        token = reader.ReadToken();
        std::int32_t count = 1;
        if (const auto n = WholeNumber(token)) {
          count = *n;
        } else {
          pending = true;
        }
        if (!frames.Empty()) {
          // |count| / fps * 500 stays far inside 64 bits, so only the sum needs saturating.
          const double ms = std::nearbyint(static_cast<double>(count) / fps * 500.0);
          const std::int64_t add =
              std::max<std::int64_t>(static_cast<std::int64_t>(ms), options.MinDelay);
          TCfg& last = frames[frames.CfgCount() - 1];
          last.Delay = Saturate(last.Delay + add);
        }
        break;
      }
      case TCommand::Name: {
        token = reader.ReadToken();
        std::string name(std::min(MaxNameBytes, 3 * token.size()), '\0');
        const TScriptName read = ScriptName(token, /*leaveOutLineBreaking=*/false, name.data());
        // A name that shows nothing is no name: its waits go to the frame before, and writing
        // it would give `name ""`, which reads as nothing.
        if (!read.Visible) break;
        name.resize(read.Size);
        if (read.Cut && options.OnNameCut) options.OnNameCut(reader.LineNumber());
        frames.Append(TCfg{0, std::move(name)});
        break;
      }
      case TCommand::ComMaxFps:
        token = reader.ReadToken();
        if (const auto n = WholeNumber(token)) fps = *n > 0 ? *n : 1;
        break;
      case TCommand::Unknown: {
        const TUnknownCommand command{std::string(token), reader.LineNumber()};
        if (!result.IgnoreUnknown) {
          result.IgnoreUnknown =
              options.AskIgnoreUnknown ? options.AskIgnoreUnknown(command) : true;
          if (!result.IgnoreUnknown) {
            frames.Clear();
            result.GaveUp = true;
            return false;
          }
        }
        if (options.OnSkipped) options.OnSkipped(command);
        reader.SkipCommand();
        break;
      }
    }
  }
}

// The end of a read that was not given up: the last frame, whose delay no wait follows in a
// written script, is shown for at least MinDelay.
void RaiseLastDelay(TReadResult& result, const TReadOptions& options) {
  if (result.Frames.Empty()) return;
  TCfg& last = result.Frames[result.Frames.CfgCount() - 1];
  if (last.Delay < options.MinDelay) last.Delay = options.MinDelay;
}

}  // namespace

TReadResult ReadScript(std::string_view bytes, const TReadOptions& options) {
  TReadResult result;
  TTokenReader reader(bytes);
  if (ReadCommands(reader, options, result)) RaiseLastDelay(result, options);
  return result;
}

TReadResult ReadScriptBeforeError(std::string_view bytes, const std::string& message,
                                  const TReadOptions& options) {
  TReadResult result;
  TTokenReader reader(bytes, /*truncated=*/true);
  try {
    // An empty pair of quotes where a command belongs ends the reading before the failure.
    if (ReadCommands(reader, options, result)) RaiseLastDelay(result, options);
  } catch (const TTokenReader::TReadStop&) {
    throw TScriptReadError(message, std::move(result.Frames));
  }
  return result;
}

TReadResult LoadScript(const std::string& path, const TReadOptions& options) {
  TFileBytes file;
  try {
    file = ReadFileBytes(path);
  } catch (const TFileError& error) {
    throw TScriptReadError(error.what(), TFrameList());
  } catch (const std::bad_alloc&) {
    throw TScriptMemoryError(FileErrorMessage("read", path, ENOMEM));
  }
  try {
    if (file.ErrorNumber == 0) return ReadScript(file.View(), options);
    return ReadScriptBeforeError(file.View(), FileErrorMessage("read", path, file.ErrorNumber),
                                 options);
  } catch (const std::bad_alloc&) {
    // The frames read so far go with the memory they held; the caller keeps what it had.
    throw TScriptMemoryError(FileErrorMessage("read", path, ENOMEM));
  }
}

}  // namespace gq
