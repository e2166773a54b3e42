/*
 * Swaps a prepared staging folder into the place of a target folder, once with each FolderSwap
 * method, and compares the disk after a success, after a failure and with a link as the target. A
 * pass asks makeStaging for a folder, fills it, or removes it to force the failure, and hands it
 * to swapIn. Both methods run on the same fixture folders, so a pass must leave behind what the
 * next one needs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/FolderSwap.h"
#include "tests/engine/zip/UnpackTestSupport.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

using FolderSwapping = VoiceFolderTest;
using Step = FolderSwap::Step;

// steps is the exact sequence swapIn has to report for the method, not just a set of steps that
// may occur.
struct MethodCase {
  const char* label;
  FolderSwap::Method method;
  std::vector<Step> steps;
};
const MethodCase METHODS[] = {
    {"exchange", FolderSwap::Method::Exchange, {Step::NewInPlace}},
    {"rename aside", FolderSwap::Method::RenameAside, {Step::OldSetAside, Step::NewInPlace}},
};

// Sorted because a directory iterator gives no fixed order. It also yields names that start with a
// dot, so a hidden leftover would show up in the comparison.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(FolderSwapping, EachMethodPutsTheNewFolderInPlaceAndLeavesNothingBeside) {
  for (const MethodCase& c : METHODS) {
    SCOPED_TRACE(c.label);
    std::string error;
    const fs::path staging = FolderSwap::makeStaging(target, error);
    ASSERT_FALSE(staging.empty()) << error;
    // Staging has to be a sibling of the target, since a rename cannot cross file systems.
    EXPECT_EQ(staging.parent_path(), parent);
    writeFolder(staging, newFiles);
    std::vector<Step> steps;

    EXPECT_TRUE(FolderSwap::swapIn(staging, target, error, c.method, [&](Step step) { steps.push_back(step); }))
        << error;

    EXPECT_EQ(filesIn(target), newFiles);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(namesIn(parent), (std::vector<std::string>{"de", "en"}));
    // Restores the old content for the next method. Otherwise its target would hold newFiles
    // before the swap, and the comparison would prove nothing.
    writeFolder(target, oldFiles);
  }
}

TEST_F(FolderSwapping, AFailedSwapLeavesTheOldFolderInPlace) {
  for (const MethodCase& c : METHODS) {
    SCOPED_TRACE(c.label);
    std::string error;
    const fs::path staging = FolderSwap::makeStaging(target, error);
    fs::remove(staging);  // nothing to rename in: the swap fails once the old folder may have moved

    EXPECT_FALSE(FolderSwap::swapIn(staging, target, error, c.method));

    EXPECT_FALSE(error.empty());
    // For RenameAside this covers the way back too: an old folder already moved aside must have
    // its name again.
    EXPECT_EQ(filesIn(target), oldFiles);
    EXPECT_EQ(namesIn(parent), (std::vector<std::string>{"de", "en"}));
  }
}

// A target that is a link is swapped as a name: the link goes, the folder it named stays whole.
TEST_F(FolderSwapping, EachMethodReplacesALinkAndNeverWhatItPointsTo) {
  for (const MethodCase& c : METHODS) {
    SCOPED_TRACE(c.label);
    fs::remove_all(target);
    writeFolder(temp / "save", {{"settingsData.xml", "settings"}});
    // A relative link is resolved from the folder that holds it, so "../save" leads from parent to
    // temp / "save".
    fs::create_directory_symlink("../save", target);
    std::string error;
    const fs::path staging = FolderSwap::makeStaging(target, error);
    writeFolder(staging, newFiles);

    EXPECT_TRUE(FolderSwap::swapIn(staging, target, error, c.method)) << error;

    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(filesIn(target), newFiles);
    EXPECT_EQ(filesIn(temp / "save"), (Files{{"settingsData.xml", "settings"}}));
    EXPECT_EQ(namesIn(parent), (std::vector<std::string>{"de", "en"}));
  }
}
