#pragma once
// Two small windows of the flip-card event: the prize-list tip of the flip
// board ("Thanksgiving/FlipCardRewardTipsGroup", one icon per prize kind of
// the board's pool, closed by a press outside its bubble) and the end-reward
// box ("Thanksgiving/FlipCardEndRewardUI", one reward flown to its counter on
// close). Both are destroyed when they close.
#include <memory>

#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace Corvane::Config {
class RewardsConfig;
}

namespace Corvane {

class FlipCardRewardTipsGroupController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "Thanksgiving/FlipCardRewardTipsGroup";
  static constexpr int kSlots = 10;
  static FlipCardRewardTipsGroupController* Open();
  void PrivateAwake() override;
  // Places the bubble at the world point and shows the pool's prize kinds.
  void Init(float posX, float posY);
  void OnPointerDown(engine::PointerEventData& e) override;
  // Whether the screen point falls on the bubble (left and bottom edges in,
  // right and top edges out).
  bool IsOnBubble(engine::Vector2 screenPoint) const;

 private:
  engine::Ref<engine::RectTransform> _root;
};

class FlipCardEndRewardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Thanksgiving/FlipCardEndRewardUI";
  static FlipCardEndRewardUIController* Open();
  void PrivateAwake() override;
  void Init(int rewardId, int rewardCount);
  void OnCloseClick();

 private:
  std::shared_ptr<Config::RewardsConfig> _rewardsConfig;
  int _num = 0;
  engine::Ref<engine::Image> _icon;
};

}  // namespace Corvane
