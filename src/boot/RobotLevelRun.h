#pragma once
// Plays a run of levels with the robot the way a player goes through them:
// in the lobby the pop-ups that show on arrival are closed, the main
// window's play button opens the restaurant window, and the level is
// entered with the start panel's play button (when the window offers
// another level, the level of the run is picked in it), the robot plays it (RobotAutoplay), a win is taken through the
// completed window's Next button (rewards, FinishLevel, back to the world
// map), and then the next level of the run follows. A level whose round is
// locked is opened with the keys the player holds, or the run stops there.
// A level of the next world is reached as a player reaches it: the map's
// next-world button opens the new-world window, which unlocks the world with
// the keys collected (or the run stops there), and the button, pressed again
// once the world is open, takes the train to it.
// One line per level is handed to the printer: the level's result and what
// the save recorded. Driven by the caller's frame loop (AfterFrame after each
// frame); used by `game --autoplay --levels A-B` (with `--online`, logged
// in first). Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class SceneType : int32_t;

namespace Corvane {

class RobotAutoplay;
class UIWindow;
namespace TestTools {
class LoginAtLoginScreen;
}

class RobotLevelRun {
 public:
  using Printer = std::function<void(const std::string& line)>;

  // The configured level ids from `from` to `to` (inclusive), in world order:
  // the worlds in table order, their maps in order, each map's level rows in
  // order. Empty when none is configured in the range.
  static std::vector<int> ConfiguredLevels(int from, int to);

  // The run of the configured levels from `from` to `to`, worked out once the
  // configuration is loaded (at the login screen).
  RobotLevelRun(int from, int to, Printer printer);
  ~RobotLevelRun();
  RobotLevelRun(const RobotLevelRun&) = delete;
  RobotLevelRun& operator=(const RobotLevelRun&) = delete;

  // Online, the run logs in at the login screen before it goes to the map.
  void SetOnline(bool online);

  // The topmost open window that the lobby's queue or a feature popped over
  // the lobby (not the map, the main window or the restaurant window), or null.
  static UIWindow* TopPopup();
  // The loading cover shows.
  static bool CoverShown();

  // Call after each frame.
  void AfterFrame();
  // Every level of the run was played, or the run stopped.
  bool Done() const { return phase_ == Phase::Done; }
  // Every level of the run was won and recorded.
  bool AllWon() const { return Done() && !levels_.empty() && won_ == static_cast<int>(levels_.size()); }
  int Won() const { return won_; }
  // The level being played or about to be (0 once done).
  int CurrentLevel() const;
  // A run that cannot go on (a step that never came within its frame limit).
  void Stop(const std::string& why);

 private:
  enum class Phase { Boot, Login, ToWorld, AtWorld, NextWorld, Lobby, Restaurant, Entering, Playing, ToNext, Back, Done };

  void EnterWorldFromLogin();
  // At the world map: open the level's round if needed, then press play.
  void PlayNext();
  // On the map of the world before the next level's: unlocks the next world
  // through its window and takes the train there.
  void TravelToNextWorld();
  // The round of `levelId`; false (reported) when it stays locked.
  bool OpenRound(int levelId);
  // In the lobby: closes the pop-ups, then presses the main window's play button.
  void InLobby();
  // Waits for the restaurant window the play button opens.
  void WaitForRestaurant();
  void PressPlay(int levelId);
  void WhileEntering(SceneType scene);
  void OnLevelEnded();
  // Taps the completed window's Next button once its chain has ended.
  void TapNext();
  void ReportRecorded();
  void Print(const std::string& line) const;
  void SetPhase(Phase phase);
  // What a wait that gave up was waiting on: the step, the scene, the world
  // model and the loading cover.
  std::string WaitState() const;

  int from_ = 0, to_ = 0;
  std::vector<int> levels_;
  size_t next_ = 0;
  Printer printer_;
  Phase phase_ = Phase::Boot;
  int64_t phaseFrames_ = 0;
  std::chrono::steady_clock::time_point phaseStart_ = std::chrono::steady_clock::now();
  int won_ = 0;
  bool tapped_ = false;
  int presses_ = 0;  // play presses for the level being entered
  int closedPopups_ = 0;  // pop-ups closed in this lobby visit
  int lobbyPresses_ = 0;  // lobby play presses in this lobby visit
  int64_t quietFrames_ = 0;  // frames in the lobby without a pop-up
  std::string played_;  // the robot's result line of the level being recorded
  std::unique_ptr<RobotAutoplay> robot_;
  bool online_ = false;
  int targetWorld_ = 0;  // the world the run is going to (0: the one it is in)
  int trainPresses_ = 0;  // next-world button presses for the world travelled to
  std::unique_ptr<TestTools::LoginAtLoginScreen> login_;
};

}  // namespace Corvane
