// The packed frame list against the plain array of frames it replaces, on random edits.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/FrameList.h"

using namespace gq;

namespace {

// The document's frames as a plain array, with the capacity rules written out on their own.
struct TModel {
  std::vector<TCfg> Frames;
  int Capacity = 50;

  void Insert(int at, TCfg f) {
    if (Capacity == static_cast<int>(Frames.size())) Capacity += 50;
    Frames.insert(Frames.begin() + at, std::move(f));
  }
  void Paste(int at, const std::vector<TCfg>& fs) {
    const int n = static_cast<int>(Frames.size() + fs.size());
    if (n > Capacity) Capacity = n + 50;
    Frames.insert(Frames.begin() + at, fs.begin(), fs.end());
  }
};

void ExpectSame(const TFrameList& list, const TModel& model, int step) {
  ASSERT_EQ(list.CfgCount(), static_cast<int>(model.Frames.size())) << "step " << step;
  ASSERT_EQ(list.Capacity(), model.Capacity) << "step " << step;
  for (int i = 0; i < list.CfgCount(); ++i) {
    ASSERT_EQ(list.Cfg(i), model.Frames[static_cast<std::size_t>(i)])
        << "step " << step << ", frame " << i;
  }
  // The compaction rule: dead bytes never outweigh the buffer's live ones.
  ASSERT_LE(list.DeadBytes() * 2, list.BufferBytes()) << "step " << step;
}

std::string RandomName(std::mt19937& random) {
  static const std::string letters = "ab^1^7 xyz\"";
  std::string s(random() % 12, ' ');
  for (char& c : s) c = letters[random() % letters.size()];
  return s;
}

}  // namespace

TEST(FrameListStorage, RandomEditsMatchAPlainArray) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    TFrameList list;
    TModel model;
    int compactions = 0;
    for (int step = 0; step < 2000; ++step) {
      const int count = list.CfgCount();
      const auto pick = [&](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
      };
      const std::size_t deadBefore = list.DeadBytes();
      switch (pick(11)) {
        case 0:
        case 1: {
          const int at = pick(count + 1);
          const TCfg f{pick(1000), RandomName(random)};
          list.Insert(at, f);
          model.Insert(at, f);
          break;
        }
        case 2: {
          std::vector<TCfg> fs(static_cast<std::size_t>(pick(70)));
          for (TCfg& f : fs) f = {pick(1000), RandomName(random)};
          const int at = pick(count + 1);
          list.InsertFrames(at, fs);
          model.Paste(at, fs);
          break;
        }
        case 3:
        case 4:
          if (count > 0) {
            const int at = pick(count);
            const int n = 1 + pick(std::min(count - at, 30));
            list.Remove(at, n);
            model.Frames.erase(model.Frames.begin() + at, model.Frames.begin() + at + n);
          }
          break;
        case 5:
          if (count > 0) {
            const int at = pick(count);
            const std::string name = RandomName(random);
            list.SetName(at, name);
            model.Frames[static_cast<std::size_t>(at)].Name = name;
          }
          break;
        case 6:
          if (count > 0) {
            // Another frame's name, given as a view of the list's own buffer.
            const int at = pick(count), from = pick(count);
            list.SetName(at, list.Name(from));
            model.Frames[static_cast<std::size_t>(at)].Name =
                model.Frames[static_cast<std::size_t>(from)].Name;
            const int to = pick(list.CfgCount() + 1);
            list.Insert(to, 7, list.Name(from));
            model.Insert(to, {7, model.Frames[static_cast<std::size_t>(from)].Name});
          }
          break;
        case 7:
          if (count > 0) {
            const int at = pick(count);
            list.SetDelay(at, pick(100000) - 50);
            model.Frames[static_cast<std::size_t>(at)].Delay = list.Delay(at);
          }
          break;
        case 8: {
          // As the script reader appends: written in place, then kept or dropped.
          const std::string name = RandomName(random);
          char* room = list.BeginName(name.size() + 4);
          name.copy(room, name.size());
          if (pick(4) == 0) {
            list.RollBackName();
          } else {
            list.CommitName(name.size(), 3);
            model.Insert(static_cast<int>(model.Frames.size()), {3, name});
          }
          break;
        }
        case 9:
          if (pick(20) == 0) {
            list.Clear();
            model.Frames.clear();
          } else {
            // Copies and moves keep every frame.
            TFrameList copy = list;
            list = std::move(copy);
          }
          break;
        case 10:
          if (count > 0) {
            // A range taken out and put in elsewhere, as undo steps move frames; sometimes all
            // of them, which moves the buffers themselves.
            const bool all = pick(4) == 0;
            const int at = all ? 0 : pick(count);
            const int n = all ? count : 1 + pick(std::min(count - at, 30));
            TFrameList taken = list.TakeFrames(at, n);
            const std::vector<TCfg> range(model.Frames.begin() + at, model.Frames.begin() + at + n);
            ASSERT_EQ(taken.ToVector(), range) << "step " << step;
            model.Frames.erase(model.Frames.begin() + at, model.Frames.begin() + at + n);
            ExpectSame(list, model, step);
            const int to = pick(list.CfgCount() + 1);
            const bool asOne = n == 1 && pick(2) == 0;
            list.PutFrames(to, std::move(taken), asOne);
            if (asOne)
              model.Insert(to, range[0]);
            else
              model.Paste(to, range);
            ASSERT_TRUE(taken.Empty());
          }
          break;
      }
      if (deadBefore > 0 && list.DeadBytes() == 0 && list.CfgCount() > 0) ++compactions;
      ExpectSame(list, model, step);
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(compactions, 0) << "seed " << seed << " never compacted";
  }
}

TEST(FrameListStorage, CompactsOnceMoreThanHalfTheNameBytesAreDead) {
  TFrameList list;
  for (const char* name : {"aaaa", "bbbb", "cccc", "dddd"}) list.Append(10, name);
  EXPECT_EQ(list.BufferBytes(), 16u);

  list.Remove(0, 2);  // 8 of 16 dead: exactly half stays
  EXPECT_EQ(list.BufferBytes(), 16u);
  EXPECT_EQ(list.DeadBytes(), 8u);

  list.SetName(0, "c");  // 11 of 16 dead: packed to the live 5
  EXPECT_EQ(list.BufferBytes(), 5u);
  EXPECT_EQ(list.DeadBytes(), 0u);
  EXPECT_EQ(list.ToVector(), (std::vector<TCfg>{{10, "c"}, {10, "dddd"}}));
}

// Frames taken out into a list of their own (an undo step keeps them) are not held twice over for
// long: their dead copies go once they are more than a quarter of the buffer.
TEST(FrameListStorage, FramesTakenOutLeaveNoCopyBehindPastAQuarter) {
  TFrameList list;
  for (const char* name : {"aaaa", "bbbb", "cccc", "dddd", "eeee"}) list.Append(10, name);
  TFrameList first = list.TakeFrames(0, 1);  // 4 of 20 dead
  EXPECT_EQ(list.BufferBytes(), 20u);
  EXPECT_EQ(list.DeadBytes(), 4u);
  TFrameList last = list.TakeFrames(3, 1);  // 8 of 20: packed to the live 12
  EXPECT_EQ(list.BufferBytes(), 12u);
  EXPECT_EQ(list.DeadBytes(), 0u);
  EXPECT_EQ(list.ToVector(), (std::vector<TCfg>{{10, "bbbb"}, {10, "cccc"}, {10, "dddd"}}));
  EXPECT_EQ(first.ToVector(), (std::vector<TCfg>{{10, "aaaa"}}));
  EXPECT_EQ(last.ToVector(), (std::vector<TCfg>{{10, "eeee"}}));
}

// A name given as a view of the list's own buffer, when storing it must grow that buffer: the
// view then points into memory given back. The sanitizer suite reports a read of it every time;
// the random edits above meet this only when the allocator happens to move the buffer.
TEST(FrameListStorage, StoresAViewOfItsOwnBufferThatStoringMoves) {
  const auto full = [] {
    TFrameList list;
    list.Reserve(4, 12);
    list.Append(10, "ab");
    list.Append(20, "cdefghijkl");
    return list;
  };
  TFrameList renamed = full();
  ASSERT_EQ(renamed.BufferBytes(), 12u);
  renamed.SetName(0, renamed.Name(1));
  EXPECT_EQ(renamed.ToVector(), (std::vector<TCfg>{{10, "cdefghijkl"}, {20, "cdefghijkl"}}));

  TFrameList inserted = full();
  inserted.Insert(0, 7, inserted.Name(1));
  EXPECT_EQ(inserted.ToVector(),
            (std::vector<TCfg>{{7, "cdefghijkl"}, {10, "ab"}, {20, "cdefghijkl"}}));
}
