#pragma once
// The bell phase's scene: the Christmas scene window (every decoration in its
// place, built or showing its build point once its preconditions are met)
// and the bell main window over it (bells, play, the build panel of the
// decoration tapped; confirming buys it with bells and offers the first bell
// stage it reaches). Both are Fixed windows of the activity scene.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasStageCells.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "ui/BoundView.h"

namespace Corvane {

class XmasSceneController : public XmasWindowBase, public engine::PointerDownHandler {
 public:
  XmasSceneController() = default;
  // A copy binds its own layout when it wakes.
  XmasSceneController(const XmasSceneController& other) : XmasWindowBase(other), engine::PointerDownHandler(other) {}
  static constexpr const char* kName = "XmasScene";
  static constexpr const char* kFlashShader = "UI/UIAutoFlash";
  static constexpr const char* kFirstBuildClip = "first_confirm";
  // One decoration's parts, bound below its node when the window is made:
  // the built decoration (and its animator), the build point, the picture
  // flashed in build mode; the guide tree adds its magnifier and the
  // finished tree. A missing part is logged with its path.
  class XmasDecorationElement : public BoundPartView {
   public:
    engine::Ref<engine::GameObject> BuildGroup;             // "BuildGroup"
    engine::Ref<engine::GameObject> BuildPointButtonGroup;  // "BuildPointButton", a button
    engine::Ref<engine::Image> BuildingImage;               // "BuildGroup/BuildImage"
    bool IsGuideBuilding = false;
    engine::Ref<engine::GameObject> BuildPreview;  // "ReadglassButton" (tree only), a button
    engine::Ref<engine::GameObject> FinalBuild;    // "BuildGroupChristmastree" (tree only)
    engine::Ref<engine::Animator> BuildingAnimator;  // on "BuildGroup"
    explicit XmasDecorationElement(bool isGuideBuilding);
  };
  static XmasSceneController* GetXmasBellSceneUI();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void RefreshDecorationsState();
  void UpdateDecorationWithId(int id);
  // Previews one decoration for building: its picture flashes until the
  // next redraw of that decoration.
  void SwitchToBuildMode(int decorationId);
  // Every decoration drawn as the model has it again (ends the preview).
  void SwitchToNormalMode() { RefreshDecorationsState(); }
  void Update() override;
  void OnBuildClick(int decorationId);
  // The scene's background tapped: the main window's reward tips close.
  void OnBackgrouandClick();
  // Presses on the scene reach the main window's tip hiding too.
  void OnPointerDown(engine::PointerEventData& e) override;
  // The picture flashing in build mode, or null.
  engine::Image* FlashingImage() const { return flashing_.Get(); }
  // The built tree's magnifier: the finished scene's picture.
  void OnPreviewClick();
  // The finished tree (after the final bell stage) plays its appearance with
  // fireworks once per event; later redraws show its final pose.
  bool FinalTreeAnimationPlayed() const { return finalPlayed_; }
  // The decoration's node, or null (no node, or an image name that is no safe token).
  engine::GameObject* DecorationNode(int id) const;
  const XmasSceneView& view() const { return view_; }
  // The decoration's binding, or null.
  const XmasDecorationElement* Decoration(int id) const;
  // The ids of the decorations with an element, in the order they are visited.
  std::vector<int> DecorationIds() const;

 private:
  void UpdateTree(const XmasDecorationElement& d, int id, bool unlocked);
  // 0.3 s later, the guide step on the locked tree's build point (sub-step
  // 1, not saved); `callback` is its inside action.
  void CheckShowGuide(engine::GameObject* target, std::function<void()> callback);
  XmasSceneView view_;
  // Each decoration's element with its id (`DecorID`), in the order of the
  // decoration table: redraws and build mode visit them in that order.
  std::vector<std::pair<int, std::unique_ptr<XmasDecorationElement>>> m_Decorations;
  bool finalPlayed_ = false;
  bool guideWaiting_ = false;
  engine::Ref<engine::Image> flashing_;
  float flashTime_ = 0;
};

// The picture of the finished scene, opened by the built tree's magnifier.
class XmasSceneCompleteShow2Controller : public XmasWindowBase {
 public:
  XmasSceneCompleteShow2Controller() = default;
  // A copy binds its own layout when it wakes.
  XmasSceneCompleteShow2Controller(const XmasSceneCompleteShow2Controller& other) : XmasWindowBase(other) {}
  static constexpr const char* kName = "XmasSceneCompleteShow2";
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // The close tween, then the window is closed and destroyed.
  void OnCloseClick();
  const XmasSceneCompleteShow2View& view() const { return view_; }

 private:
  XmasSceneCompleteShow2View view_;
};

class SaleButtonListController;

class XmasMainUI2Controller : public XmasWindowBase, public engine::PointerDownHandler {
 public:
  XmasMainUI2Controller() = default;
  // A copy binds its own layout when it wakes.
  XmasMainUI2Controller(const XmasMainUI2Controller& other) : XmasWindowBase(other), engine::PointerDownHandler(other) {}
  enum class UIMode { None = 0, Level = 1, Build = 2 };
  static constexpr const char* kBuildClip = "XmasMainUI2_Build";
  static constexpr const char* kLevelClip = "XmasMainUI2_Build_Level";
  static constexpr const char* kBarGainClip = "XmasTopEnergyUI_energy";
  static constexpr int kBuildGuideTutorial = 40005;
  static constexpr const char* kName = "XmasMainUI2";
  static constexpr int kStageCells = XmasMainUI2View::kGiftCells;
  static XmasMainUI2Controller* Open();
  // The open window, or null.
  static XmasMainUI2Controller* GetXmasBellMainUI();
  // The cake counter's icon of the open window, or null: where a small food
  // won while the lobby's window is closed flies to.
  static engine::Image* GetCakeIcon();
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Update() override;
  void Refresh();
  // The energy bar: the time left of unlimited energy, or of the next
  // energy while none is left (every frame).
  void RefreshEnergy();
  // Play shows only in the bell state with a level left (every second).
  void CheckActivityState();
  void SwitchToBuildMode(int decorationId);
  void SwitchToLevelMode();
  void OnConfirmBuild();
  void OnPlayClick();
  // The stage check (as the window is made and at every switch to level
  // mode): the first claimable gift box plays its completion and its reward
  // window opens; else the first unclaimed box plays its click.
  void StartCheckStages();
  // A gift box tapped (box index + 1): as its own tap.
  void OnClickStage(int index);
  void CloseAllTips();
  // A press outside a shown tip closes that tip.
  void OnPointerDown(engine::PointerEventData& e) override;
  bool TipShown(int index) const;

  // The window's public properties.
  engine::Image* CakeIcon() const { return _cakeIcon.Get(); }
  engine::Text* EnergyNumText() const { return _energyNumText.Get(); }
  bool IsUnlimitedEnergy() const { return _isUnlimitedEnergy; }
  engine::Image* ImageEnergyUnlimitedMark() const { return _imageEnergyUnlimitedMark.Get(); }
  engine::Animator* AnimatorEnergy() const { return _animatorEnergy.Get(); }
  // The decoration shown in build mode; 0 in level mode.
  int DecorationId() const { return _decorationId; }
  UIMode UIModeState() const { return _uiModeState; }

  const std::vector<XmasBellStageCell>& StageCells() const { return _stageCells; }
  const XmasMainUI2View& view() const { return _view; }

 private:
  // 0.3 s later, the guide's second step on the confirm button (saved).
  void StartBuildGuide();
  XmasMainUI2View _view;
  engine::Ref<Corvane::SaleButtonListController> SaleButtonListController;
  engine::Ref<engine::GameObject> HourlyBonusObj;
  engine::Ref<engine::Image> _cakeIcon;
  engine::Ref<engine::Text> _energyNumText;
  bool _isUnlimitedEnergy = false;
  engine::Ref<engine::Image> _imageEnergyUnlimitedMark;
  engine::Ref<engine::Animator> _animatorEnergy;
  // The gift boxes 1 to 4.
  std::vector<XmasBellStageCell> _stageCells;
  int _decorationId = 0;
  UIMode _uiModeState = UIMode::None;
  // The children found by name: the bell and diamond counts, the stage track.
  engine::Ref<engine::Text> bellText_, diamondsText_;
  engine::Ref<engine::GameObject> scheduleGroup_;
  float stateTimer_ = 0;
};

void InstallXmasBellScene();

}  // namespace Corvane
