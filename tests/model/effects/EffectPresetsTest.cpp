/*
 * Checks how named effect presets are offered, saved, deleted and read back from a settings file.
 * The file tests work in a temporary folder and compare the file's bytes as well as the presets
 * read, since sections that belong to others have to survive each save and delete. Reading gives
 * the built-in presets first and then those of the file in file order. The name rules are tested
 * apart, without a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/effects/EffectPresets.h"
#include "model/effects/StepsText.h"
#include "support/TempFolderTest.h"

using namespace gq;

namespace {

using enum TEffectOption;

std::vector<std::string> NamesOf(const std::vector<TEffectPreset>& presets) {
  std::vector<std::string> names;
  for (const TEffectPreset& p : presets) names.push_back(p.Name);
  return names;
}

// Binary mode keeps "\r\n" and "\n" as given on every platform. A failed ASSERT leaves only this
// helper, not the test that called it.
void Spill(const std::string& path, const std::string& bytes) {
  std::ofstream out(FsPath(path), std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

const std::vector<std::string> BuiltInNames = {"Rainbow cycle",  "Typed with a blinking cursor",
                                               "Bouncing sweep", "Slow glow",
                                               "Gradient wave",  "Grand entrance"};

using EffectPresetsFile = TTempFolderTest;

}  // namespace

TEST(EffectPresets, SixAreBuiltInAndShowWhatTheEffectsDo) {
  EXPECT_EQ(NamesOf(BuiltInPresets()), BuiltInNames);
  for (const TEffectPreset& preset : BuiltInPresets()) {
    EXPECT_TRUE(preset.BuiltIn);
    EXPECT_EQ(MakeSequence("Glimmer", preset.Steps).Error, "") << preset.Name;
  }
  const std::vector<TEffectPreset>& presets = BuiltInPresets();
  // The text form leaves out options that stand at their defaults, so a cycle with nothing changed
  // is the bare word.
  EXPECT_EQ(StepsText(presets[0].Steps), "cycle");
  EXPECT_EQ(StepsText(presets[1].Steps), "type --cursor _ --blink 3 --hold 400 --delay 120");
  EXPECT_EQ(StepsText(presets[5].Steps),
            "type --hold 300 --delay 80, then sweep --width 2 --delay 50, then flash --color 3 "
            "--delay 150");
}

TEST_F(EffectPresetsFile, WithNoFileOnlyTheBuiltInOnesAreOffered) {
  EXPECT_EQ(NamesOf(ReadPresets(Path("presets.ini"))), BuiltInNames);
}

TEST_F(EffectPresetsFile, RoundTripThroughTheirFileAndLeaveForeignSectionsAlone) {
  const std::string path = Path("config/presets.ini");
  const std::string foreign = "; my notes\n[Not a preset]\nColour=red\n\n";
  // A preset of an effect this program does not know is another program's: kept, not offered.
  const std::string unknown = "[From later]\nSteps=1\nStep1Effect=wobble\n";
  // The folder has to exist before Spill, because an output stream creates a file but no
  // directories.
  std::filesystem::create_directory(Dir / "config");
  Spill(path, foreign + unknown);

  const TEffectPreset mine = {"Mine", {Step(TEffectKind::Flash, {{Color, "3"}})}, false};
  const TEffectPreset intro = {
      "Intro é",
      {Step(TEffectKind::Type, {{Cursor, " "}, {Blink, "2"}, {Hold, "700"}}),
       Step(TEffectKind::Gradient, {{Palette, "4,5"}, {Frames, "8"}, {Reverse, "1"}}),
       Step(TEffectKind::Cycle, {{Rounds, "3"}, {HoldEach, "2"}}),
       Step(TEffectKind::Sparkle, {{Seed, "7"}, {Chance, "0.25"}})},
      false};
  ASSERT_TRUE(SavePreset(path, mine));
  ASSERT_TRUE(SavePreset(path, intro));
  // A save appends its section after what is there and writes defaults too, such as
  // Step1Delay=100. The blank cursor is stored as its character code, 32, rather than as a bare
  // blank. Frames left unset, as in the sparkle, get no key, so the effect's own default still
  // applies after reading.
  EXPECT_EQ(Contents(path),
            foreign + unknown +
                "[Mine]\nSteps=1\nStep1Effect=flash\nStep1Color=3\nStep1Delay=100\n"
                "[Intro é]\nSteps=4\nStep1Effect=type\nStep1Cursor=32\nStep1Blink=2\n"
                "Step1Hold=700\nStep1Delay=100\n"
                "Step2Effect=gradient\nStep2Palette=4,5\nStep2Frames=8\nStep2Reverse=1\n"
                "Step2Bounce=0\nStep2Delay=100\n"
                "Step3Effect=cycle\nStep3Palette=1,3,2,5,4,6\nStep3Reverse=0\nStep3Rounds=3\n"
                "Step3HoldEach=2\nStep3Delay=100\n"
                "Step4Effect=sparkle\nStep4Palette=1,3,2,5,4,6\nStep4Chance=0.25\nStep4Seed=7\n"
                "Step4Delay=100\n");

  std::vector<TEffectPreset> read = ReadPresets(path);
  std::vector<std::string> names = BuiltInNames;
  names.insert(names.end(), {"Mine", "Intro é"});
  EXPECT_EQ(NamesOf(read), names);
  const TEffectPreset* back = FindPreset(read, "intro É");  // letter case is ASCII's only
  EXPECT_EQ(back, nullptr);
  back = FindPreset(read, "INTRO é");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->BuiltIn);
  EXPECT_EQ(Spelt(back->Steps), Spelt(intro.Steps));

  // Saved again under another spelling, it replaces itself; deleted, it is gone; the foreign
  // sections stay as they were.
  ASSERT_TRUE(SavePreset(path, {"MINE", {Step(TEffectKind::Fade, {})}, false}));
  // The pointer in back was found in the former contents of read, so it is not used after this
  // assignment; each later check looks the preset up again.
  read = ReadPresets(path);
  ASSERT_NE(FindPreset(read, "mine"), nullptr);
  EXPECT_EQ(FindPreset(read, "mine")->Name, "MINE");
  EXPECT_EQ(FindPreset(read, "mine")->Steps[0].Kind, TEffectKind::Fade);
  ASSERT_TRUE(DeletePreset(path, "Intro é"));
  // Deleting ignores ASCII letter case as finding does, so "mine" removes the section saved as
  // "MINE".
  ASSERT_TRUE(DeletePreset(path, "mine"));
  EXPECT_EQ(Contents(path), foreign + unknown);
  EXPECT_EQ(NamesOf(ReadPresets(path)), BuiltInNames);
}

TEST_F(EffectPresetsFile, AHandMadeFileIsReadAsFarAsItGoes) {
  const std::string path = Path("presets.ini");
  Spill(path,
        // A built-in preset cannot be replaced from the file.
        "[Rainbow cycle]\r\nSteps=1\r\nStep1Effect=flash\r\n"
        // Values that do not read keep their defaults; keys in any case.
        "[Odd]\r\nsteps=2\r\nSTEP1EFFECT=sweep\r\nStep1Width=-4\r\nStep1Bounce=1\r\n"
        "Step2Effect=type\r\nStep2Cursor=34\r\nStep2Hold=fast\r\n"
        // Too many steps, none, a step missing: no preset.
        "[Many]\r\nSteps=21\r\n[None]\r\nSteps=0\r\n[Gap]\r\nSteps=2\r\nStep1Effect=flash\r\n");
  const std::vector<TEffectPreset> presets = ReadPresets(path);
  std::vector<std::string> names = BuiltInNames;
  names.push_back("Odd");
  EXPECT_EQ(NamesOf(presets), names);
  EXPECT_EQ(FindPreset(presets, "Rainbow cycle")->Steps[0].Kind, TEffectKind::Cycle);
  // Width -4 and hold "fast" do not read, and cursor 34 is the double quote, which no script can
  // hold. All three fall back to their defaults and vanish from the text, while the valid bounce
  // stays.
  EXPECT_EQ(StepsText(FindPreset(presets, "Odd")->Steps), "sweep --bounce, then type");
}

TEST_F(EffectPresetsFile, AFileTooLargeToReadGivesTheBuiltInOnesAndIsNotWrittenOver) {
  const std::string path = Path("presets.ini");
  // The filler alone is 2 << 20 = 2097152 bytes, exactly 2 MiB, so the lines before it push the
  // file over the limit. They hold a well-formed preset, which must not be offered from a file
  // that was refused.
  const std::string text = "[Mine]\nSteps=1\nStep1Effect=flash\n;" + std::string(2 << 20, 'x');
  Spill(path, text);
  const std::string why = "Cannot read \"" + path +
                          "\": the file is larger than 2 MiB, the most a settings file may take";
  std::string error;
  EXPECT_EQ(NamesOf(ReadPresets(path, &error)), BuiltInNames);
  EXPECT_EQ(error, why);
  // Cleared before each call, so that the next message has to come from that call.
  error.clear();
  EXPECT_FALSE(SavePreset(path, {"Other", {Step(TEffectKind::Fade, {})}, false}, &error));
  EXPECT_EQ(error, why);
  error.clear();
  EXPECT_FALSE(DeletePreset(path, "Mine", &error));
  EXPECT_EQ(error, why);
  EXPECT_EQ(Contents(path), text);
}

TEST(EffectPresets, NamesAPresetCannotHave) {
  const struct {
    const char* Name;
    const char* Error;  // nullptr: accepted
  } cases[] = {
      {"My glow", nullptr},
      {"Été 2024", nullptr},
      {"", "a preset needs a name"},
      {" glow", "a preset's name cannot start or end with a blank"},
      {"glow ", "a preset's name cannot start or end with a blank"},
      {"[glow]", "a preset's name cannot hold [, ] or control characters"},
      {"a\tb", "a preset's name cannot hold [, ] or control characters"},
      {"Sparkle", "\"Sparkle\" is the name of an effect"},
      {"rainbow CYCLE", "\"rainbow CYCLE\" is a built-in preset"},
      {"éééééééééééééééééééééééééééééééééééééééé", nullptr},  // 40 characters, 80 bytes
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "a preset's name has at most 40 characters"},
  };
  for (const auto& c : cases) {
    // The limit counts characters, not bytes: 40 two-byte letters pass, while 41 plain ones are
    // refused.
    const auto error = PresetNameError(c.Name);
    if (c.Error)
      EXPECT_EQ(error.value_or("accepted"), c.Error) << c.Name;
    else
      EXPECT_FALSE(error) << c.Name << ": " << *error;
  }
}
