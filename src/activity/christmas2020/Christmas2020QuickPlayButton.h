#pragma once
// The Christmas 2020 quick-play button in the lobby (the shared button of
// activity/ui/LobbyQuickPlayButton.h): opens the event's start window.
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/ui/LobbyQuickPlayButton.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

// The button's layout: the root's rect, button and animator, and the
// tappable child "Christmas2020QuickPlayButton".
class Christmas2020QuickPlayButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Christmas2020/Christmas2020QuickPlayButton";
  static constexpr const char* AssetPath = "UI/Christmas2020/Christmas2020QuickPlayButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> Christmas2020QuickPlayButtonTransform;
  engine::Ref<engine::Button> Christmas2020QuickPlayButtonButton;
  Christmas2020QuickPlayButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

struct Christmas2020QuickPlayTypes {
  using Model = Christmas2020ActivityModel;
  static constexpr const char* kLayout = Christmas2020QuickPlayButtonView::AssetPath;
  static void OnClick();
};

class Christmas2020QuickPlayButtonController final
    : public LobbyQuickPlayButton<Christmas2020QuickPlayTypes, Christmas2020QuickPlayButtonController> {
 public:
  Christmas2020QuickPlayButtonController() = default;
  // A copy binds its own layout when it wakes.
  Christmas2020QuickPlayButtonController(const Christmas2020QuickPlayButtonController& other)
      : LobbyQuickPlayButton(other) {}
  static Christmas2020ActivityModel* ChristmasActivityModel() { return Christmas2020ActivityModel::Instance(); }
  // Binds the layout (position reset) and taps the child button.
  void Awake() override;
  const Christmas2020QuickPlayButtonView& view() const { return _view; }

 private:
  Christmas2020QuickPlayButtonView _view;
};

}  // namespace Corvane
