#pragma once
// Durable key-value preferences for small player flags and settings.
//
// Values are typed (int, float or string); a Get of another type than the one
// stored returns the default. Set and Delete change memory at once; Save()
// writes every change since the last Save in one SQLite transaction, so a
// process killed at any moment keeps every completed Save and never leaves a
// half-written store. Any use before Open() opens the store at DefaultPath().
// Meant for the main thread; the facade is guarded by a mutex all the same.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Preferences {
 public:
  // Opens (or creates) the store and loads every value into memory. An open
  // store is closed first, after saving. A corrupt file is moved aside to
  // "<file>.corrupt" and the preferences start empty. A file that cannot be
  // written (a read-only folder, a full disk) is read all the same: play goes
  // on from its values, CanSave() is false, and each Save tries again to open
  // it for writing.
  static void Open(const std::filesystem::path& file);
  // Saves, then closes. Does nothing when closed.
  static void Close();
  // True between Open (or a lazy open) and Close; also when the file could not
  // be opened and values are kept in memory only (then CanSave is false).
  static bool IsOpen();
  // $GAME_DATA_DIR/preferences.sqlite, else
  // $HOME/.local/share/restaurant_game/preferences.sqlite.
  static std::filesystem::path DefaultPath();
  // The file of the open store (opening the default one on first use).
  static std::filesystem::path File();
  // True when the last Open found the file damaged, moved it aside and
  // started empty, so that the save can tell a new installation from a lost one.
  static bool OpenedDamagedFile();

  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the changes since the last Save (setting the value a key holds is
  // none). False (and logged) when the store cannot be written; the changes
  // then stay pending for the next Save.
  static bool Save();

  // False while the store is open read-only or kept in memory only, so that
  // changes cannot reach the disk (the game says that progress is not saved).
  // A Save that manages to open the file for writing makes it true again; the
  // file is taken only if it still holds what the values were read from.
  static bool CanSave();
  // Why saving is not possible; empty when it is.
  static std::string SaveProblem();

  // Makes every following open for writing fail as a read-only folder or a
  // full disk would, until called with None. Read-only opens still work.
  enum class OpenFault { None, ReadOnly, DiskFull };
  static void FailWritableOpensForTests(OpenFault fault);

  // Closes without saving, deletes `file` and opens a fresh store there.
  static void ResetForTests(const std::filesystem::path& file);
};

}  // namespace engine
