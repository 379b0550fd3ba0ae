/*
 * Runs the built command-line program as a child process and compares its exit status, standard
 * output and standard error with the expected text. A test typically writes scripts into its own
 * folder with Put, hands their paths to Run, and reads written files back with Contents. Frames
 * arrive on standard output as delay, tab and name, while messages and the closing total go to
 * standard error, so data and report are checked apart. The statuses expected are 0 for success, 1
 * for work that could not be done, 2 for wrong usage and 3 for an unknown command under --strict.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/CliRunner.h"

namespace fs = std::filesystem;

namespace {

using TRun = gq::TCliRun;

class Cli : public gq::TCliTest {
 protected:
  // The temporary stream is closed at the end of its statement, so the bytes are written out
  // before a program is run on the file. Binary mode keeps the line ends as given.
  std::string Put(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
};

// A hand-written script, with the line ends to be put in for "\n".
const char* const HandWritten =
    "// my name\n"
    "set com_maxfps 30\n"
    "name \"^1Glim\"; wait 6\n"
    "NAME ^7^2mer; Wait 15\n"
    "name quill\n";

// Replaces each "\n" by `end`: "a\nb" with "\r\n" becomes "a\r\nb". Both branches are cast to void
// because the conditional operator needs one type.
std::string WithLineEnds(std::string text, const std::string& end) {
  std::string out;
  for (char c : text) c == '\n' ? void(out += end) : void(out += c);
  return out;
}

}  // namespace

// A wait of 6 reads as 100 ms and a wait of 15 as 250 ms; the last name has no wait after it and
// counts 20 ms, which makes 370 in all. NAME and Wait work in any case, and of the colour codes
// ^7^2 only the second stays. A bare "\r" must also end the comment on the first line, or the
// comment would swallow the whole script.
TEST_F(Cli, CheckPrintsTheFramesWhateverTheLineEnds) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string file = Put("anim.cfg", WithLineEnds(HandWritten, end));
    const TRun run = Run({"check", file});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "100\t^1Glim\n250\t^2mer\n20\tquill\n");
    EXPECT_EQ(run.Err, "3 frames, 370 ms\n");
  }
}

TEST_F(Cli, CheckReportsUnknownCommands) {
  const std::string file = Put("anim.cfg",
                               "seta cg_fov 90\r\n"
                               "name a; bind x \"say 1; wait 9\"; wait 6\r\n"
                               "\r\n"
                               "unbindall\r\n"
                               "name b\r\n");
  TRun run = Run({"check", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "100\ta\n20\tb\n");
  EXPECT_EQ(run.Err, file + ":1: unknown command \"cg_fov\" skipped\n" + file +
                         ":2: unknown command \"bind\" skipped\n" + file +
                         ":4: unknown command \"unbindall\" skipped\n"
                         "2 frames, 120 ms\n");

  // --strict stops at the first one, whichever side of the file it stands.
  run = Run({"--strict", "check", file});
  // Here the run ends with neither frames nor a total, and the message no longer says "skipped".
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, file + ":1: unknown command \"cg_fov\"\n");
}

TEST_F(Cli, FilesThatCannotBeReadOrWritten) {
  const std::string missing = Path("missing.cfg");
  TRun run = Run({"check", missing});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "glimmerquill-cli: Cannot open \"" + missing + "\": No such file or directory\n");

  const std::string in = Put("in.cfg", "name a");
  // The folder "none" does not exist, so the script is read without trouble and only the writing
  // fails.
  const std::string out = Path("none/out.cfg");
  run = Run({"normalize", in, out});
  EXPECT_EQ(run.Status, 1);
  // The error alone: no total of frames that went nowhere.
  EXPECT_EQ(run.Err, "glimmerquill-cli: Cannot write \"" + out + "\": No such file or directory\n");
}

// /dev/full can be opened, but each write to it fails for want of space. Output is often buffered,
// so such an error may show only at a flush; a command that did not check for it would end with
// status 0 and its answer lost.
TEST_F(Cli, AnAnswerThatCannotReachTheStandardOutputIsAFailure) {
  const std::string file = Put("anim.cfg", HandWritten);
  const std::vector<std::vector<std::string>> commands = {
      {"--help"},        {"effect", "--list"}, {"effect", "--help"},
      {"gif", "--help"}, {"check", file},      {"effect", "flash", "ab"}};
  for (const auto& args : commands) {
    const TRun run = Run(args, "/dev/full");
    EXPECT_EQ(run.Status, 1) << args[0] << " " << args.back();
    const std::string message = "glimmerquill-cli: Cannot write the standard output\n";
    const auto at = run.Err.find(message);
    // Has to stop the test here: with `at` at npos, at + 1 below would wrap to 0 and the search
    // for a second message would mean nothing.
    ASSERT_NE(at, std::string::npos) << args[0] << " " << args.back() << ": " << run.Err;
    EXPECT_EQ(run.Err.find(message, at + 1), std::string::npos) << "reported twice";
  }
}

TEST_F(Cli, NormalizeWritesWhatSaveWrites) {
  const std::string in = Put("in.cfg", WithLineEnds(HandWritten, "\n") + "echo hi\n");
  const std::string expected =
      "set com_maxfps 30\r\n"
      "name \"^1Glim\"\r\nwait 6\r\n"
      "name \"^2mer\"\r\nwait 15\r\n"
      "name \"quill\"\r\n"
      "set com_maxfps 125\r\n";
  TRun run = Run({"normalize", in, Path("out.cfg")});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, in + ":6: unknown command \"echo\" skipped\n3 frames, 370 ms\n");
  EXPECT_EQ(Contents(Path("out.cfg")), expected);

  for (const char* fps : {"--game-fps=250", "--game-fps"}) {
    std::vector<std::string> args = {"normalize", in, Path("out.cfg"), fps};
    if (std::string(fps) == "--game-fps") args.push_back("250");
    EXPECT_EQ(Run(args).Status, 0);
    // `expected` ends in "125\r\n", five characters, so the text from five before its end is just
    // the restored rate. The option must work both with "=" and with its value as the next
    // argument.
    EXPECT_EQ(Contents(Path("out.cfg")).substr(expected.size() - 5), "250\r\n");
  }

  // In place, and a quote in a hand-written name never reaches the written line.
  const std::string same = Put("same.cfg", "name a\"b;name c");
  // Input and output are the same path, so the script must have been read before it is replaced.
  EXPECT_EQ(Run({"normalize", same, same}).Status, 0);
  EXPECT_EQ(Contents(same),
            "set com_maxfps 30\r\nname \"ab\"\r\nname \"c\"\r\nset com_maxfps 125\r\n");

  // With --strict an unknown command leaves the output alone.
  EXPECT_EQ(Run({"normalize", "--strict", in, Path("strict.cfg")}).Status, 3);
  // The input still holds its echo line, so the run is refused, and the output must not even be
  // created empty.
  EXPECT_FALSE(fs::exists(Path("strict.cfg")));
}

// Sets up what an interrupted save leaves behind: a half-written script and, beside it, the
// earlier one under the same name plus ".recovery". The new save succeeds and says where the old
// script is; the copy must keep its bytes, since it may be the only whole version left.
TEST_F(Cli, NormalizeSaysWhereAnEarlierSaveThatDidNotFinishKeptTheOldScript) {
  const std::string in = Put("in.cfg", "name a");
  const std::string out = Put("out.cfg", "name \"half");
  const std::string copy = Put("out.cfg.recovery", "name \"old\"\r\n");
  const TRun run = Run({"normalize", in, out});
  EXPECT_EQ(run.Status, 0);
  EXPECT_TRUE(run.Err.ends_with("glimmerquill-cli: An earlier save of \"" + out +
                                "\" did not finish: the file as it was before that save is kept "
                                "in \"" +
                                copy + "\"\n"))
      << run.Err;
  // A single frame is written without the com_maxfps lines that the scripts of several frames
  // above get.
  EXPECT_EQ(Contents(out), "name \"a\"\r\n");
  EXPECT_EQ(Contents(copy), "name \"old\"\r\n");
}

// Covers a missing or unknown command, too few or too many files, unknown options, an option the
// command does not take, and a --game-fps value that is absent, out of range or no number. Wrong
// usage prints the usage text on standard error, whereas a request for help prints it on standard
// output with status 0.
TEST_F(Cli, UsageErrors) {
  const std::string file = Put("anim.cfg", "name a");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate", file},
      {"check"},
      {"check", file, file},
      {"normalize", file},
      {"check", file, "--verbose"},
      {"check", file, "-x"},
      {"check", file, "--game-fps", "60"},
      {"normalize", file, Path("o.cfg"), "--game-fps"},
      {"normalize", file, Path("o.cfg"), "--game-fps", "1001"},
      {"normalize", file, Path("o.cfg"), "--game-fps=fast"},
  };
  for (const auto& args : cases) {
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("Usage: glimmerquill-cli"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(Path("o.cfg")));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"check", "--help"}, {"normalize", "--help"}}) {
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.rfind("Usage: glimmerquill-cli check FILE", 0), 0u);
    EXPECT_EQ(run.Err, "");
  }

  // After "--", a file name may start with a dash.
  Put("-odd.cfg", "name a");
  const fs::path cwd = fs::current_path();
  // WorkFolder is empty, so the child inherits this process's folder, and the bare name "-odd.cfg"
  // is found there. The check that follows is an EXPECT, so a mismatch still reaches the line that
  // restores the folder for later tests.
  fs::current_path(Dir);
  EXPECT_EQ(Run({"check", "--", "-odd.cfg"}).Out, "20\ta\n");
  fs::current_path(cwd);
}

// The game frame rate's bounds and default reach the help and the errors of both commands.
TEST_F(Cli, GameFpsTextsNameItsBoundsAndDefault) {
  const std::string file = Put("anim.cfg", "name a");
  EXPECT_NE(Run({"--help"}).Out.find("a whole number from 0 to 1000; 125 unless given.\n"),
            std::string::npos);
  EXPECT_NE(Run({"effect", "--help"}).Out.find("the frame rate the script restores; 125\n"),
            std::string::npos);
  const std::string refused = "--game-fps must be a whole number from 0 to 1000, not \"-1\"";
  EXPECT_NE(Run({"normalize", file, Path("o.cfg"), "--game-fps=-1"}).Err.find(refused),
            std::string::npos);
  // As a separate argument, "-1" must be taken as the option's value and refused for its range,
  // not mistaken for an option of its own.
  EXPECT_NE(Run({"effect", "cycle", "ab", "--output", Path("o.cfg"), "--game-fps", "-1"})
                .Err.find(refused),
            std::string::npos);
  // Both bounds are themselves allowed; UsageErrors covers 1001, the first value above them.
  EXPECT_EQ(Run({"normalize", file, Path("o.cfg"), "--game-fps=1000"}).Status, 0);
  EXPECT_EQ(Run({"normalize", file, Path("o.cfg"), "--game-fps=0"}).Status, 0);
}

TEST_F(Cli, CheckReportsNamesCutTo255Characters) {
  const std::string long300(300, 'x');
  const std::string file = Put("long.cfg", "name " + std::string(255, 'a') + "\nwait 6\r\nname " +
                                               long300 + ";bind w quit\n");
  const TRun run = Run({"check", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "100\t" + std::string(255, 'a') + "\n20\t" + std::string(255, 'x') + "\n");
  EXPECT_EQ(run.Err, file + ":3: name cut to 255 characters\n" + file +
                         ":3: unknown command \"bind\" skipped\n2 frames, 120 ms\n");
}

// A quote in an unquoted name is left out and told of, so that the script and its rewrite give
// the same frames.
TEST_F(Cli, CheckReportsQuotesLeftOutAndAgreesWithTheNormalizedScript) {
  const std::string in =
      Put("in.cfg", "name a\"b\r\nwait 6\r\nname \"^1q\"\r\nname ^\"5;name x\"\r\n");
  const std::string out = Path("out.cfg");
  const std::string frames = "100\tab\n0\t^1q\n0\t5\n20\tx\n";
  TRun run = Run({"check", in});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, frames);
  EXPECT_EQ(run.Err, in + ":1: double quote left out of a name\n" + in +
                         ":4: double quote left out of a name\n" + in +
                         ":4: double quote left out of a name\n4 frames, 120 ms\n");

  ASSERT_EQ(Run({"normalize", in, out}).Status, 0);
  run = Run({"check", out});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, frames);
  EXPECT_EQ(run.Err, "4 frames, 120 ms\n");
}

// The long row of bytes holds the ways UTF-8 can be invalid: a byte that never occurs, a lead byte
// without its continuation, an overlong form, a surrogate, a value above U+10FFFF and a sequence
// cut short. Each such byte is shown as hex by itself, while the "(" after the lone lead byte
// stays as it is.
TEST_F(Cli, MessagesShowControlAndInvalidBytesAsHex) {
  // Each unknown command token, and how its message shows it.
  const std::pair<std::string, std::string> tokens[] = {
      {"\x1b]0:owned\x07", "\\x1B]0:owned\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[2J\x7f\t", "\\x1B[2J\\x7F\\x09"},
      {"caf\xc3\xa9-\xe2\x82\xac-\xf0\x9f\x99\x82", "caf\xc3\xa9-\xe2\x82\xac-\xf0\x9f\x99\x82"},
      {"\xff\xc3(\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
       "\\xFF\\xC3(\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xE2\\x82"},
      // C1 controls in UTF-8 (the 8-bit CSI U+009B, NEL U+0085) are controls too; U+00A0 is not.
      {"\xc2\x9b"
       "2J\xc2\x85\xc2\x80\xc2\x9f\xc2\xa0",
       "\\xC2\\x9B"
       "2J\\xC2\\x85\\xC2\\x80\\xC2\\x9F\xc2\xa0"},
  };
  std::string script = "name \x1b[2Jx\n", expected;
  int line = 2;
  // The real path holds an escape byte; the path expected in messages holds the four characters
  // \x1B in its place.
  const std::string file = Path("e\x1b[1m.cfg");
  const std::string shownFile = Path("e\\x1B[1m.cfg");
  for (const auto& [token, shown] : tokens) {
    script += token + "\n";
    expected +=
        shownFile + ":" + std::to_string(line++) + ": unknown command \"" + shown + "\" skipped\n";
  }
  Put("e\x1b[1m.cfg", script);
  const TRun run = Run({"check", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, expected + "1 frame, 20 ms\n");
  // Frame lines are data: the stored bytes, unchanged.
  EXPECT_EQ(run.Out, "20\t\x1b[2Jx\n");

  // File errors name the path the same way.
  const TRun missing = Run({"check", Path("gone\x07.cfg")});
  EXPECT_EQ(missing.Err, "glimmerquill-cli: Cannot open \"" + Path("gone\\x07.cfg") +
                             "\": No such file or directory\n");
}

// check, normalize and gif read their script alike, and tell of it alike: cut names, skipped
// commands and file names with a terminal's control bytes shown as \xHH, then the total.
TEST_F(Cli, EveryCommandReportsTheScriptItReadsAlike) {
  const std::string file = Put("t\x1b[1m.cfg", "name " + std::string(300, 'x') + "\n\x1b]0\n");
  const std::string shown = Path("t\\x1B[1m.cfg");
  const std::string report = shown + ":1: name cut to 255 characters\n" + shown +
                             ":2: unknown command \"\\x1B]0\" skipped\n1 frame, 20 ms\n";
  const std::vector<std::string> commands[] = {
      {"check", file},
      {"normalize", file, Path("out.cfg")},
      {"gif", file, Path("out.gif")},
  };
  for (const auto& args : commands) {
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 0) << args[0];
    EXPECT_EQ(run.Err, report) << args[0];
  }

  // A script with only a comment gives no frames, and for gif that is a failure with status 1,
  // with the path in the message shown in the same way.
  const std::string empty = Put("e\x07.cfg", "// nothing yet\n");
  const TRun run = Run({"gif", empty, Path("out2.gif")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "glimmerquill-cli: \"" + Path("e\\x07.cfg") + "\" has no frames; no GIF written\n");
}

// On a terminal a name's bytes could drive it as a message's could, so frame lines are shown as
// messages are; a pipe or a file gets the stored bytes.
TEST_F(Cli, FrameLinesAreShownSafelyOnATerminalAndStayBytesElsewhere) {
  // The literals are split after \x9b because a hex escape takes in every hex digit that follows,
  // so the "1" of "1mb" would otherwise become part of it.
  const std::string file = Put("t.cfg",
                               "name \x1b[2Jx; wait 6\n"
                               "name a\xc2\x9b"
                               "1mb; wait 6\n"
                               "name caf\xc3\xa9\xff\n");
  const std::string bytes =
      "100\t\x1b[2Jx\n100\ta\xc2\x9b"
      "1mb\n20\tcaf\xc3\xa9\xff\n";
  const std::string shown =
      "100\t\\x1B[2Jx\n100\ta\\xC2\\x9B"
      "1mb\n20\tcaf\xc3\xa9\\xFF\n";

  TRun run = RunOnTerminal({"check", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, shown);
  EXPECT_EQ(run.Err, "3 frames, 220 ms\n");
  EXPECT_EQ(Run({"check", file}).Out, bytes);

  // A second command that prints frames must follow the same rule. Its \x9b stands alone, without
  // the \xc2 lead byte, so it is shown as hex because it is invalid UTF-8.
  const std::vector<std::string> effect = {"effect", "flash",
                                           "a\x1b[1m\x9b"
                                           "b",
                                           "--color", "1"};
  run = RunOnTerminal(effect);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "100\ta\\x1B[1m\\x9B"
            "b\n100\t^1a\\x1B[1m\\x9B"
            "b\n");
  EXPECT_EQ(Run(effect).Out,
            "100\ta\x1b[1m\x9b"
            "b\n100\t^1a\x1b[1m\x9b"
            "b\n");
}

TEST_F(Cli, VersionAnswersAsTheWindowProgramDoes) {
  const TRun window = RunProgram(GQ_APP_PATH, {"--version"});
  // Must hold before the comparison below, or two programs that both failed with no output would
  // count as agreeing.
  ASSERT_EQ(window.Status, 0) << window.Err;
  EXPECT_TRUE(window.Out.starts_with("Glimmerquill ")) << window.Out;
  const TRun cli = Run({"--version"});
  EXPECT_EQ(cli.Status, 0);
  EXPECT_EQ(cli.Out, window.Out);
  EXPECT_EQ(cli.Err, "");
}
