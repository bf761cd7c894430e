// The profile file beside the executable: its name, its integers and the window placement rule.

#include "window/framework/ProfileFile.h"
#include "platform/Dialog.h"
#include "window/framework/ProfileLocation.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks how a profile's path follows from the executable's path, how integers and strings pass
// through the file, and how a window's rectangle is saved and restored. The path tests work on
// made-up names, while the fixture's tests each get a fresh temporary folder. There a ProfileFile
// is built for an executable name and its file is either written as text and read through the
// class, or written through the class and compared as text. The placement tests add a real dialog,
// whose outer rectangle is compared after RestorePlacement.
class ProfileFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "profile-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and the folder
    // name is taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Only a name is formed. No executable has to exist there, since the profile path is derived
  // from the text.
  std::string Exe(const char *name) const { return (dir_ / name).string(); }
  static void WriteFile(const std::string &path, const std::string &content) {
    // The temporary stream closes at the end of the statement, so the content is on file before a
    // profile reads it. An earlier file is replaced, which lets loops reuse one path.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

// A final ".exe" is replaced, so my.tool.exe gives my.tool.ini, while the other endings are kept
// and extended, so a.ex gives a.ex.ini. A file name that is nothing but ".exe" counts as a name,
// not as an extension, and a dot in a folder name plays no part. Null and empty paths give an
// empty profile path.
TEST(ProfilePathTest, NamesTheProfileAfterTheExecutable) {
  const std::string longName(507 - 3, 'n'); // "/x/" and these: a profile path of 511 characters
  const struct {
    const char *exePath;
    std::string profilePath;
  } cases[] = {
      {"/x/fontrel", "/x/fontrel.ini"},
      {"/x/tool.exe", "/x/tool.ini"},
      {"/x/fontrel-renamed", "/x/fontrel-renamed.ini"},
      {"/x/my.tool.exe", "/x/my.tool.ini"},
      {"/x.d/fontrel", "/x.d/fontrel.ini"},
      {"/x/a.ex", "/x/a.ex.ini"},
      {"/x/.exe", "/x/.exe.ini"},
      {"tool.exe", "tool.ini"},
      {nullptr, ""},
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.exePath != nullptr ? c.exePath : "(null)");
    EXPECT_EQ(ProfileFile(c.exePath).Path(), c.profilePath);
  }
  EXPECT_EQ(ProfileFile(("/x/" + longName).c_str()).Path(), "/x/" + longName + ".ini");
}

// The surroundings are, in order, whether the executable's folder can be written, the install
// folder, XDG_CONFIG_HOME and the home folder. The profile stays beside the executable only if
// that folder is writable and is not the install folder. Otherwise it goes below an absolute
// XDG_CONFIG_HOME, or else below .config in the home folder. The subfolder is fontrel even for a
// renamed executable, whose name only changes the file: tool.exe gives fontrel/tool.ini. With
// neither base folder, both results are empty.
TEST(ProfileLocationTest, ABuiltCopyKeepsItBesideAnInstalledOneInTheConfigurationFolder) {
  const struct {
    const char *what;
    const char *exePath;
    ProfileSurroundings surroundings;
    ProfileLocation expected;
  } cases[] = {
      {"run where it was built",
       "/src/build/fontrel",
       {true, "/usr/local/bin", "", "/home/u"},
       {"", "/src/build/fontrel.ini"}},
      {"a folder the user cannot write",
       "/opt/f/bin/fontrel",
       {false, "/usr/local/bin", "", "/home/u"},
       {"/home/u/.config/fontrel", "/home/u/.config/fontrel/fontrel.ini"}},
      {"the install folder, writable (root)",
       "/usr/local/bin/fontrel",
       {true, "/usr/local/bin", "", "/root"},
       {"/root/.config/fontrel", "/root/.config/fontrel/fontrel.ini"}},
      {"XDG_CONFIG_HOME set",
       "/usr/bin/fontrel",
       {false, "", "/cfg", "/home/u"},
       {"/cfg/fontrel", "/cfg/fontrel/fontrel.ini"}},
      {"XDG_CONFIG_HOME relative, not used",
       "/usr/bin/fontrel",
       {false, "", "cfg", "/home/u"},
       {"/home/u/.config/fontrel", "/home/u/.config/fontrel/fontrel.ini"}},
      {"renamed and installed",
       "/usr/bin/tool.exe",
       {false, "", "", "/home/u"},
       {"/home/u/.config/fontrel", "/home/u/.config/fontrel/tool.ini"}},
      {"installed, no home", "/usr/bin/fontrel", {false, "", "", ""}, {"", ""}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const ProfileLocation location = LocateProfile(c.exePath, c.surroundings);
    EXPECT_EQ(location.folder, c.expected.folder);
    EXPECT_EQ(location.path, c.expected.path);
  }
}

TEST(ProfilePathTest, APathThatDoesNotFitIsNotUsed) {
  const std::string justFits = "/x/" + std::string(504, 'n') + ".exe"; // 511 characters
  // One character more, 512 in all. Replacing the extension keeps the length, so the profile path
  // is too long as well.
  const std::string tooLongWithExtension = "/x/n" + justFits.substr(3);
  const std::string tooLong = "/x/" + std::string(505, 'n'); // 512 with ".ini"
  // The first 508 characters are 3 + 504 and the dot, so only "exe" is exchanged and the result is
  // again 511 long.
  EXPECT_EQ(ProfileFile(justFits.c_str()).Path(), justFits.substr(0, 508) + "ini");
  EXPECT_STREQ(ProfileFile(tooLongWithExtension.c_str()).Path(), "");
  EXPECT_STREQ(ProfileFile(tooLong.c_str()).Path(), "");
  // Without a path, reading gives 0, just as a missing key does.
  EXPECT_EQ(ProfileFile(tooLong.c_str()).ReadInt("Window", "Left"), 0);
}

TEST(ProfilePathTest, TheRunningExecutableGivesThePathOfTheGlobal) {
  char exe[4096];
  // readlink adds no terminating null, so the string below is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe);
  ASSERT_GT(length, 0);
  const std::string expected = std::string(exe, static_cast<std::size_t>(length)) + ".ini";
  EXPECT_EQ(ProfileFile().Path(), expected);
  // The global object must come to the same path as one constructed here without arguments.
  EXPECT_EQ(theProfileFile.Path(), expected);
}

TEST_F(ProfileFileTest, ReadsIntegersAsAtoiDoes) {
  const ProfileFile profile(Exe("tool.exe").c_str());
  // Digits are read up to the first other character, leading blanks and a sign are accepted, and
  // text without a number gives 0. A missing key or section gives 0 too, so a caller cannot tell
  // it from a stored 0.
  WriteFile(profile.Path(), "[Window]\nLeft=120abc\nTop=abc\nRight= -42\nBottom=+7\n");
  const struct {
    const char *section;
    const char *key;
    int32_t value;
  } cases[] = {
      {"Window", "Left", 120}, {"Window", "Top", 0},   {"Window", "Right", -42},
      {"Window", "Bottom", 7}, {"Window", "Width", 0}, {"SettingWindow", "Left", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(profile.ReadInt(c.section, c.key), c.value);
  }
  EXPECT_EQ(ProfileFile(Exe("other").c_str()).ReadInt("Window", "Left"), 0); // no file
}

TEST_F(ProfileFileTest, ReadStringCopiesAtMostSizeMinusOneCharacters) {
  const ProfileFile profile(Exe("tool.exe").c_str());
  WriteFile(profile.Path(), "[Window]\nText=0123456789\n");
  char buffer[8] = "#######";
  profile.ReadString("Window", "Text", buffer, 5);
  // All eight bytes are compared: four characters, the null that takes the fifth place, then two
  // untouched fillers and the original terminator. This shows that nothing past the given size is
  // written.
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("0123\0##\0", 8));
  profile.ReadString("Window", "Missing", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");
}

TEST_F(ProfileFileTest, WritesIntegersInDecimalAndKeepsTheRest) {
  const ProfileFile profile(Exe("tool.exe").c_str());
  WriteFile(profile.Path(), "; placement\n[Window]\nLeft=1\n");
  // The two extremes check the sign and the full range. Left already exists and is replaced where
  // it stands, while Top and Right are added behind it and the comment line survives.
  profile.WriteInt("Window", "Left", INT32_MIN);
  profile.WriteInt("Window", "Top", INT32_MAX);
  profile.WriteInt("Window", "Right", 0);
  EXPECT_EQ(ReadFile(profile.Path()),
            "; placement\n[Window]\nLeft=-2147483648\nTop=2147483647\nRight=0\n");
  EXPECT_EQ(profile.ReadInt("Window", "Left"), INT32_MIN);
}

TEST_F(ProfileFileTest, ARenamedExecutableUsesItsOwnProfile) {
  const ProfileFile original(Exe("fontrel").c_str());
  // No profile exists yet, so the first write has to create the file.
  original.WriteInt("Window", "Left", 100);
  const ProfileFile renamed(Exe("fontrel-v2").c_str());
  EXPECT_EQ(renamed.ReadInt("Window", "Left"), 0);
  renamed.WriteInt("Window", "Left", 200);
  EXPECT_EQ(original.ReadInt("Window", "Left"), 100);
  EXPECT_TRUE(fs::exists(Exe("fontrel.ini")));
  EXPECT_TRUE(fs::exists(Exe("fontrel-v2.ini")));
}

using Corners = std::array<int32_t, 4>;

// A plain top-level window, as the framework's windows are made.
class PlainWindow : public Dialog {
public:
  PlainWindow()
      : Dialog(DialogTemplate{1,
                              "Placement",
                              0,
                              0,
                              100,
                              60,
                              "ＭＳ Ｐゴシック",
                              9,
                              WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                              0,
                              {}},
               nullptr) {
    Create();
    // MoveWindow takes a width and a height, so the corners are turned into 200 by 150.
    MoveWindow(kStart[0], kStart[1], kStart[2] - kStart[0], kStart[3] - kStart[1], TRUE);
  }
  // Closes the window with its scope, so loop rounds and reopened windows do not overlap with an
  // earlier one.
  ~PlainWindow() override { DestroyWindow(); }

  // Left, top, right, bottom.
  Corners Rect() const {
    RECT rect;
    GetWindowRect(&rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
  }

  // Equals none of the stored rectangles, so a window left alone can be told from a restored one.
  static constexpr Corners kStart{7, 9, 207, 159};
};

// A placement is used only if Left and Top are above 0, Right is greater than Left and Bottom is
// greater than Top; otherwise the window keeps its whole rectangle. A missing Bottom reads as 0
// and so fails against Top. The smallest case accepted here is one pixel each way, from 120, 1 to
// 121, 2.
TEST_F(ProfileFileTest, RestoresOnlyAPlacementInsideTheStrictBounds) {
  const struct {
    const char *what;
    const char *section; // the stored Window section, or null for none
    std::optional<Corners> restored;
  } cases[] = {
      {"a good rectangle", "Left=100\nTop=50\nRight=400\nBottom=300\n", Corners{100, 50, 400, 300}},
      {"values read as atoi reads them", "Left=120abc\nTop=1\nRight=121\nBottom=2x\n",
       Corners{120, 1, 121, 2}},
      {"Left of 0", "Left=0\nTop=50\nRight=400\nBottom=300\n", std::nullopt},
      {"Top of 0", "Left=100\nTop=0\nRight=400\nBottom=300\n", std::nullopt},
      {"negative Left", "Left=-300\nTop=50\nRight=-10\nBottom=300\n", std::nullopt},
      {"negative Top", "Left=100\nTop=-200\nRight=400\nBottom=-20\n", std::nullopt},
      {"zero width", "Left=100\nTop=50\nRight=100\nBottom=300\n", std::nullopt},
      {"zero height", "Left=100\nTop=50\nRight=400\nBottom=50\n", std::nullopt},
      {"right of left reversed", "Left=400\nTop=50\nRight=100\nBottom=300\n", std::nullopt},
      {"a key missing", "Left=100\nTop=50\nRight=400\n", std::nullopt},
      {"no section", nullptr, std::nullopt},
  };
  const ProfileFile profile(Exe("fontrel").c_str());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The other section holds a good rectangle, so a restore that ignored the section name would
    // move the window and fail.
    WriteFile(profile.Path(),
              "[Other]\nLeft=100\nTop=50\nRight=400\nBottom=300\n" +
                  (c.section != nullptr ? "[Window]\n" + std::string(c.section) : ""));
    PlainWindow window;
    profile.RestorePlacement(window, "Window");
    EXPECT_EQ(window.Rect(), c.restored.value_or(PlainWindow::kStart));
  }
}

// The rectangle is shifted, not resized, as long as it fits. One of 563 by 350 beyond the lower
// right gets its left at 1280 - 563 = 717 and its top at 800 - 350 = 450. Each direction is
// handled separately, so sticking out at the right leaves top and bottom alone. A size of 2000 by
// 1000 is cut to the area.
TEST(MovedIntoTest, BringsARectangleWhollyIntoTheAreaKeepingTheSizeThatFits) {
  const RECT area{0, 0, 1280, 800};
  const struct {
    const char *what;
    RECT rect;
    RECT moved;
  } cases[] = {
      {"inside stays", {100, 50, 663, 400}, {100, 50, 663, 400}},
      {"far right and below", {3000, 2000, 3563, 2350}, {717, 450, 1280, 800}},
      {"beyond the left and top", {-900, -500, -337, -150}, {0, 0, 563, 350}},
      {"larger than the area", {3000, 100, 5000, 1100}, {0, 0, 1280, 800}},
      {"sticking out at the right", {1000, 10, 1563, 360}, {717, 10, 1280, 360}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const RECT moved = MovedInto(c.rect, area);
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Corners{moved.left, moved.top, moved.right, moved.bottom}),
              (Corners{c.moved.left, c.moved.top, c.moved.right, c.moved.bottom}));
  }
}

// The test's screen is the window system's only one; a placement saved on a larger or a second
// screen comes back on it. One that meets the screen is restored exactly.
TEST_F(ProfileFileTest, APlacementOffEveryScreenComesBackOnThePrimaryOne) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const ProfileFile profile(Exe("fontrel").c_str());
  // QRect's right and bottom are the last pixels inside, while a RECT ends one past them, hence
  // the + 1. The first window, 300 by 150, lands in the lower right corner. The second still
  // overlaps the screen, so it is not pulled in although it sticks out.
  const struct {
    const char *what;
    Corners stored;
    Corners restored;
  } cases[] = {
      {"off screen",
       {3000, 2000, 3300, 2150},
       {screen.right() + 1 - 300, screen.bottom() + 1 - 150, screen.right() + 1,
        screen.bottom() + 1}},
      {"half on screen",
       {screen.right() - 100, 40, screen.right() + 200, 190},
       {screen.right() - 100, 40, screen.right() + 200, 190}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(profile.Path(), "[Window]\nLeft=" + std::to_string(c.stored[0]) +
                                  "\nTop=" + std::to_string(c.stored[1]) +
                                  "\nRight=" + std::to_string(c.stored[2]) +
                                  "\nBottom=" + std::to_string(c.stored[3]) + "\n");
    PlainWindow window;
    profile.RestorePlacement(window, "Window");
    EXPECT_EQ(window.Rect(), c.restored);
  }
}

TEST_F(ProfileFileTest, SavesTheOuterRectangleInKeyOrder) {
  const ProfileFile profile(Exe("fontrel").c_str());
  {
    PlainWindow window;
    window.MoveWindow(100, 50, 300, 200, TRUE);
    // Saved while the window still exists, since its rectangle is read from it. The file holds
    // corners, not sizes: 100 + 300 gives Right=400 and 50 + 200 gives Bottom=250.
    profile.SavePlacement(window, "Window");
  }
  EXPECT_EQ(ReadFile(profile.Path()), "[Window]\nLeft=100\nTop=50\nRight=400\nBottom=250\n");
  PlainWindow reopened;
  profile.RestorePlacement(reopened, "Window");
  EXPECT_EQ(reopened.Rect(), (Corners{100, 50, 400, 250}));
}

TEST_F(ProfileFileTest, AWindowClosedAtTheLeftEdgeIsNotRestored) {
  const ProfileFile profile(Exe("fontrel").c_str());
  {
    PlainWindow window;
    // A Left of 0 is saved as it is, but restoring demands more than 0, so the reopened window
    // stays at its start position.
    window.MoveWindow(0, 50, 300, 200, TRUE);
    profile.SavePlacement(window, "SettingWindow");
  }
  EXPECT_EQ(profile.ReadInt("SettingWindow", "Left"), 0);
  PlainWindow reopened;
  profile.RestorePlacement(reopened, "SettingWindow");
  EXPECT_EQ(reopened.Rect(), PlainWindow::kStart);
}

} // namespace
