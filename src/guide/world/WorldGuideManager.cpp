/*
 * Runs the guide as a small state machine around one current step. TryShowGuide validates a
 * request, copies it into the members and raises IsRunning; OnTouchMaskEvent or the clock in
 * Update then ends the step, and both finish through HideGuide. The callbacks, CurrentStep,
 * SubStep and TickTime are shared by all of these, so their order of change matters: a step is
 * saved before its actions run, and the clock counts only while TickTime is below MaxWaitTime. Two
 * analytics methods translate the current step and sub-step into events, one on show and one on an
 * inside touch.
 */
#include "guide/world/WorldGuideManager.h"

#include <algorithm>
#include <string>

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideTouchAnywhere.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"
#include "world/ClientMgr.h"
#include "world/checks/WorldCheckModel.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Above every window, below the reward fly layers.
constexpr int kGuideSortingOrder = 20000;

// Null while no save is loaded, so callers check it.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

}  // namespace

// Builds the canvas and the four widgets, then leaves everything hidden with the clock stopped,
// ready for the first TryShowGuide.
void WorldGuideManager::InitImmediately() {
  // A full-screen overlay canvas of the UI's reference size holds the widgets,
  // so a point in the mask's space is one in the arrow's and the character's.
  engine::GameObject* root = engine::GameObject::Create("GuideCanvas", gameObject(), true);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kGuideSortingOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::GraphicRaycaster>();
  canvasRoot_ = root;

  // The class names need their namespace for the touch-anywhere widget because the member of the
  // same name hides the class inside this class's scope.
  GuideMaskComponent = LoadGuideWidget<GuideMask>(GuideMask::kLayoutPath, root);
  GuideNpcSayComponent = LoadGuideWidget<GuideNpcSay>(GuideNpcSay::kLayoutPath, root);
  GuideArrowComponent = LoadGuideWidget<GuideArrow>(GuideArrow::kLayoutPath, root);
  GuideTouchAnywhere = LoadGuideWidget<Corvane::GuideTouchAnywhere>(Corvane::GuideTouchAnywhere::kLayoutPath, root);

  // Both touch layers share one handler, so a step ends the same way whichever of them took the
  // touch.
  auto touch = [this](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
    OnTouchMaskEvent(result, canvasPoint, screenPoint);
  };
  GuideMaskComponent->SetOnTouchMaskEvent(touch);
  GuideTouchAnywhere->SetOnTouchMaskEvent(touch);
  GuideMaskComponent->Hide();
  GuideNpcSayComponent->Hide();
  GuideArrowComponent->Hide();
  GuideTouchAnywhere->Hide();
  const float npcScale = CommonUtils::IsLE_16_10() ? 0.75f : 1.0f;
  GuideNpcSayComponent->transform()->SetLocalScale({npcScale, npcScale, 1});
  MaxWaitTime = 30;
  // Equal values mean a stopped clock; a smaller TickTime here would make Update time out a step
  // that was never shown.
  TickTime = MaxWaitTime;
}

// Without a save this answers false, so a guide can still show, though SaveStep cannot keep it.
bool WorldGuideManager::IsFinished(int step) const {
  StorageCook* cook = Cook();
  return cook && cook->GuiderStepArray.Contains(step);
}

// The Contains test keeps each id in the list once, even when a step is shown again with
// ignoreFinished.
void WorldGuideManager::SaveStep(int step) {
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogWarning("step guide: no save loaded, step " + std::to_string(step) + " not kept");
    return;
  }
  if (!cook->GuiderStepArray.Contains(step)) cook->GuiderStepArray.Add(step);
}

engine::RectTransform* WorldGuideManager::CurrentTarget() const { return target_.Get(); }

// Returns true only when the step is up. Every refusal happens before a member is changed, so a
// refused request leaves the running step and its callbacks as they were.
bool WorldGuideManager::TryShowGuide(const WorldGuideData& request, bool ignoreFinished) {
  if ((!ignoreFinished && IsFinished(request.step)) || IsRunning) return false;
  WorldGuideData data = request;
  // A target whose destruction is under way (its window closed this frame) is missing.
  engine::RectTransform* target =
      data.target && !data.target->IsDestroyPending() ? data.target->rectTransform() : nullptr;
  // A touch-anywhere step may come without a target or an action: the widget's own target stands
  // in, and an empty action satisfies the callback check below while still counting as an inside
  // touch.
  if (data.canTouchAnywhere2FinishCurrentSubStep) {
    if (!target && GuideTouchAnywhere) target = GuideTouchAnywhere->Target.Get();
    if (!data.callbackInside) data.callbackInside = [] {};
    data.hasCircle = false;
  }
  if (!target || (!data.callbackInside && !data.callbackInsideWithPos)) return false;
  if (!GuideMaskComponent || !GuideArrowComponent || !GuideNpcSayComponent || !GuideTouchAnywhere) return false;

  // Set in both directions, since the layer may still be active from an earlier sub-step.
  GuideTouchAnywhere->SetActive(data.canTouchAnywhere2FinishCurrentSubStep);
  CurrentStep = data.step;
  IsSave = data.isSave;
  OutsideAsInside = data.outsideAsInside;
  // Hidden first so that a tutorialId without a row shows no text instead of the last step's.
  GuideNpcSayComponent->Hide();
  SubStep = data.subStep;
  MaxWaitTime = data.maxWaitTime;

  if (const auto& rows = GameConfigManager::Instance()->TutorialConfigs) {
    for (const auto& row : *rows) {
      if (!row || row->Id() != data.tutorialId) continue;
      const std::vector<int>& pos = row->Pos();
      // A row with fewer than two position numbers puts the text at the origin.
      engine::Vector2 at = pos.size() >= 2 ? engine::Vector2{float(pos[0]), float(pos[1])} : engine::Vector2{0, 0};
      GuideNpcSayComponent->NpcSay(row->Tips(), at, data.npcScale);
      break;
    }
  }

  // An explicit hide is needed because a guider may have left the mask up from the sub-step
  // before.
  if (!data.showMask) {
    GuideMaskComponent->Hide();
  } else {
    GuideMaskComponent->ChangeTarget(target, data.radiusOffset, data.radiusScale, data.isTransparent, data.rectMask,
                                     data.rectSize, data.offset);
    GuideMaskComponent->SetCircleVisible(data.hasCircle);
  }

  if (!data.showArrow) {
    GuideArrowComponent->Hide();
  } else {
    // The middle of the target, whatever its pivot.
    const engine::Vector2 size = target->Size();
    // Local points are measured from the pivot. For a 200 by 100 target, pivot (0, 0) gives the
    // local point (100, 50), pivot (0.5, 0.5) gives (0, 0) and pivot (1, 1) gives (-100, -50): the
    // same middle each time. The arrow's distance is then half the longer side, 100.
    const engine::Vector3 middle =
        target->TransformPoint({(0.5f - target->pivot.x) * size.x, (0.5f - target->pivot.y) * size.y, 0});
    GuideArrowComponent->WorldPointTo(middle, std::max(size.x, size.y) * 0.5f, data.arrowPointFromLeft2Right);
    GuideArrowComponent->SetCircleVisible(false);
  }

  // Zero starts the clock in Update. A maxWaitTime of zero or less leaves it stopped, so such a
  // step has no time-out.
  TickTime = 0;
  GuideInsideTargetCallBack = data.callbackInside;
  GuideInsideTargetCallBackWithPos = data.callbackInsideWithPos;
  GuideOutsideTargetCallBack = data.callbackOutside;
  GuidePostCallback = data.postCallback;
  TimeoutCallback = data.timeoutCallback;
  target_ = target;
  windowOrder_.Remember();
  IsRunning = true;
  IsForceGuide = data.forceGuide;

  // Reads CurrentStep and SubStep, so it has to follow their assignment above.
  SendShowBiEvent();
  if (WorldCheckModel::HasInstance()) WorldCheckModel::Instance()->BreakCheck();
  return true;
}

// Ends the step without running any of its callbacks or saving it; callers do that themselves. It
// may be called when no step shows.
void WorldGuideManager::HideGuide() {
  if (GuideMaskComponent) GuideMaskComponent->Hide();
  if (GuideNpcSayComponent) GuideNpcSayComponent->Hide();
  if (GuideArrowComponent) GuideArrowComponent->Hide();
  if (GuideTouchAnywhere) GuideTouchAnywhere->SetActive(false);
  CurrentStep = 0;
  TimeoutCallback = nullptr;
  GuideInsideTargetCallBack = nullptr;
  GuideInsideTargetCallBackWithPos = nullptr;
  // Stops the clock, so Update cannot time out the step just closed.
  TickTime = MaxWaitTime;
  IsRunning = false;
  target_.Reset();
  windowOrder_.Forget();
  // Applied now instead of at the next Update, as the remembered window order has just been
  // dropped.
  StayBelowLaterWindows();
}

void WorldGuideManager::StayBelowLaterWindows() {
  engine::GameObject* root = canvasRoot_.Get();
  windowOrder_.Apply(root ? root->GetComponent<engine::Canvas>() : nullptr, kGuideSortingOrder);
}

// Any result other than Within counts as outside. An inside touch always ends the step; an outside
// touch ends it unless the guide is forced and OutsideAsInside is off.
void WorldGuideManager::OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 /*canvasPoint*/,
                                         engine::Vector2 screenPoint) {
  if (!IsRunning) return;  // a touch on a layer left over from a finished step
  if (result == GGTouchMaskEnum::Within) {
    // Saved before the actions run, so an action that asks IsFinished already gets true.
    if (IsSave) SaveStep(CurrentStep);
    IsRunning = false;
    // The actions may start another step: run copies, clear after.
    auto inside = GuideInsideTargetCallBack;
    auto insideWithPos = GuideInsideTargetCallBackWithPos;
    auto post = GuidePostCallback;
    if (inside) {
      inside();
      // Must come before HideGuide, which sets CurrentStep to 0 and would leave no event to pick.
      SendBiEventOnCallBack();
    }
    if (insideWithPos) insideWithPos(screenPoint);
    HideGuide();
    // Runs after HideGuide, so a step started from here is not hidden again by this touch.
    if (post) post();
    return;
  }
  // Only this case saves the step on an outside touch. An unforced guide closed from outside stays
  // unfinished and can show again.
  if (OutsideAsInside) {
    if (IsSave) SaveStep(CurrentStep);
    IsRunning = false;
  }
  auto outside = GuideOutsideTargetCallBack;
  auto post = GuidePostCallback;
  if (outside) outside();
  // A forced step stays up with its clock running, and its outside action runs again at each
  // further outside touch.
  if (IsForceGuide && !OutsideAsInside) return;
  HideGuide();
  if (post) post();
}

void WorldGuideManager::Update() {
  StayBelowLaterWindows();
  // A guider may keep the mask up between two sub-steps; if no step follows,
  // the screen is given back rather than left covered.
  const bool covered = (GuideMaskComponent && GuideMaskComponent->gameObject()->ActiveSelf()) ||
                       (GuideTouchAnywhere && GuideTouchAnywhere->gameObject()->ActiveSelf());
  if (!IsRunning && covered) {
    // Unscaled time, so the cover is also removed while the game's time scale is zero. The seconds
    // must be consecutive: a running step or a lowered cover resets them.
    idleCoverSeconds_ += engine::Time::UnscaledDeltaTime();
    if (idleCoverSeconds_ >= kIdleCoverSeconds) {
      engine::Debug::LogWarning("step guide: mask left up without a step; hidden");
      HideGuide();
    }
  } else {
    idleCoverSeconds_ = 0;
  }
  // The stopped state that HideGuide leaves. With a MaxWaitTime of 30 and frames of 0.5 s, the
  // sixtieth frame after showing passes the next check and ends the step.
  if (TickTime >= MaxWaitTime) return;
  // A target destroyed meanwhile is not noticed: the time-out ends its step.
  TickTime += engine::Time::DeltaTime();
  if (TickTime < MaxWaitTime) return;
  // A step that times out counts as finished too. Its post callback is not run, and IsRunning is
  // still true during the time-out action, so TryShowGuide called from there is refused.
  if (IsSave) SaveStep(CurrentStep);
  // A copy, because the action may call HideGuide, which empties the member.
  auto timeout = TimeoutCallback;
  if (timeout) timeout();
  HideGuide();
}

// Sent after callbackInside only; a step with just the position callback reports nothing. Steps
// and sub-steps not listed return without an event.
void WorldGuideManager::SendBiEventOnCallBack() {
  BiEventRM9::GameEventType type{};
  switch (static_cast<GuideStepEnum>(CurrentStep)) {
    case GuideStepEnum::E_SuperBoost: type = BiEventRM9::GAME_EVENT_POP_ULTRA_COOKER_TUTORIAL; break;
    case GuideStepEnum::E_BoostStore:
      if (SubStep == 1) type = BiEventRM9::GAME_EVENT_FTE_TAP_OPEN_SHOP;
      else if (SubStep == 2) type = BiEventRM9::GAME_EVENT_FTE_TAP_SHOP_TAB_BOOST;
      else if (SubStep == 3) type = BiEventRM9::GAME_EVENT_FTE_TAP_FREE_BUTTON_SHOP;
      else return;
      break;
    case GuideStepEnum::E_HourlyBonus: type = BiEventRM9::GAME_EVENT_FTE_TAP_CANDY_MAKER; break;
    default: return;
  }
  RMBI::SendGameEvent(type);
}

// The counterpart for showing a step, with its own list: sub-step 2 of E_BoostStore sends nothing
// here but does on touch.
void WorldGuideManager::SendShowBiEvent() {
  std::string text;
  BiEventRM9::GameEventType type{};
  switch (static_cast<GuideStepEnum>(CurrentStep)) {
    case GuideStepEnum::E_SuperBoost: {
      type = BiEventRM9::GAME_EVENT_POP_ULTRA_COOKER_TUTORIAL;
      auto config = StoreUIModel::Instance()->GetBoostConfig(static_cast<int>(BoostTypeEnum::E_SupperCook));
      // A missing config still sends the event, with empty text.
      if (config) text = std::to_string(config->UnlockLevel());
      break;
    }
    case GuideStepEnum::E_BoostStore:
      if (SubStep == 1) type = BiEventRM9::GAME_EVENT_FTE_POP_FREE_BOOSTS_TUTORIAL;
      else if (SubStep == 3) type = BiEventRM9::GAME_EVENT_FTE_POP_BUY_BOOST_TUTORIAL;
      else return;
      break;
    case GuideStepEnum::E_HourlyBonus: type = BiEventRM9::GAME_EVENT_FTE_POP_CANDY_TUTORIAL; break;
    case GuideStepEnum::E_InstantBoost: type = BiEventRM9::GAME_EVENT_POP_INSTANT_COOK_TUTORIAL; break;
    case GuideStepEnum::E_DoubleProfit:
      if (SubStep == 1) type = BiEventRM9::GAME_EVENT_POP_DOUBLE_PRICE_TUTORIAL;
      else if (SubStep == 2) type = BiEventRM9::GAME_EVENT_POP_USE_BOOST_TO_PLAY;
      else return;
      break;
    case GuideStepEnum::E_AddComboTime: type = BiEventRM9::GAME_EVENT_POP_COMBO_BOOST_TUTORIAL; break;
    case GuideStepEnum::E_ReUnlockLv:
      type = BiEventRM9::GAME_EVENT_FTE_POP_BONUS_LEVEL_TUTORIAL;
      text = std::to_string(CommonUtils::GetFirstReunlockLevel(ClientMgr::Instance()->CurrWorldId));
      break;
    case GuideStepEnum::E_CollectFrag: type = BiEventRM9::GAME_EVENT_FTE_POP_TIER2_TUTORIAL; break;
    default: return;
  }
  RMBI::SendGameEvent(type, text);
}

}  // namespace Corvane
