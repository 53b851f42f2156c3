/*
 * Walks the player through the battle pass window one saved step at a time, with a mask, an arrow
 * and a spoken line placed at anchors in that window. Init ties the guide to an opened window and
 * shows the step held in the pass record. Taps on the mask return through OnTouchMaskEvent, which
 * acts by the stored step and advances it with ToNextStep. Leaving Step1 also starts a slide of
 * the window's list, run by scrollMove, and Step4 opens a separate window with two closing
 * buttons. A single controller serves every opening, so Init has to run for each new window.
 */
#include "activity/halloween2021/Halloween2021PassGuide.h"

#include <string>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ScrollRect.h"
#include "engine/tween/TransformTweens.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021GuideUIController, Halloween2021GuideUIController);

namespace Corvane {

namespace {

using Pass = CommonBattlePassActivityModel;
Pass& P() { return *Pass::Instance(); }

}  // namespace

Halloween2021GuideController& Halloween2021GuideController::Instance() {
  static Halloween2021GuideController guide;
  return guide;
}

// Without a record this gives 0, which UpdateStepState treats as no step and answers by hiding the
// guide.
int Halloween2021GuideController::Step() {
  auto r = P().GetActivityStorage();
  return r ? r->GuideStep() : 0;
}

// Runs on each Init. If the layer is missing it returns before touching the widget fields, so the
// later steps test those fields before use.
void Halloween2021GuideController::Build() {
  engine::GameObject* layer = nullptr;
  if (UIRoot* ui = UIRoot::Instance(); ui && ui->mRoot)
    if (engine::Transform* t = ui->mRoot->transform()->Find("GuideRoot")) layer = t->gameObject();
  if (!layer) {
    engine::Debug::LogWarning("Halloween2021 pass guide: the UI root has no guide layer; the guide does not show");
    return;
  }
  GuideMask* mask = FindOrLoadGuideWidget<GuideMask>(layer, "Halloween2021PassGuideMask", GuideMask::kLayoutPath);
  mask->SetOnTouchMaskEvent([](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
    Instance().OnTouchMaskEvent(result, canvasPoint, screenPoint);
  });
  GuideMaskComponent = mask;
  m_guideHand = FindOrLoadGuideWidget<GuideArrow>(layer, "Halloween2021PassGuideHand", GuideArrow::kLayoutPath);
  GuideNpcSayComponent = FindOrLoadGuideWidget<GuideNpcSay>(layer, "Halloween2021PassGuideNpc", GuideNpcSay::kLayoutPath);
  GuideNpcSayComponent->transform()->SetLocalScale({m_maskScale, m_maskScale, m_maskScale});
  // The widgets stay hidden until UpdateStepState has found a row and an anchor for the step.
  HideGuide();
}

void Halloween2021GuideController::Init(engine::GameObject* guideRoot, Halloween2021BattlePassMainUIController* window) {
  // The controller outlives the window, so slide state left from an earlier opening must be
  // cleared here; scrollMove counts up from -1.
  scrollFinish = false;
  positionIndex = -1;
  _guideTransform = guideRoot;
  battlePassUI = window;
  _scrollViewContainer = window ? window->Content() : nullptr;
  Build();
  const int step = Step();
  // Sent at every Init, whatever step is stored; "2" and "3" mark the start and end of the slide,
  // "4" a tap inside the mask at Step3.
  Halloween2021ActivityBI::SendBattlePassGuideStep("1");
  UpdateStepState(step);
  CheckOpenStep(step);
}

void Halloween2021GuideController::CheckOpenStep(int step) {
  // A slide cut short (the window closed during it) is not shown again.
  if (step == Pass::Step2) ToNextStep();
}

// Steps count from 1 and rows from 0: step 2 reads rows[1] and looks for __Step2, then __Hand2 and
// __Npc2 beneath it. A step below 1 or past the last row hides the guide, which is also how it
// ends once the steps run out.
void Halloween2021GuideController::UpdateStepState(int step) {
  const auto& rows = P().Config().GetGuidConfigList();
  if (step < 1 || static_cast<size_t>(step) > rows.size() || !rows[static_cast<size_t>(step - 1)] ||
      !_guideTransform || !GuideMaskComponent) {
    HideGuide();
    return;
  }
  const auto& row = *rows[static_cast<size_t>(step - 1)];
  const std::string n = std::to_string(step);
  engine::GameObject* anchor = _guideTransform->Find("__Step" + n);
  if (!anchor || !anchor->rectTransform()) {
    engine::Debug::LogError("Halloween2021 pass guide: the window has no anchor __Step" + n + "; the step does not show");
    HideGuide();
    return;
  }
  GuideMaskComponent->ChangeTarget(anchor->rectTransform(), row.MaskType() == 1,
                                   {row.MaskParm1() * m_maskScale, row.MaskParm2() * m_maskScale});
  GuideMaskComponent->Show();
  if (engine::GameObject* hand = anchor->Find("__Hand" + n))
    InitArrow(row.ShowHand(), hand->transform(), row.MaskParm1() * m_maskScale);
  if (engine::GameObject* npc = anchor->Find("__Npc" + n); npc && GuideNpcSayComponent && !row.TextKey().empty())
    GuideNpcSayComponent->NpcSayOnPosition(row.TextKey(), npc->transform()->Position(), row.NpcScale() * m_maskScale);
}

void Halloween2021GuideController::InitArrow(bool hasArrow, engine::Transform* target, float radius) {
  if (!m_guideHand) return;
  if (!hasArrow || !target) {
    m_guideHand->Hide();
    return;
  }
  m_guideHand->WorldPointTo(target->Position(), radius, false);
  m_guideHand->SetCircleVisible(false);
}

// The step is read afresh from the record on each tap. Only Step3 cares where the tap fell; Step1
// and Step4 accept any result.
void Halloween2021GuideController::OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 /*canvasPoint*/,
                                                    engine::Vector2 /*screenPoint*/) {
  switch (Step()) {
    case Pass::Step1: {
      // Stays true from this tap until scrollMove finishes, so taps during the slide are ignored
      // at Step2.
      scrollFinish = true;
      engine::Object* window = battlePassUI.Get();
      if (window) {
        engine::CallAfter(kScrollGapTime, [] {
          Halloween2021ActivityBI::SendBattlePassGuideStep("2");
          Instance().scrollMove();
        }, true).BindTo(window);
      }
      // The stored step moves on at once, before the delayed slide begins. A window closed during
      // the slide therefore leaves Step2 in the record, which CheckOpenStep skips at the next
      // Init.
      ToNextStep();
      return;
    }
    case Pass::Step2:
      if (scrollFinish || positionIndex < 3) return;
      ToNextStep();
      return;
    case Pass::Step3: {
      if (result != GGTouchMaskEnum::Within) return;
      auto r = P().GetActivityStorage();
      if (!r || r->RewardLineCell.Count() == 0 || !r->RewardLineCell[0]) return;
      // An already claimed reward just advances the guide. Otherwise the guide hides and the
      // window is asked to claim it, and the step is not advanced here.
      if (r->RewardLineCell[0]->FreeRewardState() == Pass::GETFINISH) {
        ToNextStep();
      } else if (battlePassUI) {
        HideGuide();
        engine::GameObject* cell = battlePassUI->RewardCell(0);
        battlePassUI->OnGetFreeReward(*r->RewardLineCell[0], cell ? cell->Find("Root/FreePassGroup") : nullptr);
      }
      Halloween2021ActivityBI::SendBattlePassGuideStep("4");
      return;
    }
    case Pass::Step4:
      ToNextStep();
      Halloween2021GuideUIController::Open(false);
      return;
    default: return;
  }
}

// The list's own scrolling rests during the slide: its spring-back would
// pull a short list's content off the slide's positions.
void Halloween2021GuideController::SetListScrolling(bool on) {
  engine::GameObject* list = battlePassUI ? battlePassUI->gameObject()->Find("Root/MiddleGroup/CardsGroup") : nullptr;
  if (auto* scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr) scroll->SetEnabled(on);
}

// Each call starts one stretch of the slide and the tween's end calls it again. From -1 the index
// becomes 0, 1 and 2 for three moves, then 3, which turns list scrolling back on and advances the
// guide.
void Halloween2021GuideController::scrollMove() {
  positionIndex += 1;
  if (positionIndex < 3) {
    engine::Transform* content = _scrollViewContainer.Get();
    // With the content gone the chain stops here, and the stored step remains as it was.
    if (!content) return;
    if (positionIndex == 0) SetListScrolling(false);
    const size_t i = static_cast<size_t>(positionIndex);
    engine::Vector3 p = content->LocalPosition();
    // Each stretch jumps to its own start position first, so it need not begin where the last one
    // ended; y and z are kept.
    p.x = m_moveStartPosition[i];
    content->SetLocalPosition(p);
    engine::MoveXTo(content, m_moveEndPosition[i], kScrollGapTime, engine::Space::Local)
        .Curve(engine::Ease::Linear)
        .WhenDone([] { Instance().scrollMove(); });
    return;
  }
  SetListScrolling(true);
  Halloween2021ActivityBI::SendBattlePassGuideStep("3");
  ToNextStep();
  scrollFinish = false;
}

// The new step is written to the record before it is displayed, so a step that cannot be shown
// still counts as reached. Without a record nothing changes.
void Halloween2021GuideController::ToNextStep() {
  auto r = P().GetActivityStorage();
  if (!r) return;
  r->GuideStep = r->GuideStep() + 1;
  UpdateStepState(r->GuideStep());
}

// Shows the mask and the spoken line only; the arrow, which HideGuide also hides, is left to
// InitArrow.
void Halloween2021GuideController::OpenGuide() {
  if (GuideMaskComponent) GuideMaskComponent->Show();
  if (GuideNpcSayComponent) GuideNpcSayComponent->Show();
}

void Halloween2021GuideController::HideGuide() {
  if (GuideMaskComponent) GuideMaskComponent->Hide();
  if (m_guideHand) m_guideHand->Hide();
  if (GuideNpcSayComponent) GuideNpcSayComponent->Hide();
}

Halloween2021GuideUIController* Halloween2021GuideUIController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021GuideUIController>(kLayout, UIWindowType::PopupTip, {isAuto});
}

Halloween2021GuideUIView::Halloween2021GuideUIView() {
  Bind("Root/BGGroup/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("Root/BGGroup/OKButton", OKButtonTransform, OKButtonButton);
}

void Halloween2021GuideUIController::PrivateAwake() {
  _view.FindChildren(transform(), false);
  // The click handlers hold this reference and test it when clicked, so a click after the
  // controller is gone does nothing.
  engine::Ref<Halloween2021GuideUIController> self(this);
  // A button the layout lacks was logged by the binding.
  for (const engine::Ref<engine::Button>* button : {&_view.CloseButtonButton, &_view.OKButtonButton})
    if (*button)
      (*button)->onClick.Add([self] {
        if (self) self->CloseWindowWithinUIMgr(true, false);
      });
}

}  // namespace Corvane
