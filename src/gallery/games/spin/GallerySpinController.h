#pragma once
// The spin wheel window "GallerySpin/GallerySpin", the shop panel's wheel tab:
// three wheel groups (one per wheel of the world), ten slot places each. It
// switches wheels behind a curtain, turns the wheel to the drawn slot and then
// opens the result window. While a switch or a spin runs it is locked: the
// close, the panel's close, the switch and spin buttons do nothing. A switch
// takes the lock on its press; the new wheel's Init releases it and the
// switch's end releases it again, unless a spin started in between holds it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gallery/games/spin/GallerySpinDraw.h"
#include "gallery/games/spin/GallerySpinViews.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Corvane {

class GallerySpinController;
class GalleryTopUIController;

// One slot place of a wheel group, on the children its window's binding found.
class RoundnessGroup : public engine::Behaviour {
 public:
  static constexpr int MAX_ITEM_NUM = 10;
  void Init(const GallerySpinView::Place& place);
  void SetSlot(const std::string& picture, const std::string& amount);
  std::string AmountText() const;

  std::string tfName;
  engine::Ref<engine::Image> _img_TargetPrize;
  engine::Ref<engine::Text> _txt_NumberText;
};

// One wheel group: its buttons, turning part and stop effect, on the
// children its window's binding found.
class SpinGroup : public engine::Behaviour {
 public:
  static constexpr float SPIN_TIME = SpinWheelTurn::kSpinTime;
  void Update() override;

  void Init(GallerySpinController* controller, const GallerySpinView::Group& group);
  void SetPrice(const std::string& text);
  void PlayGo(int animationIndex);
  void Play(const std::string& state);
  void OnSpinEnd();
  void OnAnimationFinished();
  void SetButtons(int price, bool interactable);
  void HideButtons();
  void SetSwitchInteractable(bool on);

  void OnSpinClick();
  void OnHelpClick();
  void OnDecreaseClick();
  void OnIncreaseClick();
  // The group's "GallerySpin" clip calls it at its end: the window's End.
  void End();

  const SpinWheelTurn& Turn() const { return turn_; }
  SpinWheelTurn& Turn() { return turn_; }
  int _animationIndex = 1;

 private:
  engine::Routine StopRoutine();
  engine::Ref<GallerySpinController> _controller;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Transform> _rotationTransform;
  std::vector<engine::Ref<engine::Transform>> amountTexts_;
  engine::Ref<engine::GameObject> _endEffect;
  engine::Ref<engine::Button> FreeButton, SpinButton, PreviousButtonButton, NextButtonButton;
  engine::Ref<engine::Text> _txt_QuantityText;
  int _sfx_Spin_Go = -1;
  SpinWheelTurn turn_;
};

class GallerySpinController : public UIWindow, public GalleryShopContentInterface {
 public:
  static constexpr const char* kPath = "GallerySpin/GallerySpin";
  static constexpr int kGroups = 3;
  static constexpr float kSwitchWait = 1.0f;

  static GallerySpinController* Open();
  static GallerySpinController* Get();

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;

  void Init(std::shared_ptr<Config::RotaryTableConfig> config);
  void UpdateContent();
  void Refresh();
  void SetSpinIndex(int index, int dir);
  bool IsLockState() override { return m_IsSpinning; }
  SpinGroup* GetCurrentSpinGroup() const;
  const std::vector<engine::Ref<RoundnessGroup>>* GetCurrentRoundnessGroup() const;
  int ShownIndex() const { return mShowSpinIndex; }
  const std::shared_ptr<GallerySpinModel>& Result() const { return _model; }
  GalleryTopUIController* TopBar() const { return GalleryTopUIController_; }
  const GallerySpinView& View() const { return _view; }
  const GallerySpinView& view() const { return _view; }

  void OnCloseClick();
  void OnInfoClick();
  void OnSpinClick();
  void OnIncreaseSelectedIndex();
  void OnDecreaseSelectedIndex();
  void ShowSpinResult(std::shared_ptr<GallerySpinModel> model);
  void OnAnimationFinished();
  void End();

 private:
  engine::Routine SwitchRoutine(bool next);
  engine::Routine RewardsRoutine();
  void PlayCurtain(const std::string& name);

  GalleryTopUIController* GalleryTopUIController_ = nullptr;
  // Bound on the window's own root when it wakes.
  GallerySpinView _view;
  std::vector<engine::Ref<SpinGroup>> m_SpinGroupList;
  std::vector<engine::Ref<engine::GameObject>> m_SpinBack;
  std::vector<std::vector<engine::Ref<RoundnessGroup>>> m_RoundnessGroups;
  std::shared_ptr<GallerySpinModel> _model;
  std::shared_ptr<Config::RotaryTableConfig> mRotaryTableConfig;
  engine::Ref<engine::GameObject> _switchEffect;
  engine::Ref<engine::GameObject> _maskAnim;
  int mShowSpinIndex = 0;
  bool m_IsSpinning = false;
  // A spin runs (from its result to the rewards step): a switch that ends
  // meanwhile leaves the lock to it.
  bool spinRunning_ = false;
};

}  // namespace Corvane
