#pragma once
// The battle pass's first-visit guide inside the pass window: an
// introduction, the list sliding 0 -> -1225 -> -2275 -> 0 (1.2 s each, after
// a 1.2 s pause of real time), the claim of level 0's free reward and a
// closing window. Its step is the pass record's guideStep (saved), so it
// resumes where it stopped; a step cut short in the slide skips to the claim.
// Each step's look comes from the pass's "guide" table; the anchors are the
// window's "Root/GameGuide/__Step{n}" with "__Hand{n}" and "__Npc{n}".
// The mask, hand and character are made once in the UI root's guide layer and
// reused. Main thread only.
#include <vector>

#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideTouch.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class Halloween2021BattlePassMainUIController;

class Halloween2021GuideController {
 public:
  static constexpr float kScrollGapTime = 1.2f;
  static Halloween2021GuideController& Instance();

  // Each opening of the pass window: the widgets, the saved step shown.
  void Init(engine::GameObject* guideRoot, Halloween2021BattlePassMainUIController* window);
  void UpdateStepState(int step);
  void ToNextStep();
  void OpenGuide();
  void HideGuide();
  void OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);

  // The step the record holds (0 without one).
  static int Step();
  bool Scrolling() const { return scrollFinish; }
  int PositionIndex() const { return positionIndex; }
  GuideMask* Mask() const { return GuideMaskComponent.Get(); }
  GuideNpcSay* Npc() const { return GuideNpcSayComponent.Get(); }

 private:
  void CheckOpenStep(int step);
  // Points the hand at `target` at `radius`, its circle hidden; hides it without an arrow.
  void InitArrow(bool hasArrow, engine::Transform* target, float radius);
  void scrollMove();
  void SetListScrolling(bool on);
  void Build();

  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<GuideArrow> m_guideHand;
  engine::Ref<GuideNpcSay> GuideNpcSayComponent;
  float m_maskScale = 1;
  std::vector<float> m_moveStartPosition{0, -1225, -2275};
  std::vector<float> m_moveEndPosition{-1225, -2275, 0};
  engine::Ref<Halloween2021BattlePassMainUIController> battlePassUI;
  engine::Ref<engine::Transform> _scrollViewContainer;
  bool scrollFinish = false;
  int positionIndex = -1;
  engine::Ref<engine::GameObject> _guideTransform;
};

// The guide's closing window; both buttons close it.
class Halloween2021GuideUIView
    : public SeasonalTappedWindowRoot<BoundView>,
      public SeasonalLayoutPaths<"Activities/BattlePass/Halloween2021", "Halloween2021GuideUI"> {
 public:
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> OKButtonTransform;
  engine::Ref<engine::Button> OKButtonButton;
  Halloween2021GuideUIView();
};

class Halloween2021GuideUIController : public UIWindow {
 public:
  static constexpr const char* kLayout = Halloween2021GuideUIView::AssetPath4UIWindow;
  static Halloween2021GuideUIController* Open(bool isAuto);
  void PrivateAwake() override;
  const Halloween2021GuideUIView& View() const { return _view; }

 private:
  Halloween2021GuideUIView _view;
};

}  // namespace Corvane
