#pragma once

// Every state a save can leave in a folder when it is killed, or when the machine stops and keeps
// only what the save made durable: rebuilt from the calls the program made, as the fault library
// (FaultShim.c, with GQ_FAULT_LOG) recorded them, on a copy of the folder taken before it ran.
//
// The file system is taken at its weakest, as POSIX allows: a file's bytes are durable only from
// its last fsync, a folder's names only from the folder's last fsync, and between those a crash may
// keep any prefix of the changes made to a folder's names since (a journal commits them in order),
// and any prefix of the writes and truncations made to a file's bytes since, the last of them
// possibly torn half way.

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gq::crash {

// A folder's files by their path in it ("a.cfg", "cache/x"), to their bytes; a symbolic link is
// "-> " and its target.
using TFolderState = std::map<std::string, std::string>;

class TReplay {
 public:
  // Takes `root` as it is before the program runs.
  explicit TReplay(const std::filesystem::path& root) : Root(root.string()) {
    RootNode = NewNode(true);
    Load(root, RootNode);
    for (auto& node : Nodes) {
      node.Durable = node.Current;
      node.DurableEntries = node.Entries;
    }
  }

  // The log of the calls the program made on it.
  void SetLog(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) Calls.push_back(line);
  }

  std::size_t CallCount() const { return Calls.size(); }

  // The state after the first `calls` calls as the program sees it: what a kill leaves.
  TFolderState KilledAfter(std::size_t calls) {
    Replay(calls);
    TFolderState state;
    Collect(RootNode, "", false, state);
    return state;
  }

  // Every state a crash after the first `calls` calls may leave, without repeats. More than
  // MaxCombinations of choices is an error (std::length_error), never a silent stop.
  static constexpr std::size_t MaxCombinations = std::size_t{1} << 18;
  std::vector<TFolderState> CrashedAfter(std::size_t calls) {
    Replay(calls);
    // Each folder chooses among its names' prefixes, each file among its bytes' prefixes.
    std::vector<int> nodes;
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
      const std::size_t choices = Choices(Nodes[i]);
      if (choices == 1) {
        Choose(Nodes[i], 0);
        continue;
      }
      nodes.push_back(static_cast<int>(i));
      combinations *= choices;
      if (combinations > MaxCombinations)
        throw std::length_error("a crash after " + std::to_string(calls) +
                                " calls can leave more states than the replay judges");
    }
    std::set<TFolderState> states;
    std::vector<std::size_t> choice(nodes.size(), 0);
    for (;;) {
      for (std::size_t n = 0; n < nodes.size(); ++n) Choose(Nodes[nodes[n]], choice[n]);
      TFolderState state;
      Collect(RootNode, "", true, state);
      states.insert(std::move(state));
      // The next combination of the choices, as an odometer turns.
      std::size_t n = 0;
      for (; n < nodes.size(); ++n) {
        if (++choice[n] < Choices(Nodes[nodes[n]])) break;
        choice[n] = 0;
      }
      if (n == nodes.size()) break;
    }
    return {states.begin(), states.end()};
  }

 private:
  struct TNode {
    bool Dir = false;
    std::optional<std::string> Link;
    std::string Current, Durable, ChosenBytes;
    std::vector<std::string> Pending;  // the bytes after each change since the fsync (and torn)
    std::map<std::string, int> Entries, DurableEntries, Chosen;
    std::vector<std::map<std::string, int>> History;  // names after each change since the fsync
  };

  static std::size_t Choices(const TNode& node) {
    return 1 + (node.Dir ? node.History.size() : node.Pending.size());
  }
  static void Choose(TNode& node, std::size_t choice) {
    if (node.Dir)
      node.Chosen = choice == 0 ? node.DurableEntries : node.History[choice - 1];
    else
      node.ChosenBytes = choice == 0 ? node.Durable : node.Pending[choice - 1];
  }
  // A change of the file's bytes, which a crash may keep or not; a write also half done.
  static void BytesChanged(TNode& node) {
    if (node.Pending.empty() ? node.Current == node.Durable : node.Pending.back() == node.Current)
      return;
    node.Pending.push_back(node.Current);
  }

  int NewNode(bool dir) {
    Nodes.emplace_back();
    Nodes.back().Dir = dir;
    return static_cast<int>(Nodes.size()) - 1;
  }

  void Load(const std::filesystem::path& folder, int node) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      int child;
      if (entry.is_symlink()) {
        child = NewNode(false);
        Nodes[child].Link = std::filesystem::read_symlink(entry.path()).string();
      } else if (entry.is_directory()) {
        child = NewNode(true);
        Load(entry.path(), child);
      } else {
        child = NewNode(false);
        std::ifstream in(entry.path(), std::ios::binary);
        Nodes[child].Current.assign(std::istreambuf_iterator<char>(in), {});
      }
      Nodes[node].Entries[name] = child;
    }
  }

  static std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
  }

  // The folder node and the name in it of `path`; -1 when the folder is not there.
  std::pair<int, std::string> Locate(const std::string& path) {
    std::string rest = path.substr(Root.size());
    int node = RootNode;
    std::string name;
    std::istringstream parts(rest);
    std::vector<std::string> names;
    for (std::string part; std::getline(parts, part, '/');)
      if (!part.empty() && part != ".") names.push_back(part);
    if (names.empty()) return {-1, ""};
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
      const auto found = Nodes[node].Entries.find(names[i]);
      if (found == Nodes[node].Entries.end()) return {-1, ""};
      node = found->second;
    }
    return {node, names.back()};
  }

  int Find(const std::string& path) {
    if (path.size() <= Root.size() + 1 && path.compare(0, Root.size(), Root) == 0) return RootNode;
    const auto [dir, name] = Locate(path);
    if (dir < 0) return -1;
    const auto found = Nodes[dir].Entries.find(name);
    return found == Nodes[dir].Entries.end() ? -1 : found->second;
  }

  void Changed(int dir) { Nodes[dir].History.push_back(Nodes[dir].Entries); }

  void Replay(std::size_t calls) {
    for (; Done < calls && Done < Calls.size(); ++Done) Apply(Calls[Done]);
  }

  void Apply(const std::string& line) {
    std::istringstream in(line);
    std::string what, path1, path2, bytes;
    long a = 0, b = 0;
    in >> what >> a >> b;
    // The hex fields may be empty: split on single blanks.
    std::string rest;
    std::getline(in, rest);
    std::vector<std::string> fields;
    std::size_t start = 1;
    for (int i = 0; i < 3; ++i) {
      const std::size_t end = rest.find(' ', start);
      fields.push_back(
          rest.substr(start, end == std::string::npos ? std::string::npos : end - start));
      start = end == std::string::npos ? rest.size() : end + 1;
    }
    path1 = Unhex(fields[0]);
    path2 = Unhex(fields[1]);
    bytes = Unhex(fields[2]);

    if (what == "open") {
      const int flags = static_cast<int>(b & 0x3fffffff);
      int node;
      if ((flags & __O_TMPFILE) == __O_TMPFILE) {
        node = NewNode(false);
      } else {
        node = Find(path1);
        if (node < 0) {
          const auto [dir, name] = Locate(path1);
          if (dir < 0) return;
          node = NewNode(false);
          Nodes[dir].Entries[name] = node;
          Changed(dir);
        } else if ((flags & O_TRUNC) && !Nodes[node].Current.empty()) {
          Nodes[node].Current.clear();
          BytesChanged(Nodes[node]);
        }
      }
      Fds[static_cast<int>(a)] = node;
    } else if (what == "close") {
      Fds.erase(static_cast<int>(a));
    } else if (what == "write") {
      TNode& node = Nodes[Fds.at(static_cast<int>(a))];
      const std::size_t at = static_cast<std::size_t>(b);
      const auto put = [&node, at](std::string_view piece) {
        if (node.Current.size() < at + piece.size()) node.Current.resize(at + piece.size());
        node.Current.replace(at, piece.size(), piece);
      };
      if (bytes.size() > 1) {
        put(std::string_view(bytes).substr(0, bytes.size() / 2));
        BytesChanged(node);
      }
      put(bytes);
      BytesChanged(node);
    } else if (what == "truncate") {
      TNode& node = Nodes[Fds.at(static_cast<int>(a))];
      node.Current.resize(static_cast<std::size_t>(b));
      BytesChanged(node);
    } else if (what == "fsync") {
      TNode& node = Nodes[Fds.at(static_cast<int>(a))];
      if (node.Dir) {
        node.DurableEntries = node.Entries;
        node.History.clear();
      } else {
        node.Durable = node.Current;
        node.Pending.clear();
      }
    } else if (what == "rename") {
      const auto [fromDir, fromName] = Locate(path1);
      const auto [toDir, toName] = Locate(path2);
      const int node = Nodes[fromDir].Entries.at(fromName);
      Nodes[fromDir].Entries.erase(fromName);
      Nodes[toDir].Entries[toName] = node;
      Changed(fromDir);
      if (toDir != fromDir) Changed(toDir);
    } else if (what == "link") {
      const int node = a >= 0 ? Fds.at(static_cast<int>(a)) : Find(path1);
      const auto [dir, name] = Locate(path2);
      Nodes[dir].Entries[name] = node;
      Changed(dir);
    } else if (what == "unlink") {
      const auto [dir, name] = Locate(path1);
      Nodes[dir].Entries.erase(name);
      Changed(dir);
    } else if (what == "mkdir") {
      const auto [dir, name] = Locate(path1);
      Nodes[dir].Entries[name] = NewNode(true);
      Changed(dir);
    }
  }

  void Collect(int node, const std::string& prefix, bool crashed, TFolderState& state) {
    const TNode& dir = Nodes[node];
    for (const auto& [name, child] : crashed ? dir.Chosen : dir.Entries) {
      const TNode& file = Nodes[child];
      if (file.Dir) {
        Collect(child, prefix + name + "/", crashed, state);
      } else {
        state[prefix + name] = file.Link ? "-> " + *file.Link
                               : crashed ? file.ChosenBytes
                                         : file.Current;
      }
    }
  }

  std::string Root;
  int RootNode = 0;
  std::vector<TNode> Nodes;
  std::map<int, int> Fds;
  std::vector<std::string> Calls;
  std::size_t Done = 0;
};

}  // namespace gq::crash
