#pragma once
// The panel the level tab shows instead of the start panel for a level whose
// three stars are won (over "ROOT/LevelToggleList/InformationGroup/State2"):
// its find button looks for a replay level of this restaurant or an earlier one.
#include <memory>

#include "engine/Object.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelModel;

class LevelFindJobStateView {
 public:
  explicit LevelFindJobStateView(engine::Transform* state2);
  ~LevelFindJobStateView();
  LevelFindJobStateView(const LevelFindJobStateView&) = delete;
  LevelFindJobStateView& operator=(const LevelFindJobStateView&) = delete;

  std::shared_ptr<LevelModel> model;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Button> FindButton;  // "ShowRewardGroup/FindButton"

  void SetActive(bool active);
  void Refresh(std::shared_ptr<LevelModel> level);
  void OnBtnFindJob();

 private:
  int clickListener_ = 0;
};

}  // namespace Corvane
