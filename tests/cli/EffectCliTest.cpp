/*
 * Runs the program's effect command from end to end and compares its exit status, standard output,
 * standard error and written scripts with fixed text. The fixture first copies the program into
 * the test's own folder and points XDG_CONFIG_HOME there, so that saved presets come from files
 * the test writes. A test then lays out its files, calls Run and checks what came back. The
 * statuses expected are 0 for success, 1 for a file that cannot be used, 2 for a wrong command
 * line and 3 for a script refused under --strict.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "cli/CliRunner.h"

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

// The program runs from "bin" in the test's folder, a portable program unless the test puts a
// data folder beside it as an installation has; the user's configuration folder is "config".
class EffectCli : public gq::TCliTest {
 protected:
  // The old XDG_CONFIG_HOME is taken before it is replaced, since TearDown has to put it back for
  // whatever runs next in this process.
  void SetUp() override {
    TCliTest::SetUp();
    // getenv returns null for a variable that is not set, and OldConfig then stays empty, which
    // keeps unset apart from set to "". The text is copied because the pointer may not outlive the
    // change on the next line.
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) OldConfig = config;
    gq::SetEnvironment("XDG_CONFIG_HOME", Path("config"));
    fs::create_directories(Dir / "bin");
    Program = Path("bin/glimmerquill-cli");
    // A copy rather than the built program itself, so that tests can put presets or a data folder
    // beside it without touching the build's folder. The bin folder has to exist by now: copy_file
    // does not create it.
    fs::copy_file(GQ_CLI_PATH, Program);
  }
  void TearDown() override {
    gq::SetEnvironment("XDG_CONFIG_HOME", OldConfig);
    TCliTest::TearDown();
  }
  // The arguments start with the command, such as "effect"; the program's own path is passed apart
  // from them.
  gq::TCliRun Run(Args args) const { return RunProgram(Program.c_str(), std::move(args)); }
  // presets.ini where a portable program keeps it: beside itself, with its settings.
  void WritePresets(const std::string& text, const fs::path& folder = {}) {
    // With no folder given the file goes beside the program, where it is read as long as no data
    // folder is there.
    const fs::path dir = folder.empty() ? Dir / "bin" : folder;
    // The configuration folder does not exist until a test asks for it; for bin, which SetUp made,
    // this does nothing.
    fs::create_directories(dir);
    // The unnamed stream is closed at the end of the statement, so the whole text is on disk
    // before the program is run.
    std::ofstream(dir / "presets.ini", std::ios::binary) << text;
  }

  // Empty when the variable was not set before the test.
  std::optional<std::string> OldConfig;
  std::string Program;
};

}  // namespace

// Each row is a full run that must succeed, so a change in an effect's order, colours, delays or
// defaults shows up as changed text.
TEST_F(EffectCli, PrintsTheFramesOfEachEffect) {
  const struct {
    // The command line without the word effect, which the loop below puts in front.
    Args Arguments;
    // One line a frame: the delay in milliseconds, a tab, then the name with its colour codes.
    // With --bounce the frames run back without repeating either end, so n frames become 2n - 2:
    // the sweep over three letters gives 4, not 6.
    const char* Out;
    // The total is the sum of the delays written, not of those asked for: the fade with --delay 10
    // gets 20 for each of its 4 frames, so 80 ms. Characters leave out colour codes and bytes
    // count them: ^1a^2b^1c is 3 characters and 9 bytes.
    const char* Err;
  } cases[] = {
      {{"cycle", "^1ab^2c", "--palette", "1,2"},
       "100\t^1a^2b^1c\n100\t^2a^1b^2c\n",
       "2 frames, 200 ms, longest name 3 characters (9 bytes)\n"},
      {{"cycle", "abc", "--palette=1,2", "--reverse", "--delay", "250"},
       "250\t^1a^2b^1c\n250\t^2a^1b^2c\n",
       "2 frames, 500 ms, longest name 3 characters (9 bytes)\n"},
      {{"sweep", "^3abc", "--color", "1", "--width", "2", "--bounce"},
       "100\t^1ab^3c\n100\t^3a^1bc\n100\t^3ab^1c\n100\t^3a^1bc\n",
       "4 frames, 400 ms, longest name 3 characters (7 bytes)\n"},
      {{"fade", "ab", "--palette", "4,5,6", "--bounce", "--delay", "10"},
       "20\t^4ab\n20\t^5ab\n20\t^6ab\n20\t^5ab\n",
       "4 frames, 80 ms, longest name 2 characters (4 bytes)\n"},
      {{"type", "^2ab", "--cursor", "_", "--hold", "500"},
       "100\t^2a^7_\n500\t^2ab^7_\n",
       "2 frames, 600 ms, longest name 3 characters (7 bytes)\n"},
      {{"scroll", "ab", "--gap", "1", "--width", "2"},
       "100\tab\n100\tb \n100\t a\n",
       "3 frames, 300 ms, longest name 2 characters (2 bytes)\n"},
      {{"flash", "-=a=-", "--color", "1"},
       "100\t-=a=-\n100\t^1-=a=-\n",
       "2 frames, 200 ms, longest name 5 characters (7 bytes)\n"},
      // Frames that all look the same are kept, with a warning.
      {{"sparkle", "ab", "--chance", "1", "--palette", "9", "--frames", "2", "--seed", "4"},
       "100\t^9ab\n100\t^9ab\n",
       "2 frames, 200 ms, longest name 2 characters (4 bytes)\n"
       "glimmerquill-cli: every frame looks the same: the name will not change\n"},
      // On a white name the default highlight is yellow, so that it shows.
      {{"sweep", "ab"},
       "100\t^3a^7b\n100\ta^3b\n",
       "2 frames, 200 ms, longest name 2 characters (6 bytes)\n"},
      {{"--", "flash", "--x"},
       "100\t--x\n100\t^0--x\n",
       "2 frames, 200 ms, longest name 3 characters (5 bytes)\n"},
      {{"fade", "ab", "--palette", "4"},
       "100\t^4ab\n",
       "1 frame, 100 ms, longest name 2 characters (4 bytes)\n"},
      // UTF-8 is read as characters of the names' code page; other bytes are taken as they are.
      {{"flash", "\xc3\xa9\xe2\x82\xac", "--color", "1"},
       "100\t\xe9\x80\n100\t^1\xe9\x80\n",
       "2 frames, 200 ms, longest name 2 characters (4 bytes)\n"},
      {{"flash", "\xe9\x80", "--color", "1"},
       "100\t\xe9\x80\n100\t^1\xe9\x80\n",
       "2 frames, 200 ms, longest name 2 characters (4 bytes)\n"},
      {{"type", "^2ab", "--cursor", "\xc3\xa9", "--hold", "500"},
       "100\t^2a^7\xe9\n500\t^2ab^7\xe9\n",
       "2 frames, 600 ms, longest name 3 characters (7 bytes)\n"},
      {{"type", "^2ab", "--cursor=\xfe", "--hold", "500"},
       "100\t^2a^7\xfe\n500\t^2ab^7\xfe\n",
       "2 frames, 600 ms, longest name 3 characters (7 bytes)\n"},
      // A gradient moves one character a frame, once round the name unless told otherwise.
      {{"gradient", "^3abcd", "--palette", "1,2"},
       "100\t^1ab^2cd\n100\t^2a^1bc^2d\n100\t^2ab^1cd\n100\t^1a^2bc^1d\n",
       "4 frames, 400 ms, longest name 4 characters (10 bytes)\n"},
      {{"gradient", "^3abcd", "--palette", "1,2", "--frames", "1"},
       "100\t^1ab^2cd\n",
       "1 frame, 100 ms, longest name 4 characters (8 bytes)\n"},
      {{"gradient", "abc", "--palette", "1,2,3", "--frames", "3", "--bounce", "--delay", "50"},
       "50\t^1a^2b^3c\n50\t^3a^1b^2c\n50\t^2a^3b^1c\n50\t^3a^1b^2c\n",
       "4 frames, 200 ms, longest name 3 characters (9 bytes)\n"},
      {{"gradient", "abcd", "--palette", "1,2", "--frames=2", "--reverse"},
       "100\t^1ab^2cd\n100\t^1a^2bc^1d\n",
       "2 frames, 200 ms, longest name 4 characters (10 bytes)\n"},
      {{"cycle", "ab", "--palette", "1,2", "--rounds", "2", "--hold-each=2"},
       "100\t^1a^2b\n100\t^1a^2b\n100\t^2a^1b\n100\t^2a^1b\n"
       "100\t^1a^2b\n100\t^1a^2b\n100\t^2a^1b\n100\t^2a^1b\n",
       "8 frames, 800 ms, longest name 2 characters (6 bytes)\n"},
      {{"fade", "ab", "--palette", "4,5", "--hold-each", "3"},
       "100\t^4ab\n100\t^4ab\n100\t^4ab\n100\t^5ab\n100\t^5ab\n100\t^5ab\n",
       "6 frames, 600 ms, longest name 2 characters (4 bytes)\n"},
      {{"type", "ab", "--cursor", "|", "--blink", "1", "--hold", "300"},
       "100\ta|\n300\tab|\n300\tab\n300\tab|\n",
       "4 frames, 1000 ms, longest name 3 characters (3 bytes)\n"},
      // A built-in preset, its name in any letter case.
      {{"--preset", "bouncing SWEEP", "abc"},
       "60\t^3abc\n60\ta^3bc\n60\tab^3c\n60\ta^3bc\n",
       "4 frames, 240 ms, longest name 3 characters (5 bytes)\n"},
  };
  // The checks are EXPECT, so a failing row does not keep the later ones from running; the printed
  // arguments tell which row it was.
  for (const auto& c : cases) {
    Args args = c.Arguments;
    args.insert(args.begin(), "effect");
    const gq::TCliRun run = Run(args);
    EXPECT_EQ(run.Status, 0) << testing::PrintToString(args) << run.Err;
    EXPECT_EQ(run.Out, c.Out) << testing::PrintToString(args);
    EXPECT_EQ(run.Err, c.Err) << testing::PrintToString(args);
  }
}

// Compares whole runs with each other instead of with fixed text, so the test does not depend on
// which characters a seed happens to light.
TEST_F(EffectCli, SparkleWithASeedRepeatsItself) {
  const Args args = {"effect", "sparkle", "Glimmerquill", "--seed", "1234", "--frames", "30"};
  const gq::TCliRun first = Run(args);
  // Two failed runs could print the same thing as well, so the first must have succeeded for the
  // comparison to mean anything.
  EXPECT_EQ(first.Status, 0);
  EXPECT_EQ(Run(args).Out, first.Out);
  // With 30 frames of a 12-letter name, two different seeds are most unlikely to agree by chance.
  EXPECT_NE(Run({"effect", "sparkle", "Glimmerquill", "--seed", "1235", "--frames", "30"}).Out,
            first.Out);
}

TEST_F(EffectCli, OutputIsWrittenAsSaveWritesIt) {
  const std::string file = Path("anim.cfg");
  // The value of --game-fps comes back in the script's last line. The 100 ms of the first frame
  // become wait 6; the last frame has no wait after it, so its delay is not in the file.
  gq::TCliRun run = Run({"effect", "flash", "^1ab", "--output", file, "--game-fps", "250"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // With --output the frames go to the file alone, while the summary still goes to standard error.
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "2 frames, 200 ms, longest name 2 characters (4 bytes)\n");
  EXPECT_EQ(
      Contents(file),
      "set com_maxfps 30\r\nname \"^1ab\"\r\nwait 6\r\nname \"^0ab\"\r\nset com_maxfps 250\r\n");

  // A quote is left out of the name, so no frame is left with nothing to show.
  run = Run({"effect", "scroll", "a\"b", "--width", "1", "--gap", "0", "--output", file});
  // This run writes over the file of the one before. It gives no --game-fps, so the script ends
  // with the default of 125.
  EXPECT_EQ(run.Status, 0) << run.Err;
  // One character shows at a time with no gap, so the three characters typed would give three
  // frames; without the quote a and b are left, and so two.
  EXPECT_EQ(run.Err, "2 frames, 200 ms, longest name 1 character (1 byte)\n");
  EXPECT_EQ(Contents(file),
            "set com_maxfps 30\r\nname \"a\"\r\nwait 6\r\nname \"b\"\r\nset com_maxfps 125\r\n");

  // The folder "none" is not created for the user: the write fails with the system's own reason.
  run = Run({"effect", "flash", "ab", "--output", Path("none/anim.cfg")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "glimmerquill-cli: Cannot write \"" + Path("none/anim.cfg") +
                         "\": No such file or directory\n");
}

// The script is read, the new frames are put after its own and the whole is written anew, so the
// expected text covers the old part too.
TEST_F(EffectCli, AppendAddsTheFramesToAScriptAsNormalizeRewritesIt) {
  const std::string file = Path("anim.cfg");
  gq::TCliRun run = Run({"effect", "flash", "^1ab", "--output", file, "--game-fps", "250"});
  // The append below builds on this file, so the test stops here if it was not made.
  ASSERT_EQ(run.Status, 0) << run.Err;
  // No --game-fps is given here, so the 250 that the first run left in the script gives way to the
  // default of 125.
  run = Run({"effect", "fade", "ab", "--palette", "4,5", "--append", file});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  // The summary counts the two new frames, not the four the script now holds.
  EXPECT_EQ(run.Err, "2 frames, 200 ms, longest name 2 characters (4 bytes)\n");
  // The script's last frame kept no delay: it lasts as long as the first new frame.
  EXPECT_EQ(Contents(file),
            "set com_maxfps 30\r\nname \"^1ab\"\r\nwait 6\r\nname \"^0ab\"\r\nwait 6\r\n"
            "name \"^4ab\"\r\nwait 6\r\nname \"^5ab\"\r\nset com_maxfps 125\r\n");

  // A hand-written script: its unknown command is skipped and reported, and the rest written as
  // Save writes it.
  { std::ofstream(gq::FsPath(file), std::ios::binary) << "name ^1x\nbind x y\nwait 3\nname y\n"; }
  // Here --game-fps goes with --append, which like --output writes a script; without either it is
  // a usage error, as the table of those shows.
  run = Run({"effect", "--preset", "Rainbow cycle", "z", "--append", file, "--game-fps=90"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The message names the file and the line, here 2, and comes before the summary; skipping a
  // command leaves the status at 0.
  EXPECT_EQ(run.Err, file + ":2: unknown command \"bind\" skipped\n" +
                         "6 frames, 600 ms, longest name 1 character (3 bytes)\n");
  // Besides the lines being quoted and ended with CR LF, the old last frame y gains the wait of
  // the first new one. The single letter goes through the default palette 1,3,2,5,4,6 from its
  // first colour and then back from the end: 1,6,4,5,2,3.
  EXPECT_EQ(Contents(file),
            "set com_maxfps 30\r\nname \"^1x\"\r\nwait 3\r\nname \"y\"\r\nwait 6\r\n"
            "name \"^1z\"\r\nwait 6\r\nname \"^6z\"\r\nwait 6\r\nname \"^4z\"\r\nwait 6\r\n"
            "name \"^5z\"\r\nwait 6\r\nname \"^2z\"\r\nwait 6\r\nname \"^3z\"\r\n"
            "set com_maxfps 90\r\n");

  // With --strict the unknown command stops it, and the file is left alone.
  const std::string strict = Path("strict.cfg");
  { std::ofstream(gq::FsPath(strict), std::ios::binary) << "name a\nbind x y\n"; }
  run = Run({"effect", "flash", "b", "--append", strict, "--strict"});
  // A status of its own tells a script refused under --strict from a file error (1) and a usage
  // error (2).
  EXPECT_EQ(run.Status, 3);
  // The bare line feeds and unquoted name show that the file was not even rewritten with the same
  // content.
  EXPECT_EQ(Contents(strict), "name a\nbind x y\n");

  // There must be a script to add to.
  run = Run({"effect", "flash", "b", "--append", Path("none.cfg")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("none.cfg"), std::string::npos) << run.Err;
  // Unlike --output, --append does not create the file it is given.
  EXPECT_FALSE(fs::exists(Path("none.cfg")));
}

TEST_F(EffectCli, PresetsAreTheBuiltInOnesAndThoseSavedBesideTheSettings) {
  // The section Other has no Steps and must not turn up as a preset. Step2Cursor holds a character
  // code: 95 is the underscore that the output and the listing show.
  WritePresets(
      "; kept by the Effect box\n[Other]\nx=1\n"
      "[My flash]\nSteps=2\nStep1Effect=flash\nStep1Color=3\nStep1Delay=40\n"
      "Step2Effect=type\nStep2Cursor=95\n");
  // A saved preset is found in any letter case too, as a built-in one is.
  gq::TCliRun run = Run({"effect", "--preset", "my flash", "ab"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The steps run one after the other on the same name: two flash frames at 40 ms, then the
  // typing. The second step sets no delay or hold, so it gets 100 ms and a final 1000.
  EXPECT_EQ(run.Out, "40\tab\n40\t^3ab\n100\ta_\n1000\tab_\n");

  run = Run({"effect", "--list"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("\npresets (effect --preset PRESET NAME):\n"
                         "  Rainbow cycle: cycle\n"
                         "  Typed with a blinking cursor: type --cursor _ --blink 3 --hold 400 "
                         "--delay 120\n"),
            std::string::npos)
      << run.Out;
  // Saved presets follow the built-in ones, and an option left at its default is not listed.
  // Matching the end of the output also proves that nothing comes between or after these two.
  EXPECT_TRUE(run.Out.ends_with(
      "  Grand entrance: type --hold 300 --delay 80, then sweep --width 2 --delay 50, then "
      "flash --color 3 --delay 150\n"
      "  My flash: flash --color 3 --delay 40, then type --cursor _\n"))
      << run.Out;
}

// An installed program keeps its settings, and so its presets, in the configuration folder; a
// presets file beside it is another copy's.
TEST_F(EffectCli, AnInstalledProgramKeepsItsPresetsInTheConfigurationFolder) {
  // Both files are in place before the first run, so the data folder made between the runs is the
  // one thing that changes which of them is read.
  WritePresets("[Beside]\nSteps=1\nStep1Effect=flash\n");
  WritePresets("[Configured]\nSteps=1\nStep1Effect=fade\n", Dir / "config" / "Glimmerquill");
  gq::TCliRun run = Run({"effect", "--list"});
  EXPECT_NE(run.Out.find("  Beside: flash\n"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("Configured"), std::string::npos) << run.Out;

  // This folder is what makes the program count as installed. The macro has to hold a relative
  // path: joined with an absolute one, the part before it would be dropped.
  fs::create_directories(Dir / "bin" / GQ_DATADIR_FROM_BIN);
  run = Run({"effect", "--list"});
  EXPECT_NE(run.Out.find("  Configured: fade\n"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("Beside"), std::string::npos) << run.Out;
}

// The presets file is read as a script is: a FIFO there neither holds the command nor hides the
// built-in presets, and the user is told why theirs are missing.
TEST_F(EffectCli, APresetsFileThatCannotBeReadIsToldOf) {
  const std::string presets = Path("bin/presets.ini");
  // Nobody ever writes to this FIFO, so a plain open for reading would block and the test would
  // hang instead of failing.
  ASSERT_EQ(::mkfifo(presets.c_str(), 0600), 0);
  const std::string why = "glimmerquill-cli: Cannot read \"" + presets + "\": not a regular file\n";
  gq::TCliRun run = Run({"effect", "--list"});
  // The listing is still printed in full for the built-in presets; the status alone says that
  // something was missing from it.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, why);
  EXPECT_TRUE(run.Out.ends_with("flash --color 3 --delay 150\n")) << run.Out;
  // A built-in preset does not need the file, so the command succeeds.
  run = Run({"effect", "--preset", "slow glow", "ab"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // This name is not built in and might be in the unreadable file, so the answer is the read error
  // with status 1, not the usage error for an unknown preset.
  run = Run({"effect", "--preset", "My flash", "ab"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, why);
}

TEST_F(EffectCli, ListsTheEffectsWithTheirOptions) {
  const gq::TCliRun run = Run({"effect", "--list"});
  EXPECT_EQ(run.Status, 0);
  // The line breaks inside the strings tie them to whole lines. The search covers the whole
  // listing, so an option's line is not checked to stand under its own effect.
  for (const char* line :
       {"cycle: ", "\n  --palette CODES   default 1,3,2,5,4,6\n",
        "\nsweep: ", "\n  --color C         default 7, or 3 on a mostly white name\n",
        "\nfade: ", "\ntype: ", "\n  --cursor CHAR     default none\n",
        "\nscroll: ", "\nflash: ", "\n  --color C         default 0\n",
        "\nsparkle: ", "\n  --chance X        default 0.3\n", "\n  --frames N        default 12\n",
        "\n  --seed S          default random\n", "\n  --rounds N        default 1\n",
        "\n  --hold-each N     default 1\n", "\n  --blink N         default 0\n",
        "\ngradient: ", "\n  --frames N        default the name's length\n"})
    EXPECT_NE(run.Out.find(line), std::string::npos) << line;
}

// Every row must end with status 2, an empty standard output, the usage text and no file written.
TEST_F(EffectCli, UsageErrorsNameTheProblem) {
  const struct {
    Args Arguments;
    // A piece of the expected message, looked for anywhere in standard error. The count in the
    // gradient row is that of a bounce: 2 * 100000 - 2 = 199998.
    const char* Problem;
  } cases[] = {
      {{}, "no effect given"},
      {{"wobble", "ab"}, "unknown effect \"wobble\""},
      {{"cycle"}, "no NAME given"},
      {{"cycle", "a", "b"}, "\"b\" is extra"},
      {{"cycle", "ab", "--palette", "1,12"}, "palette code \"12\" is not 0 to 9"},
      {{"cycle", "ab", "--palette", ""}, "the palette is empty"},
      {{"cycle", "ab", "--palette",
        "1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3"},
       "the palette holds at most 32 colours, not 33"},
      {{"sparkle", "ab", "--frames", "100001"},
       "frames must be a whole number from 1 to 100000, not \"100001\""},
      {{"sweep", "ab", "--width", "-1"}, "width must be at least 1, not \"-1\""},
      {{"cycle", "ab", "--bounce"}, "--bounce does not apply to cycle"},
      {{"flash", "ab", "--palette", "1"}, "--palette does not apply to flash"},
      {{"cycle", "^1^2"}, "NAME \"^1^2\": the name has no visible character"},
      {{"cycle", ""}, "the name has no visible character"},
      {{"cycle", "ab", "--speed", "3"}, "unknown option \"--speed\""},
      {{"cycle", "ab", "--delay"}, "--delay needs a value"},
      {{"cycle", "ab", "--reverse=1"}, "--reverse takes no value"},
      {{"cycle", "ab", "--game-fps", "60"}, "--game-fps goes with --output"},
      {{"scroll", "ab", "--width", "256"}, "a frame would have 256 characters"},
      {{"sparkle", "ab", "--chance", "2"}, "chance must be a number from 0 to 1"},
      {{"type", "ab", "--cursor", "\""}, "the cursor cannot be a double quote or a line break"},
      {{"type", "ab", "--cursor", "\n"}, "the cursor cannot be a double quote or a line break"},
      {{"flash", "a\xe2\x98\x83"},
       "NAME \"a\xe2\x98\x83\": \"\xe2\x98\x83\" (U+2603) is not a character a name can hold"},
      {{"flash", "\xf0\x9f\x99\x82"}, "\"\xf0\x9f\x99\x82\" (U+1F642) is not a character"},
      {{"type", "ab", "--cursor", "\xe2\x98\x83"},
       "--cursor: \"\xe2\x98\x83\" (U+2603) is not a character a name can hold"},
      {{"type", "ab", "--cursor", "\xc3\xa9\xc3\xa9"},
       "cursor must be one character, not \"\xc3\xa9\xc3\xa9\""},
      {{"fade", "ab", "--rounds", "0"}, "rounds must be a whole number from 1 to 100000"},
      {{"cycle", "ab", "--hold-each", "x"}, "hold-each must be a whole number from 1 to 100000"},
      {{"sweep", "ab", "--rounds", "2"}, "--rounds does not apply to sweep"},
      {{"gradient", "ab", "--frames", "100000", "--bounce"},
       "the effect would make 199998 frames; at most 100000 go in at once"},
      {{"--preset", "Slow glow", "ab", "--delay", "50"},
       "--delay does not go with --preset: a preset has its own options"},
      {{"--preset", "Wobble", "ab"}, "unknown preset \"Wobble\" (effect --list shows them)"},
      {{"--preset", "Slow glow"}, "no NAME given"},
      {{"--preset", "Slow glow", "a", "b"}, "\"b\" is extra"},
      {{"--preset", "Slow glow", "^1"}, "NAME \"^1\": the name has no visible character"},
      {{"flash", "ab", "--append", "x.cfg"}, "--output and --append do not go together"},
      {{"flash", "ab", "--strict"}, "--strict goes with --append"},
  };
  for (const auto& c : cases) {
    Args args = c.Arguments;
    args.insert(args.begin(), "effect");
    // A command that wrongly went ahead would leave out.cfg behind. Some rows lean on this option:
    // --append clashes with it, and the --delay without a value is followed by --output, which
    // must not be taken as the value.
    args.push_back("--output");
    args.push_back(Path("out.cfg"));
    // The --game-fps row is an error just because --output is absent, so the two arguments added
    // above are taken off again. The size is tested first because shorter rows have no third
    // argument.
    if (c.Arguments.size() > 2 && c.Arguments[2] == "--game-fps") args.resize(args.size() - 2);
    const gq::TCliRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(c.Problem), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("Usage: glimmerquill-cli effect KIND NAME"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("out.cfg"))) << testing::PrintToString(args);
  }
}

TEST_F(EffectCli, HelpTellsHowToGiveANameThatStartsWithTwoDashes) {
  const gq::TCliRun run = Run({"effect", "--help"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("that starts with -- comes after --: effect flash -- --Glimmer--."),
            std::string::npos)
      << run.Out;
  // After -- an argument is a name even if it looks like an option. Here the kind stands before
  // the dashes; the table of effects has a row with it after them.
  EXPECT_EQ(Run({"effect", "flash", "--", "--Glimmer--"}).Out,
            "100\t--Glimmer--\n100\t^0--Glimmer--\n");
}
