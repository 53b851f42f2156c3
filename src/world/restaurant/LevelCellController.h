#pragma once
// One cell of the restaurant window's level grid: a level of the world (its
// number, stars, keys still to win, or the key box of a locked round), the
// next restaurant's key box, or the box that leads to the next world.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/views/LevelCellView.h"

namespace engine {
class Animator;
struct Sprite;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class LevelModel;
struct EnterRestaurantParm;

class LevelCellController : public engine::Behaviour {
 public:
  static constexpr const char* AnimationIdle = "LevelCell_idle";
  static constexpr const char* AnimationAppear = "LevelCell_appear";
  static constexpr const char* AnimationLoop = "LevelCell_loop";
  static constexpr const char* AnimationOpenBox = "LevelCell_openbox";
  static constexpr const char* AnimationMaxKeys = "LevelCell_maxbox";
  static constexpr const char* AnimationKeyCollect = "Level_Key_collcet";

  LevelCellView _view;
  std::shared_ptr<EnterRestaurantParm> _parm;
  std::shared_ptr<Corvane::LevelModel> LevelModel;
  bool CanKeyBoxOpen = false;
  // The tap handling without the tap sound; guides call it.
  std::function<void()> ClickAction;
  engine::Ref<engine::Animator> _animatorKeyImage;
  std::shared_ptr<engine::Sprite> orgionSprite;
  std::shared_ptr<engine::Sprite> orgionStar;

  bool IsSelected() const;
  bool IsBelonged2CurrentRestaurant() const;

  void Awake() override;
  void OnDestroy() override;

  void Init(std::shared_ptr<EnterRestaurantParm> parm, std::shared_ptr<Corvane::LevelModel> model);
  void Refresh();
  void OnSelected(bool selected);
  void OnClick();
  void RefreshKeyCount(bool beforeKeyAnimation);
  engine::Vector3 GetUnlockedKeyPosition() const;
  engine::Vector3 GetLockedKeyPosition() const;
  void PlayOpenBoxAnimation();
  void PlayAppearAnimation();
  void PlayLevelKeyCollectAnimation();
  void TryShowUnLockNextWorldBoxBGImage();
  // The key box target: the keys this box needs earned in this world.
  int GetTargetKey() const;

  // The restaurant unlock of a box of another restaurant.
  engine::Routine StartUnlockNewRestaurant();

 private:
  void OnTouchLevelCell(BaseEvent* e);
  void TryShowNormalActivityBGImage();
  void TryShowKeyBoxActivityBGImage();
  void ShowEventBackground(bool cell, bool stars);
  void RestoreOwnSprites();
  void Play(const char* state);

  std::uint64_t touchListener_ = 0;
  bool listening_ = false;
  bool touchOff_ = false;   // this cell switched the UI's touch input off
  bool unlocking_ = false;  // a box opening is under way
  // The own sprites were kept (they may be none) before an event's replaced them.
  bool keptOwnSprite_ = false;
  bool keptOwnStar_ = false;
};

}  // namespace Corvane
