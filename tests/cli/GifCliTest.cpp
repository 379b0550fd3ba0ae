/*
 * Runs the program's gif command as a separate process and checks its exit status, its messages
 * and the GIF it writes. A test puts a script in its temporary folder with Put, calls Gif and
 * decodes the file, or looks with Entries at what the folder holds after a failure. One test also
 * has Pillow and ImageMagick decode the same files and compares their pictures with this
 * decoder's. The rest cover timing, width, background, fonts, and the refusals that must leave the
 * script and the folder as they were.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/GifDecode.h"
#include "support/OtherDecoders.h"
#include "support/TempFolderTest.h"

namespace fs = std::filesystem;

namespace {

// What one run left behind. Status stays -1 when the program could not be started or was ended by
// a signal, so neither can pass for an exit status.
struct TRun {
  int Status = -1;
  std::string Err;
};

class GifCli : public gq::TTempFolderTest {
 protected:
  // Writes over a file of the same name and returns its path. The stream closes at the end of its
  // statement, so the program finds the whole text.
  std::string Put(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  // Runs `gif` with `args`, as the user nobody when `asNobody` (root could write anywhere), with
  // no display to draw on.
  TRun Gif(std::vector<std::string> args, bool asNobody = false,
           const std::string& program = GQ_CLI_PATH) const {
    // The program's path goes first because argv[0] is also what is spawned.
    args.insert(args.begin(), {program, "gif"});
    // setpriv now comes first and runs the program in its own place, so the status waited for is
    // the program's. Its path is given in full because posix_spawn does not search PATH.
    if (asNobody)
      args.insert(args.begin(),
                  {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
    // These pointers lead into the strings of args, so args must not change from here until the
    // program is spawned.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The environment is copied without the variables that name a display or a Qt platform, so the
    // program has to manage by itself even when the tests run on a desktop.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (!std::string_view(*e).starts_with("DISPLAY=") &&
          !std::string_view(*e).starts_with("QT_QPA_PLATFORM="))
        env.emplace_back(*e);
    // Filled only once env is complete: a vector that grows moves its strings, and the pointers
    // would be left dangling.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Kept out of the test's folder, since some tests list that folder to prove that nothing was
    // left there. The process number keeps test programs running side by side apart.
    const std::string err = "/tmp/gq-gif-cli-" + std::to_string(::getpid()) + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens these files before it starts setpriv, so the error file is opened with the
    // test's own rights. Standard output is thrown away; messages are read from standard error
    // alone.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    TRun run;
    pid_t pid;
    // posix_spawn returns an error number rather than setting errno, and 0 means the child was
    // started.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after the child has ended, so the text is complete.
    run.Err = Contents(err);
    fs::remove(err);
    return run;
  }

  // Names alone, sorted because a directory is listed in no fixed order.
  std::vector<std::string> Entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A copy of the TrueType font `from` whose family is `family`: its name table replaced by one
// that holds the family, the style "Regular", the full name and the PostScript name.
void WriteRenamedFont(const std::string& from, const std::string& to, const std::string& family) {
  std::ifstream file(from, std::ios::binary);
  std::string font{std::istreambuf_iterator<char>(file), {}};
  // Appends the low 16 bits with the high byte first, the byte order of TrueType files.
  const auto u16 = [](std::string& out, unsigned v) {
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xFF);
  };
  // The records are of 12 bytes each and point into strings, which holds the texts end to end.
  std::string records, strings;
  // Platform 1 is Macintosh and 3 is Windows. Records have to be in ascending order of platform
  // and then of name number, which the order of these two loops gives.
  for (const unsigned platform : {1u, 3u}) {
    for (const auto& [id, text] :
         {std::pair<unsigned, std::string>{1, family}, {2, "Regular"}, {4, family}, {6, family}}) {
      std::string encoded;
      // A zero before each byte makes UTF-16BE of plain ASCII, so the family name has to be ASCII.
      for (const char c : text) {
        if (platform == 3) encoded += '\0';  // UTF-16BE on the Windows platform
        encoded += c;
      }
      // The last two values are the text's length in bytes and where it starts in strings, so the
      // text may be appended only after its record. For the family ZID the first record has length
      // 3 at 0, and the style's has 7 at 3.
      for (const unsigned v :
           {platform, platform == 3 ? 1u : 0u, platform == 3 ? 0x409u : 0u, id,
            static_cast<unsigned>(encoded.size()), static_cast<unsigned>(strings.size())})
        u16(records, v);
      strings += encoded;
    }
  }
  std::string name;
  // The table's header: format 0, the number of records and where the texts begin.
  u16(name, 0);
  // Two platforms with four names each; it must change together with the loops above.
  u16(name, 8);
  // The header's 6 bytes and 8 records of 12 put the texts at byte 102.
  u16(name, static_cast<unsigned>(6 + records.size()));
  name += records + strings;
  // Tables start at a multiple of four bytes, so the font is filled up with zeros first: a size of
  // 10 would become 12, and 12 would stay.
  font.resize((font.size() + 3) / 4 * 4, '\0');
  const std::size_t offset = font.size();
  // The new table goes at the end, so no other table moves and their offsets still hold.
  font += name;
  const auto put32 = [&font](std::size_t at, std::size_t v) {
    for (int i = 0; i < 4; ++i) font[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  // The number of tables is at bytes 4 and 5. Without the casts a byte above 127 would be negative
  // where char is signed and spoil the sum.
  const unsigned tables =
      static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
  // The table directory starts at byte 12 with 16 bytes a table: the tag is at 0, the offset at 8
  // and the length at 12. Pointing the entry for "name" at the new table is what replaces the old
  // one.
  for (unsigned i = 0; i < tables; ++i)
    if (font.compare(12 + 16 * i, 4, "name") == 0) {
      put32(12 + 16 * i + 8, offset);
      put32(12 + 16 * i + 12, name.size());
    }
  std::ofstream(to, std::ios::binary) << font;
}

// Waits of 6 and 15 at 30 a second: 100 and 250 ms; no wait follows the last name.
const char* const Script =
    "name \"^1Glim\"; wait 6\n"
    "name ^2mer; wait 15\n"
    "name quill\n";

TEST_F(GifCli, WritesEveryFrameOfTheScriptWithNoDisplay) {
  const std::string in = Put("anim.cfg", Script);
  const std::string out = Path("anim.gif");
  const TRun run = Gif({in, out, "--scale", "3", "--width", "strip"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The last frame has no wait and counts as 20 ms in this sum, 100 + 250 + 20, though the GIF
  // shows it for longer.
  EXPECT_EQ(run.Err, "3 frames, 370 ms\n");
  const gq::TDecodedGif gif = gq::DecodeGif(out);
  ASSERT_TRUE(gif.Ok);
  // The strip is 341 by 20 pixels before scaling.
  EXPECT_EQ(gif.Width, 3 * 341);
  EXPECT_EQ(gif.Height, 3 * 20);
  EXPECT_TRUE(gif.LoopsForever);
  // The last frame holds for the pause Play with Loop makes before it starts again.
  EXPECT_THAT(gif.Delays(), testing::ElementsAre(10, 25, 100));
}

// --last is read as a delay is: held within 20 and 60000 ms.
TEST_F(GifCli, LastSetsHowLongTheLastFrameShows) {
  const std::string in = Put("anim.cfg", Script);
  // The numbers expected are hundredths of a second, as a GIF stores them: 250 ms is 25, and 5 ms
  // is raised to 20, so 2. The longest value does not fit in 32 bits and must still end at the
  // upper limit instead of failing.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"--last", "250"}, 25}, {{"--last=40"}, 4},          {{"--last", "5"}, 2},
      {{"--last", "-3"}, 2},   {{"--last", "60001"}, 6000}, {{"--last", "99999999999"}, 6000},
  };
  for (const auto& [options, last] : cases) {
    SCOPED_TRACE(options.back());
    std::vector<std::string> args = {in, Path("a.gif")};
    args.insert(args.end(), options.begin(), options.end());
    const TRun run = Gif(args);
    // Every row writes the same file, so after a failed run the picture of the row before could be
    // decoded in its place.
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(gq::DecodeGif(Path("a.gif")).Delays(), testing::ElementsAre(10, 25, last));
  }
}

// Fitted, a GIF is as wide as its widest name: the advances of its characters with a margin of
// 2 on either side, so that n letters W take 4 + n times the width of one.
TEST_F(GifCli, TheWidthFitsTheWidestNameOrIsTheOneChosen) {
  // A fixed font file, so that the widths do not depend on which font the program would pick by
  // itself.
  const std::string font = "--font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // An EXPECT in here because ASSERT returns without a value, which a function that returns the
  // width cannot do.
  const auto widthOf = [&](const std::string& script, std::vector<std::string> options) {
    const std::string in = Put("w.cfg", script);
    std::vector<std::string> args = {in, Path("w.gif"), font};
    args.insert(args.end(), options.begin(), options.end());
    const TRun run = Gif(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    return gq::DecodeGif(Path("w.gif")).Width;
  };
  const auto ws = [](int n) {
    return "name \"^1" + std::string(static_cast<std::size_t>(n), 'W') + "\"\n";
  };
  // The margins of 2 on both sides are taken off, which leaves the advance of one W.
  const int one = widthOf(ws(1), {}) - 4;
  ASSERT_GT(one, 5);
  EXPECT_EQ(widthOf(ws(10), {}), 4 + 10 * one);
  EXPECT_EQ(widthOf(ws(255), {"--width", "fit"}), 4 + 255 * one);
  EXPECT_GT(4 + 255 * one, 341);
  EXPECT_EQ(widthOf(ws(255), {"--scale", "2"}), 2 * (4 + 255 * one));
  // The widest name is the middle one, so measuring just the first or the last would be noticed.
  EXPECT_EQ(widthOf(ws(2) + "wait 3\n" + ws(7) + "wait 3\n" + ws(3), {}), 4 + 7 * one);

  EXPECT_EQ(widthOf(ws(255), {"--width", "strip"}), 341);
  EXPECT_EQ(widthOf(ws(1), {"--width=strip", "--scale=2"}), 682);
  // The width chosen is in pixels before scaling, so 500 at scale 2 comes out as 1000.
  EXPECT_EQ(widthOf(ws(255), {"--width", "500", "--scale", "2"}), 1000);
  // The largest width allowed. At the largest scale, 4, it makes 65532 pixels, which still fits
  // the 16 bits a GIF has for its width; 16384 would make 65536.
  EXPECT_EQ(widthOf(ws(1), {"--width", "16383"}), 16383);
  EXPECT_EQ(widthOf(ws(1), {"--width", "1"}), 1);
}

// The corner of the first picture shows the background chosen: the preview's grey unless told.
TEST_F(GifCli, TheBackgroundIsGreyDarkOrTransparent) {
  const std::string in = Put("anim.cfg", Script);
  const std::pair<std::vector<std::string>, std::uint32_t> cases[] = {
      {{}, 0xAFAFAF},
      {{"--background", "grey"}, 0xAFAFAF},
      {{"--background=dark"}, 0x181A20},
      {{"--background", "transparent"}, gq::ShowsNothing},
  };
  for (const auto& [options, corner] : cases) {
    SCOPED_TRACE(options.empty() ? "default" : options.back());
    std::vector<std::string> args = {in, Path("a.gif")};
    args.insert(args.end(), options.begin(), options.end());
    const TRun run = Gif(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const gq::TDecodedGif gif = gq::DecodeGif(Path("a.gif"));
    ASSERT_TRUE(gif.Ok);
    // The checked at() turns a GIF with no picture or no pixels into a test failure rather than a
    // read out of bounds.
    EXPECT_EQ(gif.Shown().at(0).Rgb.at(0), corner);
  }
}

// Names whose GIFs came out on an opaque box in decoders that start from the screen's background
// colour: the first ink a solid block, dots that go one by one, a blank frame between two names.
// Pillow and ImageMagick show every picture as giflib drawn by a browser's rules does, with the
// background chosen in its corner.
TEST_F(GifCli, EveryDecoderShowsTheBackgroundInEveryFrame) {
  const std::pair<const char*, std::string> scripts[] = {
      {"bar", "name \"^1_\"\nwait 30\nname \"^2Hi\"\nwait 30\n"},
      {"dots",
       "name \"^1....\"\nwait 9\nname \"^1...\"\nwait 9\nname \"^1..\"\nwait 9\n"
       "name \"^1.\"\nwait 9\nname \" \"\nwait 9\n"},
      {"blank", "name \"^1Hi\"\nwait 15\nname \" \"\nwait 15\nname \"^2Hi\"\nwait 15\n"},
  };
  const std::pair<const char*, std::uint32_t> backgrounds[] = {
      {"grey", 0xAFAFAF}, {"dark", 0x181A20}, {"transparent", gq::ShowsNothing}};
  // gifs[g] and shown[g] belong to the same file, so both must get one entry in each round of the
  // loops; 3 scripts, 3 backgrounds and 2 scales make 18.
  std::vector<std::string> gifs;
  std::vector<std::vector<gq::TShownPicture>> shown;
  for (const auto& [name, script] : scripts) {
    const std::string in = Put((std::string(name) + ".cfg").c_str(), script);
    for (const auto& [background, corner] : backgrounds) {
      for (const char* scale : {"1", "3"}) {
        const std::string out = Path(std::string(name) + "-" + background + scale + ".gif");
        SCOPED_TRACE(out);
        const TRun run = Gif({in, out, "--background", background, "--scale", scale});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const gq::TDecodedGif gif = gq::DecodeGif(out);
        ASSERT_TRUE(gif.Ok);
        shown.push_back(gif.Shown());
        // The corner is tested in every picture, as a background could be right in the first and
        // go wrong when a later one is drawn over it.
        for (const gq::TShownPicture& picture : shown.back()) EXPECT_EQ(picture.Rgb[0], corner);
        const gq::TDecoderPictures magick = gq::MagickPictures(out, Path("magick.rgba"));
        // The first entry of Gifs is used next, so a decoder that failed has to stop the test
        // here.
        ASSERT_EQ(magick.Error, "");
        EXPECT_EQ(gq::DifferenceInTime(magick.Gifs[0], shown.back()), "") << "ImageMagick";
        gifs.push_back(out);
      }
    }
  }
  // Pillow gets the 18 files in one call after the loops, while ImageMagick is run for each file
  // as it is made.
  const gq::TDecoderPictures pillow = gq::PillowPictures(gifs, Path("pillow.bin"));
  ASSERT_EQ(pillow.Error, "");
  for (std::size_t g = 0; g < gifs.size(); ++g)
    EXPECT_EQ(gq::DifferenceInTime(pillow.Gifs[g], shown[g]), "") << "Pillow, " << gifs[g];
}

TEST_F(GifCli, AFontFileIsDrawnWith) {
  const std::string in = Put("anim.cfg", Script);
  const std::string serif = Path("serif.gif"), sans = Path("sans.gif");
  ASSERT_EQ(Gif({in, serif, "--font=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"}).Status,
            0);
  ASSERT_EQ(
      Gif({in, sans, "--font", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}).Status, 0);
  // Same script, different fonts: equal files would mean that the option had no effect.
  EXPECT_NE(Contents(serif), Contents(sans));

  // The script is a regular file and can be read but is no font, which gives a message of its own,
  // unlike that for a FIFO or a missing file.
  const TRun bad = Gif({in, Path("bad.gif"), "--font", in});
  EXPECT_EQ(bad.Status, 1);
  EXPECT_EQ(bad.Err, "glimmerquill-cli: Cannot read the font \"" + in + "\"\n");
  EXPECT_FALSE(fs::exists(Path("bad.gif")));
}

// The game font is looked for as the window looks for it: beside the program, read only when it
// is a regular file.
TEST_F(GifCli, TheGameFontBesideTheProgramIsFoundAsTheWindowFindsIt) {
  const std::string serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  if (!fs::exists(serif)) GTEST_SKIP() << "no font file to stand in";
  const std::string in = Put("anim.cfg", Script);
  fs::create_directory(Dir / "bin");
  const std::string program = (Dir / "bin" / "glimmerquill-cli").string();
  const std::string zid = (Dir / "bin" / "ZID.TTF").string();
  // The program is copied so that a font can be put beside it without changing the build's folder.
  fs::copy_file(GQ_CLI_PATH, program);
  WriteRenamedFont(serif, zid, "ZID");

  ASSERT_EQ(Gif({in, Path("beside.gif")}, false, program).Status, 0);
  ASSERT_EQ(Gif({in, Path("given.gif"), "--font", zid}).Status, 0);
  ASSERT_EQ(Gif({in, Path("none.gif")}).Status, 0);
  // Equality with the GIF made by --font shows which font was used; the difference from the run
  // with no font beside the program shows that the equality is not just two runs ignoring the
  // file.
  EXPECT_EQ(Contents(Path("beside.gif")), Contents(Path("given.gif")));
  EXPECT_NE(Contents(Path("beside.gif")), Contents(Path("none.gif")));

  fs::remove(zid);
  // The same name is now a FIFO. A font the program looks for by itself is passed over and the GIF
  // comes out as with none, while one named with --font is refused.
  ASSERT_EQ(::mkfifo(zid.c_str(), 0600), 0);
  const TRun run = Gif({in, Path("fifo.gif")}, false, program);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Contents(Path("fifo.gif")), Contents(Path("none.gif")));
}

// A font is read as a script is: a FIFO would otherwise hold the command until a writer came.
TEST_F(GifCli, AFontThatIsNoRegularFileIsRefusedAtOnce) {
  const std::string in = Put("anim.cfg", Script);
  const std::string fifo = Path("font.ttf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO and a folder exist but are not regular files; a missing file is told apart by the
  // system's reason for not opening it.
  const struct {
    std::string Font, Err;
  } cases[] = {
      {fifo, "glimmerquill-cli: Cannot read \"" + fifo + "\": not a regular file\n"},
      {Dir.string(),
       "glimmerquill-cli: Cannot read \"" + Dir.string() + "\": not a regular file\n"},
      {Path("none.ttf"),
       "glimmerquill-cli: Cannot open \"" + Path("none.ttf") + "\": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const TRun run = Gif({in, Path("a.gif"), "--font", c.Font});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_FALSE(fs::exists(Path("a.gif")));
  }
}

TEST_F(GifCli, ErrorsLeaveNoFile) {
  const std::string in = Put("anim.cfg", Script);
  // A script of comments alone is valid but has no frames, so no GIF can be made of it.
  const std::string empty = Put("empty.cfg", "// nothing yet\n");
  const std::string strict = Put("odd.cfg", "bind x y\nname a\n");
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    // Just the beginning of the message is compared. The error in a strict script starts with the
    // script's path and line instead of the program's name.
    std::string ErrStart;
  };
  std::vector<TCase> cases = {
      {{in, Path("no/such/a.gif")},
       1,
       "glimmerquill-cli: Cannot write \"" + Path("no/such/a.gif") +
           "\": No such file or directory\n"},
      {{empty, Path("a.gif")},
       1,
       "glimmerquill-cli: \"" + empty + "\" has no frames; no GIF written\n"},
      {{Path("missing.cfg"), Path("a.gif")}, 1, "glimmerquill-cli: Cannot open \""},
      {{strict, Path("a.gif"), "--strict"}, 3, strict + ":1: unknown command \"bind\"\n"},
      {{in, Path("a.gif"), "--scale", "5"},
       2,
       "glimmerquill-cli: --scale must be a whole number from 1 to 4, not \"5\"\n"},
      {{in}, 2, "glimmerquill-cli: gif takes two files, not 1\n"},
      {{in, Path("a.gif"), "--last", "1.5"},
       2,
       "glimmerquill-cli: --last must be a whole number of milliseconds, not \"1.5\"\n"},
      {{in, Path("a.gif"), "--last="},
       2,
       "glimmerquill-cli: --last must be a whole number of milliseconds, not \"\"\n"},
      {{in, Path("a.gif"), "--last"}, 2, "glimmerquill-cli: --last needs a value\n"},
      {{in, Path("a.gif"), "--width"}, 2, "glimmerquill-cli: --width needs a value\n"},
      {{in, Path("a.gif"), "--background"}, 2, "glimmerquill-cli: --background needs a value\n"},
  };
  // The words are matched exactly, so another spelling or a capital letter is refused.
  for (const char* background : {"gray", "Dark", "", "none"})
    cases.push_back({{in, Path("a.gif"), "--background", background},
                     2,
                     std::string("glimmerquill-cli: --background must be grey, dark or "
                                 "transparent, not \"") +
                         background + "\"\n"});
  // 0 and 16384 lie just outside the range. A width out of range is refused, where --last is moved
  // to its nearest limit.
  for (const char* width : {"0", "16384", "-5", "wide", "Fit", "", "3px"})
    cases.push_back(
        {{in, Path("a.gif"), "--width", width},
         2,
         std::string("glimmerquill-cli: --width must be fit, strip or a whole number of "
                     "pixels from 1 to 16383, not \"") +
             width + "\"\n"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.back());
    const TRun run = Gif(c.Args);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_TRUE(run.Err.starts_with(c.ErrStart)) << run.Err;
    // Listing the whole folder would also show a GIF left half written under some other name.
    EXPECT_THAT(Entries(Dir), testing::UnorderedElementsAre("anim.cfg", "empty.cfg", "odd.cfg"));
  }
}

TEST_F(GifCli, NeverWritesOverTheScriptItExports) {
  const std::string in = Put("anim.cfg", Script);
  // A hard link is the same file under another name that no path leads back to, so comparing
  // paths, even with links resolved, would not find it.
  fs::create_hard_link(in, Dir / "hard.cfg");
  fs::create_symlink("anim.cfg", Dir / "soft.cfg");
  // The last row turns the link around: the script is read through it and the output is the real
  // file.
  const std::pair<std::string, std::string> cases[] = {
      {in, in},
      {in, (Dir / "." / "anim.cfg").string()},
      {in, Path("hard.cfg")},
      {in, Path("soft.cfg")},
      {Path("soft.cfg"), in},
  };
  for (const auto& [script, out] : cases) {
    SCOPED_TRACE(script + " " + out);
    const TRun run = Gif({script, out});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.ends_with("glimmerquill-cli: Cannot write \"" + out +
                                  "\": it is the script being exported\n"))
        << run.Err;
    // Opening the output for writing would already have emptied the script, so its text is checked
    // and not just the message.
    EXPECT_EQ(Contents(in), Script);
    EXPECT_THAT(Entries(Dir), testing::UnorderedElementsAre("anim.cfg", "hard.cfg", "soft.cfg"));
  }
}

TEST_F(GifCli, AReadOnlyFolderIsRefused) {
  // Root may write whatever the folder's mode says, so the command is run as nobody then. Any
  // other user is stopped by the mode itself and could not change to nobody.
  const bool root = ::geteuid() == 0;
  // The other user has to be able to enter this folder and read the script, or the command would
  // fail for the wrong reason.
  ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0);
  const std::string in = Put("anim.cfg", Script);
  ASSERT_EQ(::chmod(in.c_str(), 0644), 0);
  fs::create_directory(Dir / "locked");
  // Readable and open to enter but not writable, so that creating the GIF is the step that fails.
  ASSERT_EQ(::chmod((Dir / "locked").c_str(), 0555), 0);
  const std::string out = (Dir / "locked" / "a.gif").string();
  const TRun run = Gif({in, out}, root);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "glimmerquill-cli: Cannot write \"" + out + "\": Permission denied\n");
  EXPECT_TRUE(Entries(Dir / "locked").empty());
  ::chmod((Dir / "locked").c_str(), 0755);
}

}  // namespace
