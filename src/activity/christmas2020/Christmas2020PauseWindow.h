#pragma once
// The pause window of a Christmas 2020 event level
// ("Christmas2020/Christmas2020Pause", opened by the level's pause button
// instead of the common pause). It pauses the level ("GamePause" from Init),
// shows the level's number and the four boosts that can still be switched on
// mid-level (the recommended one marked, the win streak's buffs as
// unlimited), lets the player choose owned ones (taken from the inventory
// only on continue, each once per level) and either continues ("GameResume")
// or asks the leave warnings and the quit window, whose cancel resumes the
// level. It has no settings, and a boost taken here leaves the timed buffs
// running. Continue and close destroy the window; every opening calls Init.
// It is the Easter event's pause with this event's level row and
// recommendation, no marks or plates, and a boost store told only the placement.
// Main thread only.
#include <memory>

#include "activity/easter2020/Easter2020PauseWindow.h"

namespace Corvane {

class Christmas2020ActivityModel;

class Christmas2020PauseController : public Easter2020PauseController {
 public:
  static constexpr const char* kLayout = "Christmas2020/Christmas2020Pause";

  static Christmas2020ActivityModel* BellActivityModel();
  // Opens the window over the running level and calls Init(lc, false).
  static Christmas2020PauseController* Open(Corvane::LevelCollection* lc);

  Christmas2020PauseController();
  ~Christmas2020PauseController() override;

 protected:
  std::shared_ptr<ActivityLevelConfig> ShownLevel(Corvane::LevelCollection* lc) override;
  bool IsRecommend(BoostTypeEnum type) const override;
  void RefreshSprite(engine::Transform*, bool, bool) override {}
};

}  // namespace Corvane
