#pragma once
// What the game does as it quits (the window closed, the run's time over, a
// tool run ended): what it does on going to the background, then the save
// written and, while logged in, uploaded and waited for within a bounded
// real time, so the server holds the last progress. Main thread only.
#include <chrono>
#include <cstdint>
#include <string>

namespace Corvane {

// How long a quit waits for the server to confirm the last save.
inline constexpr std::chrono::seconds kQuitSyncLimit{20};

struct SaveSyncOutcome {
  enum class Kind {
    NoSave,         // the save manager is not running
    NotLoggedIn,    // written locally only
    Held,           // the server holds the local version
    NotConfirmed,   // no confirmation within the limit
    UploadFailed,   // the uploads were refused or failed, tried a few times
    Conflict,       // the server holds another device's progress: the player's choice waits
  };
  Kind kind = Kind::NoSave;
  std::uint64_t local = 0;
  std::uint64_t server = 0;
  // One line for a person at the terminal.
  std::string Describe() const;
};

// Writes the local save; while logged in, uploads it and steps frames
// without game time until the server confirms holding it (at most `limit`
// of real time).
SaveSyncOutcome WriteSaveAndSync(std::chrono::milliseconds limit);

// The background notice to every behaviour (the entry object records the
// background time, schedules the reminders and flushes the preferences),
// the quit notice, then WriteSaveAndSync.
SaveSyncOutcome SaveAndSyncBeforeQuit(std::chrono::milliseconds limit = kQuitSyncLimit);

}  // namespace Corvane
