#pragma once
// Replaces a folder whole by one built beside it, so that the folder's name only ever names
// a complete folder: the old one, or the new one once it is in place. Everything happens in
// the target's parent folder: the staging sibling "<name>.staging-XXXXXX" where the new
// content is built, and, where the system cannot exchange two folders at once, the sibling
// "<name>.replaced-XXXXXX" the old folder waits in until the new one is in place.
//
// Exchange swaps the two folders in one atomic rename (Linux renameat2 with RENAME_EXCHANGE);
// where that is refused it falls back to RenameAside: rename the old folder aside, rename the
// new one in, delete the old. A failure between those two renames moves the old folder back.
// The one window that remains is a process killed between them: the target name then names
// nothing, and the old folder sits in its "replaced" sibling. The next look finds no folder
// (never a partial one), and removeLeftovers clears the sibling.
//
// A crash at any other moment leaves the old or the new folder under the target name, plus
// perhaps a staging or replaced sibling that removeLeftovers clears. One swap per target at
// a time; swaps of different targets share nothing.
//
// Names are never followed: a link (or a file) under the target name is replaced as a name
// and removed as one, and so is a link under a staging or replaced name; what a link points
// to is never touched.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class FolderSwap {
 public:
  enum class Method { Exchange, RenameAside };
  // Moments a swap passes; tests stop a process at one to see what a crash there leaves.
  enum class Step { OldSetAside, NewInPlace };
  using StepHook = std::function<void(Step)>;

  // Deletes the staging and replaced siblings that earlier, interrupted swaps left.
  static void removeLeftovers(const std::filesystem::path& target);
  // A new empty staging sibling of target (its parent is created when missing). Empty, with
  // error set, on failure.
  static std::filesystem::path makeStaging(const std::filesystem::path& target, std::string& error);
  // Puts staging, flushed to disk, in target's place and deletes the old target, if any.
  // False, with error set, when it cannot: target is then as it was, and staging is left
  // for the caller to remove.
  static bool swapIn(const std::filesystem::path& staging, const std::filesystem::path& target, std::string& error,
                     Method method = Method::Exchange, const StepHook& hook = {});
};

}  // namespace engine
