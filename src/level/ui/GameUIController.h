#pragma once
// The level's HUD, as far as it ends the level: every frame it counts the
// seconds left (a timed level) or the customers left, shows the number, shows
// the closing banner near the end, and once nothing is left and no served
// food is still flying on the desk it dispatches "GameEnd" on the level bus,
// once, until a second chance clears the end. The goal bars, combo bars,
// boost icons, food buttons, flying effects and windows of the HUD are not
// built yet: their calls are accepted and do nothing. A scene component on
// the HUD layout's root; main thread only.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "level/core/LevelSeams.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;
class Customer;

class GameUIController : public engine::Behaviour, public IGameUIController {
 public:
  // The threshold of the closing banner: seconds of a timed level, customers otherwise.
  static constexpr int C_ShowCloseTime = 3;
  static constexpr int C_ShowCloseCustomerCount = 1;

  // Binds the level and resets the counter (-1: nothing shown yet).
  void Init(LevelCollection* levelCollection) override;
  void ResetByGame() override;
  // Unless paused: RefreshRemainCount.
  void Tick(float deltaTime) override;
  void Pause() override { IsPause = true; }
  void Resume() override { IsPause = false; }
  bool IsGameEnd() const override { return isGameEnd_; }
  void ClearGameEnd() override { isGameEnd_ = false; }

  // The seconds or customers left; ends the level at 0 once no food flies.
  void RefreshRemainCount();
  // What is left now: floor(TimeOut - elapsed level time) for a timed level,
  // else the customers queued and on the floor.
  int RemainingCount() const;

  // Calls of the parts of the HUD that are not built yet: accepted, no effect.
  void OnPrivideFood(Customer* customer) override;
  void OnOrderFinish(Customer* customer, bool finished) override;
  void OnCombo(Customer* customer, int count) override;
  void SetComboCount(int count) override;
  void SetComboProgressValue(float fraction) override;
  void RefreshFoodBoostUI() override;
  void UpdateBoostBuff(float dt) override;
  void BoostBuffEnd() override;
  void DoBoostAnim() override;
  // A customer walked in (its index + 1): a hook for event HUDs; nothing here.
  void ActionWhenCustomerWalkIn(int walkInCustomerCount) override;
  // The food flights are not drawn yet: each lands (runs its callback) at once.
  void FlySmallFoodEffect(engine::Vector3 targetPos, std::function<void()> landed) override;
  void FlyBigFoodEffect(std::function<void()> done) override;

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  bool IsTimeType = false;
  bool IsPause = false;
  // The number shown last; -1 before the first.
  int LastRemain = -1;
  // "TopGameUI/Image/NumberText" and "TopGameUI/TimeUp"; null when the layout lacks them.
  engine::Ref<engine::Text> RemainCount;
  engine::Ref<engine::GameObject> NoticeTS;

 private:
  void RefreshNoticeTS(bool visible);
  bool isGameEnd_ = false;
};

}  // namespace Corvane
