#pragma once
// The last good copy of the local save: the four enciphered entries of the
// last committed save and the run-once marks set with it, in a file beside the
// preferences store. The save is read from it when its entry in the store
// cannot be read, or when the store itself was damaged and started empty; the
// marks come back with it, so that nothing that runs once (the first-start
// grant) runs again on a restored save.
//
// The file is replaced whole: the new copy goes to a temporary file, is
// synced, and is renamed over the old one, so a process killed at any point
// leaves the old copy or the new one, never a mix or a half.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneKit::Storage {

// The stored entries of one save, as the store holds them (Base64 cipher text).
struct SaveEntries {
  std::string data;   // the save map
  std::string local;  // LocalVersion
  std::string ack;    // RemoteVersionACK
  std::string syn;    // RemoteVersionSYN
  // The run-once marks set in the store (preference key names of letters,
  // digits and underscores). A copy written before copies had marks reads
  // with none.
  std::vector<std::string> marks;
};

class SaveCopy {
 public:
  // "<store>.lastgood".
  static std::filesystem::path PathFor(const std::filesystem::path& storeFile);

  // Replaces the copy; false (and logged) when it could not be written, the
  // old copy then stays as it was.
  static bool Write(const std::filesystem::path& file, const SaveEntries& entries);
  // The entries of the copy; nothing (and why in `problem`) when there is no
  // copy or it is not a whole one.
  static std::optional<SaveEntries> Read(const std::filesystem::path& file, std::string& problem);
  static void Remove(const std::filesystem::path& file);

  // Points inside Write where a test makes the write stop, as a process killed
  // there would: after half the temporary file, or before the rename.
  enum class Step { HalfWritten, BeforeRename };
  // Answering false at a step stops the write there. Empty: no faults.
  static void SetStepHookForTests(std::function<bool(Step)> hook);
};

}  // namespace CorvaneKit::Storage
