/*
 * Drives one tutorial step from begin to end. OnStepBegan stamps the start time, turns the step's
 * hole binding into a canvas point, places mask and arrow there, then applies the level action, a
 * free boost and the dialog. After that the step only waits: level events and mask touches set
 * IsStepFinished, and IsFinished also reads the clock. Level, desk and HUD are fetched through the
 * manager at each use, and a missing one skips its part of the work.
 */
#include "guide/level/GGStepExecutor.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/RMBI.h"
#include "app/GameEvents.h"
#include "app/SmallFoodHelper.h"
#include "economy/LevelEnums.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "guide/level/GameGuideManager.h"
#include "guide/level/GuideAnalytics.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/desk/CookComponent.h"
#include "level/desk/DeskController.h"
#include "level/ui/GameUIController.h"
#include "protocol/Protocol.h"
#include "world/SetModel.h"

namespace Corvane {

namespace {

// Outer spaces are trimmed and all the rest must be a number: " 12 " gives 12, while "12a" and ""
// fail. On "12a" the 12 has already been written to `out`, so a caller may use `out` only after
// true.
bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The numbers of a comma list; entries that are not numbers are skipped.
std::vector<int> ParseList(std::string_view text) {
  // "3, x,7" gives 3 and 7; an empty text gives an empty list. Duplicates are kept.
  std::vector<int> values;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    int value = 0;
    if (ParseInt(text.substr(0, comma), value)) values.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return values;
}

// These are the finishes that IfPassDuration holds back and, apart from DropFood, the ones
// WaitsForTouch can report.
bool IsTouchFinish(GGEventTypeEnum type) {
  switch (type) {
    case GGEventTypeEnum::TouchAny:
    case GGEventTypeEnum::TouchSmallFoodButton:
    case GGEventTypeEnum::TouchBigFoodButton:
    case GGEventTypeEnum::TouchArea:
    case GGEventTypeEnum::TouchHole:
      return true;
    default:
      return false;
  }
}

// The events a step can finish on.
bool IsEventFinish(GGEventTypeEnum type) {
  // TouchAny and TouchHole are absent because they finish a step through OnTouchMaskEvent; touches
  // on a food button or an area arrive as events.
  switch (type) {
    case GGEventTypeEnum::LevelStart:
    case GGEventTypeEnum::LevelFailed:
    case GGEventTypeEnum::LevelSuccess:
    case GGEventTypeEnum::CustomerShowOrder:
    case GGEventTypeEnum::CustomerProduced:
    case GGEventTypeEnum::AreaWorkFinished:
    case GGEventTypeEnum::AreaWorkStart:
    case GGEventTypeEnum::FoodDone:
    case GGEventTypeEnum::FoodBurn:
    case GGEventTypeEnum::DropFood:
    case GGEventTypeEnum::GuideFinished:
    case GGEventTypeEnum::Immediately:
    case GGEventTypeEnum::TouchSmallFoodButton:
    case GGEventTypeEnum::TouchBigFoodButton:
    case GGEventTypeEnum::TouchArea:
    case GGEventTypeEnum::ProvideFood:
    case GGEventTypeEnum::AreaBeginTurnOver:
      return true;
    default:
      return false;
  }
}

engine::Vector2 WorldXY(const engine::GameObject* go) {
  if (!go) return {};
  const engine::Vector3 p = go->transform()->Position();
  return {p.x, p.y};
}

// The customer for a hole over a customer: the one that left (when it is still
// on the floor), else the first one on the floor; null when none.
Customer* HoleCustomer(LevelCollection* level, const GuideGameEvent* trigger, bool preferLeaving) {
  if (!level || !level->CustomerMgr) return nullptr;
  std::vector<Customer*> floor = level->CustomerMgr->GetCustomersOnFloor();
  if (preferLeaving && trigger && trigger->LeaveCustomer) {
    // The customer may have walked out and been released meanwhile: it is
    // used only while the level still lists it.
    for (Customer* c : floor)
      if (c == trigger->LeaveCustomer) return c;
  }
  return floor.empty() ? nullptr : floor.front();
}

}  // namespace

GGStepExecutor::GGStepExecutor(GameGuideManager* manager, Config::GGStep* step) : StepInfo(step), GuideMgr(manager) {}

// With FixedDuration 2 and a TouchHole step begun at 10, a touch at 11.5 is dropped and one at 12
// counts. A duration of 0, or a finish that is not a touch, passes at once.
bool GGStepExecutor::IfPassDuration() const {
  const auto finish = static_cast<GGEventTypeEnum>(StepInfo->FinishType());
  if (StepInfo->FixedDuration() <= 0 || !IsTouchFinish(finish)) return true;
  return engine::Time::GameTime() - StartTimestamp >= StepInfo->FixedDuration();
}

bool GGStepExecutor::WaitsForTouch() const {
  const auto finish = static_cast<GGEventTypeEnum>(StepInfo->FinishType());
  if (IsStepFinished) return false;
  // A throw-away is the double tap on the hole.
  if (finish == GGEventTypeEnum::DropFood) return hasHoleTarget_;
  // A touch step whose hole could not be placed reports false, as there is no point to tap;
  // TouchAny needs no hole, since a touch anywhere on the mask ends it.
  if (!IsTouchFinish(finish)) return false;
  return finish == GGEventTypeEnum::TouchAny || hasHoleTarget_;
}

bool GGStepExecutor::IsFinished() const {
  // The delay is a second way out beside the step's own finish: with DelayEndTime 3 the step ends
  // once GameTime is 3 past its start, even if its event never came. 0 or less turns this off.
  if (StepInfo->DelayEndTime() > 0 && engine::Time::GameTime() - StartTimestamp >= StepInfo->DelayEndTime())
    return true;
  return StepInfo->FinishType() == static_cast<int>(GGEventTypeEnum::Immediately) || IsStepFinished;
}

void GGStepExecutor::OnGameEvent(GGEventTypeEnum type, int paramId) {
  // An event that comes too early is dropped, not remembered, so a touch inside FixedDuration has
  // to be repeated.
  if (static_cast<int>(type) != StepInfo->FinishType() || !IsEventFinish(type) || !IfPassDuration()) return;
  const std::string& wanted = StepInfo->FinishParm1();
  // An empty FinishParm1 accepts every id; "3,5" accepts 3 or 5; a text without a single number
  // accepts none.
  if (!wanted.empty()) {
    bool listed = false;
    for (int id : ParseList(wanted)) listed = listed || id == paramId;
    if (!listed) return;
  }
  IsStepFinished = true;
}

void GGStepExecutor::OnTouchMaskEvent(bool within) {
  const auto finish = static_cast<GGEventTypeEnum>(StepInfo->FinishType());
  if (!IfPassDuration()) return;
  if ((finish == GGEventTypeEnum::TouchHole && within) || finish == GGEventTypeEnum::TouchAny) IsStepFinished = true;
}

// `found` separates a real target from the (0, 0) returned when a link is missing, such as the
// level, the desk, the trigger or the HUD. OnStepBegan then falls back on the margin alone.
engine::Vector2 GGStepExecutor::HoleWorldPosition(bool& found) const {
  found = false;
  LevelCollection* level = GuideMgr->BoundLevel();
  if (!level) return {};
  const GuideGameEvent* trigger = GuideMgr->TriggerEventData.get();
  DeskController* desk = level->DeskCtr;
  // When the level's UI is not a GameUIController this is null, and the HUD bindings below find
  // nothing.
  auto* hud = dynamic_cast<GameUIController*>(level->GameUICtr);
  // The id comes from the table or the trigger, so the desk is asked for the area first; an
  // unknown id must not set `found`.
  auto area = [&](int id) -> engine::Vector2 {
    if (!desk || !desk->GetAreaById(id)) return {};
    found = true;
    return desk->GetAreaWorldPosById(id);
  };
  auto node = [&](const engine::GameObject* go) -> engine::Vector2 {
    if (!go) return {};
    found = true;
    return WorldXY(go);
  };
  switch (static_cast<GGHoleBindTypeEnum>(StepInfo->HoleBindType())) {
    case GGHoleBindTypeEnum::FixedArea:
      return area(StepInfo->HoleBindValue());
    case GGHoleBindTypeEnum::DropArea:
      return trigger ? area(trigger->DropAreaId) : engine::Vector2{};
    case GGHoleBindTypeEnum::BurntArea:
      return trigger ? area(trigger->BurnAreaId) : engine::Vector2{};
    case GGHoleBindTypeEnum::CustomerPatience:
    case GGHoleBindTypeEnum::CustomerLike:
    case GGHoleBindTypeEnum::Customer: {
      // Only CustomerPatience prefers the customer whose leaving started the group; the other two
      // bindings take the first one on the floor.
      const bool leaving = StepInfo->HoleBindType() == static_cast<int>(GGHoleBindTypeEnum::CustomerPatience);
      Customer* customer = HoleCustomer(level, trigger, leaving);
      OrderFrameController* bubble = customer ? customer->OrderController : nullptr;
      if (!bubble) return {};
      // Asking for the position also switches the bubble on: the method is const for the executor,
      // not for the scene.
      bubble->gameObject()->SetActive(true);
      return node(bubble->PraiseTS ? bubble->PraiseTS.Get() : bubble->gameObject());
    }
    case GGHoleBindTypeEnum::SmallFood:
      return hud ? node(hud->SmallFoodTS.Get()) : engine::Vector2{};
    case GGHoleBindTypeEnum::BigFood:
      return hud ? node(hud->BigFoodTS.Get()) : engine::Vector2{};
    case GGHoleBindTypeEnum::GameIcon:
      return hud ? node(hud->FlyGoalTS.Get()) : engine::Vector2{};
    case GGHoleBindTypeEnum::GameTimeIcon:
      return hud ? node(hud->GameTimeIconTs.Get()) : engine::Vector2{};
    case GGHoleBindTypeEnum::GameCombo:
      if (hud && !hud->ComboUIs.empty() && hud->ComboUIs.front().ComboCountText)
        return node(hud->ComboUIs.front().ComboCountText->gameObject());
      return {};
  }
  return {};
}

// The hole is measured before RunAction, so whatever the action shows or moves does not change the
// hole of this step.
void GGStepExecutor::OnStepBegan() {
  LevelCollection* level = GuideMgr->BoundLevel();
  const int levelId = level ? level->LevelId : 0;
  GuideAnalytics::OnStepBegan(StepInfo->StepId(), GuideMgr->TriggerEventData.get(), levelId);
  // IfPassDuration and IsFinished both measure from here.
  StartTimestamp = static_cast<float>(engine::Time::GameTime());
  GuideArrow* arrow = GuideMgr->Arrow();
  GuideMask* mask = GuideMgr->Mask();
  // The arrow is shared by all steps and may still stand at the previous step's hole.
  if (arrow) arrow->Hide();
  if (DeskController* desk = level ? level->DeskCtr : nullptr) {
    // Both permissions are set anew by each step and stay in force after it; the manager's
    // GiveInputBack allows them again when the group ends.
    desk->SetAllowClickDesk(StepInfo->FreeClick());
    desk->SetAllowDoubleClickDesk(StepInfo->AllowDoubleClick());
  }

  bool found = false;
  const engine::Vector2 world = HoleWorldPosition(found);
  engine::Vector2 margin{};
  if (const auto& m = StepInfo->HoleMarginPos(); m.has_value() && m->size() >= 2)
    margin = {static_cast<float>((*m)[0]), static_cast<float>((*m)[1])};
  // A world point of exactly (0, 0) counts as no position, and the margin itself becomes the
  // canvas point: an unbound step with margin [120, -40] has its hole at (120, -40). Nothing found
  // and a zero margin means there is no hole to tap.
  if (!found || (world.x == 0 && world.y == 0)) {
    holeCenter_ = margin;
    hasHoleTarget_ = found || margin.x != 0 || margin.y != 0;
  } else {
    // Here the margin is an offset in canvas units, added after the conversion: canvas (300, 200)
    // with margin [0, 50] gives (300, 250).
    const engine::Vector2 canvas = GuideMgr->WorldToCanvas({world.x, world.y, 0});
    holeCenter_ = {canvas.x + margin.x, canvas.y + margin.y};
    hasHoleTarget_ = true;
  }

  if (mask) {
    if (!StepInfo->HasMask()) {
      mask->Hide();
    } else {
      mask->ChangeTarget(holeCenter_, StepInfo->HoleRadius(), StepInfo->HoleGradient(), StepInfo->IsTransparentMask(),
                         false);
      mask->SetCircleVisible(StepInfo->HasArrow());
    }
  }
  if (arrow) {
    if (!StepInfo->HasArrow()) {
      arrow->Hide();
    } else {
      arrow->PointTo(holeCenter_, StepInfo->HoleRadius(), false);
      // One circle at most: with both widgets on, the mask draws it, and the arrow draws its own
      // only when the step has no mask.
      arrow->SetCircleVisible(!StepInfo->HasMask());
    }
  }

  RunAction();
  GiveFreeBoost();
  ShowText();
  if (!StepInfo->StartBIEvent().empty()) GuideAnalytics::SendNamed(StepInfo->StartBIEvent());
}

void GGStepExecutor::OnStepEnded() {
  LevelCollection* level = GuideMgr->BoundLevel();
  GuideAnalytics::OnStepEnded(StepInfo->StepId(), GuideMgr->TriggerEventData.get(), level ? level->LevelId : 0);
  if (!StepInfo->FinishBIEvent().empty()) GuideAnalytics::SendNamed(StepInfo->FinishBIEvent());
}

// OnStepEnded undoes none of these actions. Each case checks for the part of the level it needs
// and does nothing without it.
void GGStepExecutor::RunAction() {
  const std::string& parm = StepInfo->ActionParm1();
  // Every action needs a non-empty ActionParm1, even one that ignores its value, such as
  // PauseGame.
  if (parm.empty()) return;
  LevelCollection* level = GuideMgr->BoundLevel();
  if (!level) return;
  DeskController* desk = level->DeskCtr;
  ICustomerManager* customers = level->CustomerMgr;
  auto* hud = dynamic_cast<GameUIController*>(level->GameUICtr);
  int n = 0;
  // `n` holds a usable value only while `numeric` is true, so the cases that take a number test it
  // first.
  const bool numeric = ParseInt(parm, n);
  auto* bus = GameEventDispatcher::Instance();
  using A = GGStepActionTypeEnum;
  switch (static_cast<A>(StepInfo->ActionType())) {
    case A::PauseGame:
      bus->Dispatch(GameEventConst::C_GamePause);
      break;
    case A::ResumGame:
      bus->Dispatch(GameEventConst::C_GameResume);
      break;
    case A::PauseArea:
    case A::ResumeArea:
      if (BaseComponent* part = desk && numeric ? desk->GetAreaById(n) : nullptr) {
        if (StepInfo->ActionType() == static_cast<int>(A::PauseArea)) part->Pause();
        else part->Resume();
      }
      break;
    case A::PauseAllArea:
      if (desk)
        for (CookComponent* cook : desk->CookComponents) cook->Pause();
      break;
    case A::ResumeAllArea:
      if (desk)
        for (CookComponent* cook : desk->CookComponents) cook->Resume();
      break;
    case A::PauseCustomerQueue:
      if (customers) customers->PauseQueueTick();
      break;
    case A::ResumeCustomerQueue:
      if (customers) customers->ResumeQueueTick();
      break;
    case A::PauseCustomer:
      if (customers) customers->PauseCustomerTick();
      break;
    case A::ResumeCustomer:
      if (customers) customers->ResumeCustomerTick();
      break;
    case A::SetCustomerPatience:
      if (customers && numeric) customers->SetCustomerPatience(n);
      break;
    case A::ShowSmallCakeButton:
      if (hud && hud->SmallFoodTS) hud->SmallFoodTS->SetActive(true);
      break;
    case A::ShowBigCakeButton:
      if (hud && hud->BigFoodTS) hud->BigFoodTS->SetActive(true);
      break;
    case A::SetCustomerCount:
      if (customers && numeric) customers->SetCustomerMaxCount(n);
      break;
    case A::RecoverWastedFood:
      // The area and food come from the event that started the group, not from the table.
      if (const GuideGameEvent* trigger = GuideMgr->TriggerEventData.get(); trigger && desk)
        if (BaseComponent* part = desk->GetAreaById(trigger->DropAreaId)) part->RecoverDropFood(trigger->DropFoodId);
      break;
    case A::FixCustomerPositionIndex:
      if (!numeric) break;
      if (desk) desk->SetFixedCustomerPositionIndex(n);
      if (customers) {
        // With "2" the desk gets position index 2 and the level is held to one customer; with "0"
        // the desk gets 0 and the customer limit is reset.
        if (n >= 1) customers->SetCustomerMaxCount(1);
        else customers->ReSetCustomerMaxCount();
      }
      break;
    case A::ForceProduceCustomer:
      if (customers && numeric) customers->ForceProduceCustomer(n);
      break;
    case A::ForceProduceFood:
      // The parameter is a list here, and a repeated id counts each time: "5,5,7" adds three
      // foods.
      if (desk)
        for (int foodId : ParseList(parm)) desk->AddChildFoodToPlate(foodId, {});
      break;
    case A::CookAreaInstantWork:
      // Only a cooking part can work instantly; an id that names another kind of part is left
      // alone.
      if (auto* cook = desk && numeric ? dynamic_cast<CookComponent*>(desk->GetAreaById(n)) : nullptr)
        cook->InstantWorkForGameGuide();
      break;
    case A::PauseCombo:
      if (level->ComboMgr) level->ComboMgr->Pause();
      break;
    case A::ResumeCombo:
      if (level->ComboMgr) level->ComboMgr->Resume();
      break;
    case A::PauseAutoCake: {
      // LevelId 1101 with MaxLevelId 1100 turns the switch off; the same level with MaxLevelId
      // 1101, or a level other than these two, turns it on. The switch is static, so it outlasts
      // the step.
      const bool tutorialLevel = (level->LevelId == 1101 && level->MaxLevelId < 1101) ||
                                 (level->LevelId == 1131 && level->MaxLevelId < 1131);
      SmallFoodHelper::AutomaticGetSmallFoodSwitch = !tutorialLevel;
      break;
    }
    case A::ResumeAutoCake:
      SmallFoodHelper::AutomaticGetSmallFoodSwitch = true;
      break;
    case A::None:
      break;
  }
}

// A step that waits for a food button gives one boost of that kind, but only to a player who has
// none: a count of 0 gets 1, a count of 3 stays 3. The HUD is refreshed afterwards because its
// number changed.
void GGStepExecutor::GiveFreeBoost() {
  const auto finish = static_cast<GGEventTypeEnum>(StepInfo->FinishType());
  BoostTypeEnum boost = BoostTypeEnum::E_None;
  if (finish == GGEventTypeEnum::TouchBigFoodButton) boost = BoostTypeEnum::E_BigFood;
  else if (finish == GGEventTypeEnum::TouchSmallFoodButton) boost = BoostTypeEnum::E_SmallFood;
  else return;
  StoreUIModel* store = StoreUIModel::Instance();
  if (store->BoostCount(static_cast<int>(boost)) > 0) return;
  store->AddBoost(static_cast<int>(boost), 1, GetWay::Free,
                  RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_FTE),
                  true);
  LevelCollection* level = GuideMgr->BoundLevel();
  if (level && level->GameUICtr) level->GameUICtr->RefreshFoodBoostUI();
}

void GGStepExecutor::ShowText() {
  GuideNpcSay* npc = GuideMgr->NpcSay();
  std::string key = StepInfo->DialogKey();
  if (key.empty()) {
    // The character may still be speaking the previous step's line.
    if (npc) npc->Hide();
    return;
  }
  // The discard hint names the taps the player's setting asks for.
  if (SetModel::TripleClick()) {
    // 901 and 902 form one pair, 9901 and 9900 the other. A key that already fits the setting, or
    // belongs to neither pair, passes unchanged.
    if (key == "&key.New_Tutorial_text_901") key = "&key.New_Tutorial_text_902";
    else if (key == "&key.New_Tutorial_text_9901") key = "&key.New_Tutorial_text_9900";
  } else {
    if (key == "&key.New_Tutorial_text_902") key = "&key.New_Tutorial_text_901";
    else if (key == "&key.New_Tutorial_text_9900") key = "&key.New_Tutorial_text_9901";
  }
  // This writes into the manager's copy of the row, so the loaded table keeps its own key for the
  // next run.
  StepInfo->DialogKey = key;
  const auto& pos = StepInfo->DialogPos();
  engine::Vector2 at{};
  // With fewer than two numbers the line is still spoken, at (0, 0).
  if (pos.size() >= 2) at = {static_cast<float>(pos[0]), static_cast<float>(pos[1])};
  else engine::Debug::LogWarning("GGStepExecutor: step " + std::to_string(StepInfo->StepId()) + " has no DialogPos");
  if (npc) npc->NpcSay(key, at, 1);
}

}  // namespace Corvane
