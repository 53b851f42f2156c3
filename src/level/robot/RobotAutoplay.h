#pragma once
// Plays a level with its robot until the level ends: after every frame it
// switches the newest robot of the Game state on (a sub-level and the way
// back bring a new, idle one) and tells it the orders of the customers who
// sat down while it was off, holds it off while a level tutorial runs (whose
// steps it taps itself), counts the customers served and lost from the level bus, and
// once "GameEnd" was dispatched and scored by the driver it keeps the result;
// it can count on some seconds past the end for the window that follows.
// Used by `game --autoplay`, the end-to-end tests and the benchmark. Main
// thread only.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "level/robot/RobotGuideFollower.h"

namespace Corvane {

class SceneFsmGame;
class Customer;

struct AutoplayResult {
  int levelId = 0;
  bool won = false;
  int coins = 0;  // the level's coin reward
  int tips = 0;
  int stars = 0;  // the star a won level awards (its sub-level), 0 when lost
  int score = 0;
  int needScore = 0;
  int served = 0;  // customers whose order was finished
  int lost = 0;    // customers who left without a finished order
  float levelSeconds = 0;

  // One line: "level 1011 won: coins 84, tips 12, stars 1, served 7, lost 0 ...".
  std::string Describe() const;
};

class RobotAutoplay {
 public:
  RobotAutoplay();
  ~RobotAutoplay();
  RobotAutoplay(const RobotAutoplay&) = delete;
  RobotAutoplay& operator=(const RobotAutoplay&) = delete;

  // Call after each frame with the Game state (null while there is none).
  void AfterFrame(SceneFsmGame* state);
  bool Ended() const { return ended_; }
  // Frames go on for this many seconds of engine time after the end, so the
  // end window can show (0 by default).
  void SetAfterEndSeconds(double seconds) { afterEnd_ = seconds; }
  // The level ended and the time after the end has passed.
  bool Done() const { return ended_ && afterEndRun_ >= afterEnd_ - 1e-9; }
  const AutoplayResult& Result() const { return result_; }
  // Taps the robot gave to the level's tutorial steps.
  int GuideTaps() const { return guide_.Taps(); }

  // Level bus listeners. The end of a sub-level is not the level's: the
  // level goes on after it.
  void OnGameEnd();
  void OnOrderFinish(Customer* customer);
  // A customer ran out of patience: lost, unless its order had finished.
  void OnOrderHalfDone(Customer* customer);

 private:
  bool gameEndSeen_ = false;
  bool inSubLevel_ = false;  // the level of the last frame was a sub-level
  bool ended_ = false;
  double afterEnd_ = 0;
  double afterEndRun_ = 0;  // engine seconds stepped since the end
  AutoplayResult result_;
  RobotGuideFollower guide_;
  std::set<std::pair<bool, int>> finished_;  // (sub-level, customer number)
  int served_ = 0;
  int lost_ = 0;
};

}  // namespace Corvane
