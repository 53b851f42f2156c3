#pragma once
// Test tools of the game executable that drive a booted game from outside,
// never active in a normal start:
//   - InstallSave puts a prepared save (a plain save map) into a fresh data
//     folder before the game starts (`game --install-save FILE`);
//   - FrameStepper steps the fixed-step frames of a tool run; online it waits
//     (a bounded real time) while a request to the game server is on the
//     wire, so game time moves only between settled frames;
//   - LoginAtLoginScreen logs in once the login screen shows (online runs);
//   - SyncProfileAtEnd writes the save and waits for the server to hold it;
//   - TapButtonRun goes from the login screen to the lobby, closes the
//     arrival pop-ups and taps named buttons one after another through the
//     engine's input (`game --tap-button NAME`).
// Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane {

class RobotAutoplay;
struct AutoplayResult;
class SceneFsmGame;
class UIWindow;

namespace TestTools {

using Printer = std::function<void(const std::string& line)>;

// Runs once before the first scene loads when --tap-button is given: the
// pieces that only the test tools bring (sample events and the like) are
// registered here, so the lobby the taps reach can show them.
void BeforeTapButtonLobby();

// Stores the save map in `file` as the local save of the data folder whose
// preferences are open. Refused (false, with the reason) when the file cannot
// be read, is not a save map, or the folder already holds a save: an
// installation's own progress is never replaced. `summary` tells what was
// installed.
bool InstallSave(const std::string& file, std::string& error, std::string& summary);

// Steps frames at a fixed step; the first frame carries no time. Online, a
// frame waits while an API request is on the wire (at most `requestLimit` of
// real time per frame), hands finished results over in frames without game
// time, and runs asset downloads in frames without game time too.
class FrameStepper {
 public:
  FrameStepper(bool online, double step, std::chrono::milliseconds requestLimit = std::chrono::seconds(60));
  // One frame; false (see Why) when a request outlived its limit.
  bool Step();
  // Frames that carried time (or the first one).
  std::int64_t Frames() const { return frames_; }
  const std::string& Why() const { return why_; }

 private:
  bool online_;
  double step_;
  std::chrono::milliseconds requestLimit_;
  std::int64_t frames_ = 0;
  std::string why_;
};

// Logs in through the account manager once the login screen shows, then runs
// `next` (on success only). Call AfterFrame after each frame.
class LoginAtLoginScreen {
 public:
  LoginAtLoginScreen(Printer printer, std::function<void()> next);
  void AfterFrame();
  bool Done() const { return state_ == State::LoggedIn || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }

 private:
  enum class State { Waiting, LoggingIn, LoggedIn, Failed };
  Printer printer_;
  std::function<void()> next_;
  State state_ = State::Waiting;
  std::shared_ptr<int> answer_;  // -1 none yet, 0 failed, 1 logged in
};

// Writes the local save, then uploads it and steps frames without game time
// until the server confirms holding it (at most `limit` of real time). False
// (printed) when not logged in or the server did not confirm in time.
bool SyncProfileAtEnd(const Printer& printer, std::chrono::milliseconds limit = std::chrono::seconds(60));

// The taps of `game --tap-button A --tap-button B ...`: once the lobby shows
// (the login screen left for the world map, logged in first when online, the
// arrival pop-ups closed), the first name is looked up as a lobby list's
// button type (e.g. "WatchAds", "RemoveAds"), a slot of the lobby's event
// list (e.g. "PiggyBankButtonController") or a node of the main window with
// a button (e.g. "ShopButton"); each next name as a node of the window opened
// last. The node is tapped at its screen centre through the engine's input.
// After each tap the window it opened is awaited and its texts are printed,
// one line each. A name that does not show within a bounded number of frames
// ends the run with a message. After a tap that enters a level, further names
// are tapped in the running level (its HUD, then the windows those taps open);
// with `autoplay` the robot plays that level instead and its result is
// printed, and any further names are tapped in the window the level left open
// (a tap that goes back to the lobby waits there for the pop-up the return opens).
class LevelDebugTap;

class TapButtonRun {
 public:
  TapButtonRun(std::vector<std::string> names, bool online, bool autoplay, Printer printer);
  ~TapButtonRun();
  TapButtonRun(const TapButtonRun&) = delete;
  TapButtonRun& operator=(const TapButtonRun&) = delete;

  void AfterFrame();
  bool Done() const { return phase_ == Phase::Done; }
  // Every name was tapped (and the level a tap entered was played to its end).
  bool Succeeded() const { return Done() && failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Ends the run (a frame that could not be stepped).
  void Fail(const std::string& why);
  // With autoplay, frames go on this many seconds after the played level's
  // end, so its end window shows in a snapshot (0 by default).
  void SetAfterEndSeconds(double seconds) { afterEnd_ = seconds; }
  // With autoplay: once the entered level runs, tap the in-level debug
  // window's command CAPTION (as --level-debug does for --autoplay --level).
  void SetLevelDebug(std::string caption) { levelDebug_ = std::move(caption); }

  // The node named `name` under `window` that is shown and can be tapped, or
  // null: the first in breadth-first order, or the node at that path.
  static engine::GameObject* FindTappable(const engine::GameObject* window, const std::string& name);
  // The control nearest to a shown text that reads `label`, or nothing.
  static engine::GameObject* FindByLabel(const engine::GameObject* window, const std::string& label);

 private:
  enum class Phase { Boot, Login, ToWorld, Lobby, Find, AfterTap, Level, Done };

  void SetPhase(Phase phase);
  // From the login screen to the world map, as the lobby's way in.
  void EnterWorld();
  void BackInLobby(const std::string& name);
  void InLobby();
  void FindAndTap();
  void WaitAfterTap();
  void PrintEventGains(const AutoplayResult& result);
  void AfterLevel();
  void PrintWindow(UIWindow* window, const std::string& how);
  // The lobby's button for the first name: a list's button type, an event
  // slot or a node of the main window.
  engine::GameObject* FindInLobby(const std::string& name) const;
  // A node of the running level's scene (its HUD) under any root.
  static engine::GameObject* FindInLevel(const std::string& name);
  std::set<const UIWindow*> OpenWindows() const;
  // The node named `name` in another shown window than `current`, and that window.
  std::pair<engine::GameObject*, UIWindow*> FindInOtherWindows(const UIWindow* current, const std::string& name) const;
  UIWindow* NewestOpenedSince(const std::set<const UIWindow*>& before) const;

  std::vector<std::string> names_;
  size_t next_ = 0;
  bool online_;
  bool autoplay_;
  Printer printer_;
  Phase phase_ = Phase::Boot;
  std::int64_t phaseFrames_ = 0;
  std::int64_t quietFrames_ = 0;
  int closedPopups_ = 0;
  std::string failure_;
  std::string currentName_;  // the window whose nodes the next name is looked up in
  // With autoplay, names after the one that entered the level are tapped in
  // the window the played level left open; a tap that leads back to the
  // lobby waits for the window the return opens there.
  bool afterLevel_ = false;
  std::string levelWindow_;  // the window the played level left open
  std::int64_t arrivedAt_ = -1;
  std::int64_t popupSeenAt_ = -1;
  bool inPlayedLevel_ = false;  // the Game scene still holds the level the robot played
  // Without autoplay, names after the one that entered the level are tapped
  // in the level itself (its HUD) and in the windows those taps open.
  bool inLevelTaps_ = false;
  int eventCoinsAtStart_ = 0;   // the Halloween 2020 coins as the level began
  std::set<const UIWindow*> beforeTap_;
  const UIWindow* opened_ = nullptr;
  std::int64_t openedAt_ = -1;
  std::unique_ptr<LoginAtLoginScreen> login_;
  std::unique_ptr<RobotAutoplay> robot_;
  double afterEnd_ = 0;
  std::string levelDebug_;
  std::unique_ptr<LevelDebugTap> debugTap_;
};

// `game --autoplay --level ID --level-debug CAPTION` (debug builds): once the
// level's HUD shows its debug button uncovered, taps it through the engine's
// input, waits for the in-level debug window and taps its command CAPTION. A
// step that does not come within a bounded number of frames ends the taps
// with a message.
class LevelDebugTap {
 public:
  LevelDebugTap(std::string caption, Printer printer);
  // Call after each frame with the Game state (null while there is none).
  void AfterFrame(SceneFsmGame* game);
  bool Done() const { return phase_ == Phase::Done; }
  const std::string& Failure() const { return failure_; }

 private:
  enum class Phase { Hud, Window, Done };
  void Fail(const std::string& why);

  std::string caption_;
  Printer printer_;
  Phase phase_ = Phase::Hud;
  std::int64_t frames_ = 0;
  std::string failure_;
};

}  // namespace TestTools
}  // namespace Corvane
