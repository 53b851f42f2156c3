#pragma once
// Small parts of the flip-card event's dialogs: the prize-list tip of the
// flip board ("Thanksgiving/FlipCardRewardTipsGroup", one icon per prize kind
// of the board's pool, closed by a press outside its bubble), the end-reward
// box ("Thanksgiving/FlipCardEndRewardUI", one reward flown to its counter on
// close) and the get-reward dialog's slot (one reward, flown when the dialog
// goes). The windows are destroyed when they close.
#include <memory>

#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Corvane::Config {
class RewardsConfig;
}

namespace Corvane {

// A prize slot of the board's tip bubble ("Tip2"): the slot itself; its
// "Image" and "Text" are bound by the bubble's view.
class Tip2View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/Tip2";
  static constexpr const char* AssetPath = "UI/Thanksgiving/Tip2";
  engine::Ref<engine::RectTransform> Rect;
  Tip2View() { Bind("", Rect); }
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override { return BindAll(root, resetPosition); }
};

// A slot of the get-reward dialog: its own rectangle, bound with the
// position reset (which puts the slot at its parent's origin).
class FlipCardCommonGetRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/FlipCardCommonGetRewardItem";
  static constexpr const char* AssetPath = "UI/Thanksgiving/FlipCardCommonGetRewardItem";
  engine::Ref<engine::RectTransform> Rect;
  FlipCardCommonGetRewardItemView() { Bind("", Rect); }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// The end-reward box "FlipCardEndRewardUI": the box's clips, its close
// button and the one reward's picture and amount.
class FlipCardEndRewardUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Thanksgiving/FlipCardEndRewardUI";
  static constexpr const char* AssetPath = "UI/Thanksgiving/FlipCardEndRewardUI";
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> RewardImage;
  engine::Ref<engine::Text> RewardText;
  FlipCardEndRewardUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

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

  // The bubble "Root" and its prize slots "Tip21" to "Tip30" (each with
  // "Image" and "Text").
  struct View : CodeGenView {
    static constexpr const char* AssetPath4UIWindow = "Thanksgiving/FlipCardRewardTipsGroup";
    static constexpr const char* AssetPath = "UI/Thanksgiving/FlipCardRewardTipsGroup";
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::GameObject> Tip[kSlots], TipText[kSlots];
    engine::Ref<engine::Image> TipImage[kSlots];
    Tip2View TipView[kSlots];
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  const View& view() const { return view_; }

 private:
  View view_;
  engine::Ref<engine::RectTransform> _root;
};

// One slot of the get-reward dialog ("Image" and "Text" children). An album
// card reward shows a random card the player owns of the event's album.
class FlipCardCommonGetRewardItemController : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UI/Thanksgiving/FlipCardCommonGetRewardItem";
  // A slot copied from the template under `parent`.
  static FlipCardCommonGetRewardItemController* Create(engine::Transform* parent);
  void Init(std::shared_ptr<Config::RewardsConfig> rewardConfig, int num);
  const std::shared_ptr<Config::RewardsConfig>& RewardConfig() const { return _config; }
  int Num() const { return _num; }
  const FlipCardCommonGetRewardItemView& view() const { return _view; }

 protected:
  void Awake() override;
  // The slot's reward flies from where it stands as the dialog goes.
  void OnDestroy() override;

 private:
  FlipCardCommonGetRewardItemView _view;
  std::shared_ptr<Config::RewardsConfig> _config;
  int _num = 0;
};

// Raises the balance event of a flown coin or gem reward.
void RaiseFlownRewardEvent(int rewardType, int num);

class FlipCardEndRewardUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "Thanksgiving/FlipCardEndRewardUI";
  static FlipCardEndRewardUIController* Open();
  void PrivateAwake() override;
  void Init(int rewardId, int rewardCount);
  void OnCloseClick();
  using View = FlipCardEndRewardUIView;
  const View& view() const { return _view; }

 private:
  View _view;
  std::shared_ptr<Config::RewardsConfig> _rewardsConfig;
  int _num = 0;
  engine::Ref<engine::Image> _icon;
};

}  // namespace Corvane
