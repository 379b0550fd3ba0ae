#pragma once

// A model of the game's console running a script, written from its rules alone, and the commands
// a script written from a frame list must make it run. Tests that write scripts check with it
// that the console would run exactly the frames' `name`, `wait` and `set com_maxfps` commands:
// no name may end its argument or its line early, and nothing else may run.
//
// Header only and free of test frameworks: the fuzz targets use it as well.

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FrameList.h"
#include "support/ReferenceReader.h"

namespace gq::console {

// The console reads a line into a buffer of this many bytes; the bytes past it run as a line of
// their own.
inline constexpr std::size_t MaxLineBytes = 1023;

// The commands the console runs from the bytes of a script, in order, without the blanks around
// them; an empty command runs nothing. A line ends at every CR and every LF, inside quotes too.
// Within a line a double quote opens or closes a quoted part (by parity, so an open one runs to
// the end of the line), and outside quotes ";" ends a command, "//" comments out the rest and
// "/*" comments out everything up to the next "*/" (or the end of the line).
inline std::vector<std::string> Commands(std::string_view script) {
  std::vector<std::string> commands;
  const auto run = [&commands](std::string_view line) {
    std::string command;
    const auto end = [&] {
      const std::size_t first = command.find_first_not_of(" \t");
      if (first != std::string::npos)
        commands.push_back(command.substr(first, command.find_last_not_of(" \t") + 1 - first));
      command.clear();
    };
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (!quoted && line.compare(i, 2, "/*") == 0) {
        const std::size_t close = line.find("*/", i + 2);
        if (close == std::string_view::npos) break;
        i = close + 1;
        continue;
      }
      if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && c == ';') {
        end();
        continue;
      } else if (!quoted && c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
        break;
      }
      command += c;
    }
    end();
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= script.size(); ++i) {
    if (i < script.size() && script[i] != '\r' && script[i] != '\n') continue;
    std::string_view line = script.substr(start, i - start);
    for (; line.size() > MaxLineBytes; line.remove_prefix(MaxLineBytes))
      run(line.substr(0, MaxLineBytes));
    run(line);
    start = i + 1;
  }
  return commands;
}

// The commands a script written from `frames` must run, from the format's rules: one frame is its
// name alone; more set the rate to 30, give each name followed by its wait (none after the last,
// none that rounds to 0) and set the rate back to `gameFps`. A name is its normal form without
// the bytes no name holds, between double quotes. Nullopt when a frame's name shows nothing:
// such a list has no script.
inline std::optional<std::vector<std::string>> ExpectedCommands(const TFrameList& frames,
                                                                int gameFps) {
  std::vector<std::string> commands;
  const int count = frames.CfgCount();
  if (count > 1) commands.push_back("set com_maxfps 30");
  for (int i = 0; i < count; ++i) {
    const std::string name = reference::RefNormalName(std::string(frames.Name(i)));
    if (name.empty()) return std::nullopt;
    commands.push_back("name \"" + name + "\"");
    // Wait units of 500 / 30 ms, evaluated as the format prescribes, rounded half to even.
    const long long waits = std::llrint(30 / 500.0 * frames.Delay(i));
    if (count > 1 && i + 1 < count && waits != 0)
      commands.push_back("wait " + std::to_string(waits));
  }
  if (count > 1) commands.push_back("set com_maxfps " + std::to_string(gameFps));
  return commands;
}

// Empty when the console runs from `script` exactly the commands of `frames`; otherwise what
// differs first.
inline std::string Mismatch(std::string_view script, const TFrameList& frames, int gameFps) {
  const auto expected = ExpectedCommands(frames, gameFps);
  if (!expected) return "a frame's name shows nothing: no script may be written";
  const std::vector<std::string> run = Commands(script);
  for (std::size_t i = 0; i < run.size() || i < expected->size(); ++i) {
    if (i < run.size() && i < expected->size() && run[i] == (*expected)[i]) continue;
    return "command " + std::to_string(i + 1) + ": the console runs " +
           (i < run.size() ? "[" + run[i] + "]" : "nothing") + ", the frames ask for " +
           (i < expected->size() ? "[" + (*expected)[i] + "]" : "nothing");
  }
  return {};
}

// The file name an `exec` command runs, as the console reads its argument (a double quote groups
// blanks, a blank ends it otherwise); nullopt for any other command.
inline std::optional<std::string> ExecName(const std::string& command) {
  if (command.size() < 5) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i)
    if ((command[i] | 0x20) != "exec"[i]) return std::nullopt;
  std::size_t i = 4;
  if (command[i] != ' ' && command[i] != '\t') return std::nullopt;
  while (i < command.size() && (command[i] == ' ' || command[i] == '\t')) ++i;
  if (i == command.size()) return std::nullopt;
  if (command[i] == '"') {
    const std::size_t close = command.find('"', i + 1);
    return command.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
  }
  return command.substr(i, command.find_first_of(" \t", i) - i);
}

// The file an `exec` opens: its path from the game's script folder, whichever slash it takes,
// with ".cfg" after a last name that has no extension.
inline std::string ExecFile(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.find('.', name.rfind('/') + 1) == std::string::npos) name += ".cfg";
  return name;
}

// The scripts of a game's script folder on disk, by their paths from there ("names/anim.cfg"),
// as RunScripts takes them.
inline std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// What the console does when the player runs the script `first` of `files` (its path from the
// game's script folder to its bytes) while `otherPending` bytes of other commands wait in its
// buffer of `buffer` bytes. Every exec opens its file from the script folder, wherever the
// script that runs it lies.
//
// A script goes into the buffer whole, with a line end the console adds, before the text that
// is pending, when all of it fits beside that text; otherwise it runs not at all. The buffer
// gives up one command at a time, which leaves it: the text up to a line end (CR or LF), or up to
// a semicolon outside double quotes and before "//". `exec NAME` puts the script NAME in.
struct TConsoleRun {
  std::vector<std::string> Commands;  // in the order run, the execs too
  std::vector<std::string> Scripts;   // the scripts put into the buffer, in order
  std::string Failure;                // why the run stopped early, or empty
};

inline TConsoleRun RunScripts(const std::map<std::string, std::string>& files,
                              const std::string& first, std::size_t buffer,
                              std::size_t otherPending) {
  TConsoleRun run;
  std::string text;  // the scripts' text still pending
  const auto exec = [&](const std::string& name) {
    const auto file = files.find(ExecFile(name));
    if (file == files.end()) {
      run.Failure = "no script \"" + name + "\"";
    } else if (otherPending + text.size() + file->second.size() + 1 > buffer) {
      run.Failure = "\"" + name + "\" overflows the buffer: " + std::to_string(text.size()) +
                    " bytes pending";
    } else if (run.Scripts.size() > 100000) {
      run.Failure = "the scripts run one another without end";
    } else {
      text.insert(0, file->second + "\n");
      run.Scripts.push_back(name);
      return true;
    }
    return false;
  };
  if (!exec(first)) return run;
  while (!text.empty()) {
    std::size_t end = 0;
    bool quoted = false, comment = false, starred = false;
    for (; end < text.size() && text[end] != '\r' && text[end] != '\n'; ++end) {
      if (comment) continue;
      if (starred) {
        if (text.compare(end, 2, "*/") == 0) {
          starred = false;
          ++end;
        }
        continue;
      }
      if (!quoted && text.compare(end, 2, "/*") == 0) {
        starred = true;
        ++end;
        continue;
      }
      if (text[end] == '"') {
        quoted = !quoted;
      } else if (!quoted && text[end] == ';') {
        break;
      } else if (!quoted && text.compare(end, 2, "//") == 0) {
        comment = true;
      }
    }
    const std::string line = text.substr(0, end);
    text.erase(0, end + 1);
    for (const std::string& command : Commands(line)) {
      run.Commands.push_back(command);
      if (const auto name = ExecName(command); name && !exec(*name)) return run;
    }
  }
  return run;
}

}  // namespace gq::console
