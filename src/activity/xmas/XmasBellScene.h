#pragma once
// The bell phase's scene: the Christmas scene window (every decoration in its
// place, built or showing its build point once its preconditions are met)
// and the bell main window over it (bells, play, the build panel of the
// decoration tapped; confirming buys it with bells and offers the first bell
// stage it reaches). Both are Fixed windows of the activity scene.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasStageCells.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"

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
  class XmasDecorationElement : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> BuildGroup;             // "BuildGroup"
    engine::Ref<engine::GameObject> BuildPointButtonGroup;  // "BuildPointButton", a button
    engine::Ref<engine::Image> BuildingImage;               // "BuildGroup/BuildImage"
    bool IsGuideBuilding = false;
    engine::Ref<engine::GameObject> BuildPreview;  // "ReadglassButton" (tree only), a button
    engine::Ref<engine::GameObject> FinalBuild;    // "BuildGroupChristmastree" (tree only)
    engine::Ref<engine::Animator> BuildingAnimator;  // on "BuildGroup"
    explicit XmasDecorationElement(bool isGuideBuilding);
    bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
      return BindAll(root, resetPosition);
    }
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

 private:
  void UpdateTree(const XmasDecorationElement& d, int id, bool unlocked);
  // 0.3 s later, the guide step on the locked tree's build point (sub-step
  // 1, not saved); `callback` is its inside action.
  void CheckShowGuide(engine::GameObject* target, std::function<void()> callback);
  XmasSceneView view_;
  // Each decoration's element by its id (`DecorID`).
  std::map<int, std::unique_ptr<XmasDecorationElement>> m_Decorations;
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
  const XmasSceneCompleteShow2View& view() const { return view_; }

 private:
  XmasSceneCompleteShow2View view_;
};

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
  static XmasMainUI2Controller* Open();
  static XmasMainUI2Controller* GetWindow();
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
  // Starts the stage check; false when no bell stage can be claimed now.
  bool CheckClaimStages();
  // A gift box tapped: its reward tip toggles, the others close; claimed
  // stages have no box.
  void OnClickStage(int index);
  void CloseAllTips();
  // A press outside a shown tip closes that tip.
  void OnPointerDown(engine::PointerEventData& e) override;
  bool TipShown(int index) const;
  UIMode UIModeState() const { return mode_; }
  static constexpr int kStageCells = XmasMainUI2View::kGiftCells;
  int BuildingId() const { return building_; }
  const XmasStageCells& StageCells() const { return stages_; }
  const XmasMainUI2View& view() const { return view_; }

 private:
  XmasMainUI2View view_;
  XmasStageCells stages_;
  // 0.3 s later, the guide's second step on the confirm button (saved).
  void StartBuildGuide();
  int building_ = 0;
  UIMode mode_ = UIMode::None;
  bool unlimitedEnergy_ = false;
  float stateTimer_ = 0;
};

void InstallXmasBellScene();

}  // namespace Corvane
