#include <gtest/gtest.h>

#include <random>

#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"

using namespace gq;

namespace {

// Names whose written form differs from what they hold: codes that colour nothing, a caret before
// a digit, quotes and line breaks left out, more characters than a name keeps.
std::string RandomName(std::mt19937& random) {
  static const char* const pieces[] = {"a", "^1", "^1^2", "^^3", "\"", "\r", "x\n", "~", "^"};
  std::string name = "n";
  const int length = random() % 20 == 0 ? 400 : static_cast<int>(random() % 12);
  for (int i = 0; i < length; ++i) name += pieces[random() % std::size(pieces)];
  return name;
}

std::int32_t RandomDelay(std::mt19937& random) {
  static const std::int32_t delays[] = {0, 8, 9, 20, 167, 1000, 60000, 2147483647, -40};
  return delays[random() % std::size(delays)];
}

}  // namespace

// The running size, told of each change as the document tells its views, against the length of
// the script written from the list after each of a few hundred random edits.
TEST(ScriptSize, FollowsEveryEditOfTheList) {
  std::mt19937 random(22);
  TFrameList frames;
  TScriptSize size;
  size.Reset(frames);
  for (int step = 0; step < 600; ++step) {
    const int count = frames.CfgCount();
    const int at = static_cast<int>(random() % (count + 1));
    const int n = 1 + static_cast<int>(random() % 4);
    switch (random() % 4) {
      case 0: {
        std::vector<TCfg> added;
        for (int i = 0; i < n; ++i) added.push_back({RandomDelay(random), RandomName(random)});
        frames.InsertFrames(at, added);
        size.Inserted(frames, at, n);
        break;
      }
      case 1: {
        const int removed = std::min(n, count - at);
        frames.Remove(at, removed);
        size.Removed(at, removed);
        break;
      }
      case 2: {
        const int changed = std::min(n, count - at);
        for (int i = at; i < at + changed; ++i) frames.SetDelay(i, RandomDelay(random));
        size.Changed(frames, at, changed);
        break;
      }
      default:
        if (random() % 20 == 0) {
          frames.Clear();
          size.Reset(frames);
        }
        break;
    }
    const int gameFps = random() % 2 ? 125 : 0;
    const std::uint64_t written = WriteScript(frames, gameFps).size();
    ASSERT_EQ(size.Bytes(gameFps), written)
        << "step " << step << ", " << frames.CfgCount() << " frames";
    ASSERT_EQ(ScriptBytes(frames, gameFps), written) << "step " << step;
  }
}
