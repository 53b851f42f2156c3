#pragma once
// The pause window of a rogue-like level (FOLDER/RogueLikePause): the level
// number, the owned buffs, continue and leave. Opening it pauses the level;
// continue resumes it; leave asks the running events' warnings (this event's
// is the sign-out window) and then the exit question, the level staying
// paused until one of them decides. The owned-buff list is shared with the
// sign-out window. Main thread only.
#include <memory>
#include <vector>

#include "activity/roguelike/RogueLikeConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

class RogueLikePauseController : public UIWindow {
 public:
  static constexpr const char* kLayout = "/RogueLikePause";
  static RogueLikePauseController* Open();
  void PrivateAwake() override;
  void Init(Corvane::LevelCollection* levelCollection);
  void OnCloseClick();
  void OnClickExit();

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned

 private:
  bool leaving_ = false;
};

// The owned buffs in configuration order, one cell each (layouts by the
// buff's level), opened scrolled to the last.
class RogueLikeBuffListTableViewController : public engine::Behaviour {
 public:
  using Buff = Config::RogueLike::Buff;
  // Adds the list to the scroll view and fills it.
  static RogueLikeBuffListTableViewController* AddTo(engine::Transform* scrollView);
  void Reload();
  static float CellSize(const Buff& row) { return row.BuffLevel() == 3 ? 201.0f : 180.0f; }
  static const char* CellLayout(const Buff& row);
  std::vector<std::shared_ptr<Buff>> BuffList;
};

class RogueLikePauseBuffLevel1CellController : public engine::Behaviour {
 public:
  void SetData(std::shared_ptr<Config::RogueLike::Buff> buffConfig);
  void ResetUI();
  std::shared_ptr<Config::RogueLike::Buff> BuffConfig;
};

}  // namespace Corvane
