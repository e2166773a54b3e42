/*
 * Checks how an asset path yields a name and a kind, and how it is resolved against a root folder.
 * The first test works on strings alone; the second builds real folders and symlinks, because
 * resolving follows links. SCOPED_TRACE names the table row that failed.
 */
#include "engine/assets/AssetPath.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using namespace assettest;

TEST(AssetPath, NamesAndKinds) {
  struct Case {
    const char* path;
    const char* name;
    AssetKind kind;
  };
  // A name loses its folders, its last extension and a URL's query and fragment: smoke.0001.png
  // keeps smoke.0001, while ui.atlas.json loses both endings.
  for (const Case& c : {
           Case{"assets/data/localization/en.json", "en", AssetKind::Object},
           Case{"common/assets/marketBG.jpg", "marketBG", AssetKind::Texture},
           Case{"a/photo.JPEG", "photo", AssetKind::Texture},
           Case{"base/ui.atlas.json", "ui", AssetKind::Atlas},
           Case{"assets/baseSounds/click.mp3", "click", AssetKind::Sound},
           Case{"v/hello.ogg", "hello", AssetKind::Sound},
           Case{"v/hello.flac", "hello", AssetKind::Sound},
           Case{"v/hello.wav", "hello", AssetKind::Sound},
           Case{"smoke.0001.png", "smoke.0001", AssetKind::Texture},
           Case{"http://host/plw/versions.json?0.5#x", "versions", AssetKind::Object},
           Case{"notes.txt", "notes", AssetKind::None},
           Case{"Makefile", "Makefile", AssetKind::None},
       }) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(AssetPath::nameOf(c.path), c.name);
    EXPECT_EQ(AssetPath::kindOf(c.path), c.kind);
  }
  EXPECT_TRUE(AssetPath::isRemote("HTTPS://host/x.json"));
  EXPECT_FALSE(AssetPath::isRemote("file:///etc/x.json"));
  // Beginning with "http" is not enough to be remote.
  EXPECT_FALSE(AssetPath::isRemote("httpdocs/x.json"));
}

TEST(AssetPath, ResolvesInsideTheRootOnly) {
  TempDir dir;
  const fs::path root = dir / "root";
  fs::create_directories(root / "assets/logo");
  fs::create_directories(dir / "elsewhere");
  // out leads out of the root and alias back into it, so a path through the first is refused and
  // one through the second resolves to the real folder.
  fs::create_directory_symlink(dir / "elsewhere", root / "out");
  fs::create_directory_symlink(root / "assets", root / "alias");
  struct Case {
    std::string path;
    fs::path expected;  // empty: refused
  };
  for (const Case& c : {
           Case{"assets/logo//logo_en.png", root / "assets/logo/logo_en.png"},
           Case{"assets/./logo/../logo/x.png", root / "assets/logo/x.png"},
           Case{(root / "assets/x.png").string(), root / "assets/x.png"},
           Case{"alias/x.png", root / "assets/x.png"},
           Case{"", root},
           Case{"../root-sibling.png", {}},
           Case{"assets/../../x.png", {}},
           Case{"/etc/passwd", {}},
           Case{"out/x.png", {}},
       }) {
    SCOPED_TRACE(c.path);
    std::string error;
    // The pictures named in the table are not created: a path resolves whether or not its file
    // exists.
    EXPECT_EQ(AssetPath::resolve(root, c.path, error), c.expected);
    // error is filled exactly when the path is refused.
    EXPECT_EQ(error.empty(), !c.expected.empty()) << error;
  }
  std::string error;
  EXPECT_TRUE(AssetPath::resolve(dir / "missing", "x.png", error).empty());
  EXPECT_NE(error.find("does not exist"), std::string::npos);
  // A sibling whose name begins with the root's is not inside it.
  EXPECT_FALSE(AssetPath::isInside("/a/root", "/a/root-sibling/x"));
  EXPECT_TRUE(AssetPath::isInside("/a/root", "/a/root/x"));
}
