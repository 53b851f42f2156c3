// The HUD's level-start sequence, event widgets, tips and the warnings
// before a level is given up.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "analytics/RMBI.h"
#include "app/CommonUtilsDeferred.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/GameUIController.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/TipBoxArrowUpperController.h"

namespace Corvane {

namespace {

void DispatchLevel(std::string_view name) { GameEventDispatcher::Instance()->Dispatch(name); }

void DestroyNode(engine::Ref<engine::GameObject>& node) {
  if (engine::GameObject* go = node.Get()) engine::Destroy(go);
  node = nullptr;
}

IHudActivityWidget* WidgetOf(engine::GameObject* go) {
  if (!go) return nullptr;
  for (auto& c : go->Components())
    if (auto* widget = dynamic_cast<IHudActivityWidget*>(c.get())) return widget;
  return nullptr;
}

using Streak = IHudEventWidgets::Streak;
using Warning = IHudEventWidgets::Warning;

// The quit-popup analytics of a streak warning.
void SendQuitPopup(Streak streak, int levelId, const char* data2) {
  using BI = RMBI::BiEventRM9;
  BI::OpsEvent event;
  event.set_event_id(HudEventWidgets::Get().StreakActivityId(streak));
  event.set_is_auto(false);
  event.set_event_type(streak == Streak::WinStreak ? BI::OPS_EVENT_TYPE_WIN_STREAK : BI::OPS_EVENT_TYPE_MYSTERIOUS_BOX);
  event.set_event_action(BI::OPS_EVENT_ACTION_QUIT_POPUP);
  event.set_data1(std::to_string(levelId));
  event.set_data2(data2);
  RMBI::SendEvent(event);
}

}  // namespace

// ---- level start -----------------------------------------------------------------

void GameUIController::OnShowTargetEnd() {
  engine::GameObject* group = _twoTargetGroup.Get();
  if (group && group->ActiveSelf()) {
    // The guide may call back on a touch and on its time-out: resume once.
    auto once = std::make_shared<bool>(false);
    auto next = [this, once, alive = std::weak_ptr<int>(lifeToken_)] {
      if (*once || alive.expired()) return;
      *once = true;
      StartSecondaryTargetThenResume();
    };
    if (StartGuideSecondaryTargetLevel(group->Find("SliderTwo/target"), next)) return;
  }
  StartSecondaryTargetThenResume();
}

void GameUIController::StartSecondaryTargetThenResume() {
  DispatchLevel(GameEventConst::C_GameResume);
  InitActivity();
}

bool GameUIController::StartGuideSecondaryTargetLevel(engine::GameObject* target, std::function<void()> callback) {
  ILevelUiGuides& guides = LevelUiServices::Guides();
  if (guides.IsInLevelGuideRunning() || guides.IsWorldGuideFinished(kSecondaryTargetGuideStep)) return false;
  WorldGuideData data;
  data.step = kSecondaryTargetGuideStep;
  data.target = target;
  data.callbackInside = callback;
  data.timeoutCallback = callback;
  data.radiusScale = 0.85f;
  data.hasCircle = true;
  data.tutorialId = kSecondaryTargetTutorialId;
  data.maxWaitTime = 5;
  return guides.TryShowWorldGuide(data, false);
}

void GameUIController::InitActivity() {
  if (!LevelCollection) return;
  StartRoutine(CheckWinStreak());
  IHudEventWidgets& events = HudEventWidgets::Get();
  if (engine::GameObject* root = CollectionRankRootTS.Get()) {
    for (const auto& child : root->Children()) engine::Destroy(child.get());
    root->SetActive(true);
    FlySmileTargetTS = nullptr;
    CollectionRankCount = nullptr;
    if (LevelCollection->ActivityType == EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK &&
        events.CollectionSmileRatio(LevelCollection)) {
      if (engine::GameObject* counter =
              CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/CollectChallenge/CollectChallengeGameUI", root)) {
        counter->SetActive(true);
        FlySmileTargetTS = counter->Find("CollectChallengeGameUI");
        engine::GameObject* number = counter->Find("CollectChallengeGameUI/NumberText");
        CollectionRankCount = number ? number->GetComponent<LocalizeText>() : nullptr;
        if (CollectionRankCount) CollectionRankCount->SetText("0");
      }
    }
  }
  ThanksgivingGameUi = events.CreateThanksgivingCounter(LevelCollection, Node("TopGameUI/Thanksgiving"));
  InitAcvitityData();
  ChangeTopPendant();
  DestroyNode(_activityGameUITop);
  _activityGameUITop = events.CreateGameUITop(LevelCollection, Node("TopGameUI/HalloweenCandyPoint"));
}

void GameUIController::InitAcvitityData() { HudEventWidgets::Get().InitActivityData(LevelCollection); }

void GameUIController::ChangeTopPendant() {
  ClearTopPendant();
  if (!LevelCollection) return;
  engine::GameObject* pendant = Node("TopGameUI/Xmas");
  for (const auto& [name, flag] : LevelCollection->IsCollectionActivity) {
    // Only names of event types count; the event checks the flag itself.
    for (int value = 1; value < 256; ++value) {
      const auto type = static_cast<EActivityType>(value);
      if (ActivityTypeName(type) != name) continue;
      if (engine::GameObject* widget = HudEventWidgets::Get().CreateGameUI(LevelCollection, pendant, type)) {
        auto it = m_ActivityGameUIs.find(type);
        if (it != m_ActivityGameUIs.end()) DestroyNode(it->second);
        m_ActivityGameUIs[type] = widget;
      }
      break;
    }
  }
}

void GameUIController::ClearTopPendant() {
  for (auto& [type, widget] : m_ActivityGameUIs) DestroyNode(widget);
  m_ActivityGameUIs.clear();
}

bool GameUIController::IsGameUIExist(EActivityType activityType) const {
  if (activityType != EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021) return false;
  for (const auto& [type, widget] : m_ActivityGameUIs)
    if (IHudActivityWidget* w = WidgetOf(widget.Get()); w && w->IsExpressCompete()) return true;
  return false;
}

// ---- streak widgets --------------------------------------------------------------

void GameUIController::ShowStreakWidget(engine::Ref<engine::GameObject>* field, engine::GameObject* widget) {
  *field = widget;
  DispatchLevel(GameEventConst::C_GamePause);
  StartRoutine(CommonUtils::DelayWork(kStreakWidgetSeconds, [this, alive = std::weak_ptr<int>(lifeToken_)] {
    if (!alive.expired()) CheckComboMaster();
  }));
}

engine::Routine GameUIController::CheckWinStreak() {
  co_await engine::EndOfFrame{};
  if (!LevelCollection) co_return;
  // A level on an event's own timeline never counts for the combo master;
  // it still clears the flag the level before may have left.
  if (LevelCollection->IsUseActivityTimeline()) {
    HudEventWidgets::Get().ComboMasterOnEnterLevel(false);
    co_return;
  }
  if (LevelUiServices::Events().WinStreakHasBuff(BoostTypeEnum::E_SmallFood)) {
    if (engine::GameObject* widget = HudEventWidgets::Get().CreateStreakWidget(
            Streak::WinStreak, BoostTypeEnum::E_SmallFood, LevelCollection, gameObject(), nullptr)) {
      ShowStreakWidget(&WinStreakGameUI, widget);
      co_return;
    }
  }
  for (const auto& [type, icon] : BuffMap)
    if (CheckWinStreak(type)) co_return;
  if (HudEventWidgets::Get().TimeBuffHasBuff() && CheckWinStreakTimeBuff()) co_return;
  StartRoutine(ChecMysteryBox());
}

bool GameUIController::CheckWinStreak(BoostTypeEnum typeEnum) {
  if (!LevelUiServices::Events().WinStreakHasBuff(typeEnum)) return false;
  engine::GameObject* widget = HudEventWidgets::Get().CreateStreakWidget(Streak::WinStreak, typeEnum, LevelCollection,
                                                                         gameObject(), BuffIcon(typeEnum));
  if (!widget) return false;
  ShowStreakWidget(&WinStreakGameUI, widget);
  return true;
}

bool GameUIController::CheckWinStreakTimeBuff() {
  std::vector<engine::GameObject*> positions;
  for (auto& p : BoostBuffPositions) positions.push_back(p.Get());
  std::map<BoostTypeEnum, engine::GameObject*> icons;
  for (auto& [type, icon] : BoostBuffMap) icons[type] = icon.Get();
  engine::GameObject* widget = HudEventWidgets::Get().CreateTimeBuffWidget(gameObject(), positions, icons);
  if (!widget) return false;
  ShowStreakWidget(&WinStreakGameUI, widget);
  return true;
}

engine::Routine GameUIController::ChecMysteryBox() {
  co_await engine::EndOfFrame{};
  if (!LevelCollection || LevelCollection->IsUseActivityTimeline()) co_return;
  if (LevelUiServices::Events().MysteryBoxHasBuff(BoostTypeEnum::E_SmallFood)) {
    if (engine::GameObject* widget = HudEventWidgets::Get().CreateStreakWidget(
            Streak::MysteryBox, BoostTypeEnum::E_SmallFood, LevelCollection, gameObject(), nullptr)) {
      ShowStreakWidget(&MysteryBoxGameUI, widget);
      co_return;
    }
  }
  for (const auto& [type, icon] : BuffMap)
    if (CheckMysteryBox(type)) co_return;
  ClearComboMaster();
  // No streak widget holds the level: a counting level shows the display, any
  // other still tells the event that this level does not count.
  if (HudEventWidgets::Get().ComboMasterApplies(LevelCollection->LevelId)) CheckComboMaster();
  else HudEventWidgets::Get().ComboMasterOnEnterLevel(false);
}

bool GameUIController::CheckMysteryBox(BoostTypeEnum typeEnum) {
  if (!LevelUiServices::Events().MysteryBoxHasBuff(typeEnum)) return false;
  engine::GameObject* widget = HudEventWidgets::Get().CreateStreakWidget(Streak::MysteryBox, typeEnum, LevelCollection,
                                                                         gameObject(), BuffIcon(typeEnum));
  if (!widget) return false;
  ShowStreakWidget(&MysteryBoxGameUI, widget);
  return true;
}

// ---- combo master ----------------------------------------------------------------

void GameUIController::CheckComboMaster() {
  ClearComboMaster();
  if (!LevelCollection) return;
  IHudEventWidgets& events = HudEventWidgets::Get();
  const int levelId = LevelCollection->LevelId;
  if (events.ComboMasterApplies(levelId)) {
    events.ComboMasterOnEnterLevel(true);
    engine::GameObject* display =
        events.CreateComboMasterDisplay(gameObject(), levelId, [this, alive = std::weak_ptr<int>(lifeToken_)] {
          if (!alive.expired()) DelayResumeGameAfterComboMaster();
        });
    if (display) {
      _comboMasterBeforeGameDisplayController = display;
      DispatchLevel(GameEventConst::C_GamePause);
      return;
    }
    // No display to wait for: the level must not stay paused.
    DelayResumeGame();
    return;
  }
  events.ComboMasterOnEnterLevel(false);
  DelayResumeGame();
}

void GameUIController::DelayResumeGame() { DispatchLevel(GameEventConst::C_GameResume); }

void GameUIController::DelayResumeGameAfterComboMaster() {
  ClearComboMaster();
  if (engine::GameObject* parent = ComboMaster.Get()) {
    parent->SetActive(true);
    ComboManager::OnAddCombo onAdd;
    engine::GameObject* sign =
        HudEventWidgets::Get().CreateComboMasterSign(parent, LevelCollection ? LevelCollection->LevelId : 0, &onAdd);
    if (sign) {
      sign->transform()->SetLocalScale({1, 1, 1});
      _comboMasterInGameSignController = sign;
      _onAddComboDelegate = std::move(onAdd);
    }
  }
  DispatchLevel(GameEventConst::C_GameResume);
}

void GameUIController::ClearComboMaster() {
  _onAddComboDelegate = nullptr;
  DestroyNode(_comboMasterBeforeGameDisplayController);
  DestroyNode(_comboMasterInGameSignController);
}

// ---- tips ------------------------------------------------------------------------

void GameUIController::OpenTip(engine::GameObject* anchor, const std::string& key, const std::string& arg) {
  TipBoxArrowUpperController* tip = TipBoxArrowUpperController::Open();
  if (!tip) return;
  tip->Init(anchor ? anchor->transform()->Position() : engine::Vector3{}, key, arg);
}

void GameUIController::OnTimeClick() { OpenTip(GameTimeIconTs.Get(), "&key.UI_target_times", ""); }

void GameUIController::OnLevelTargetClick() {
  if (!LevelCollection || !LevelCollection->CopyConfig) return;
  PassType = static_cast<GamePassTypeEnum>(LevelCollection->CopyConfig->LevelPassType());
  const char* key = nullptr;
  switch (PassType) {
    case GamePassTypeEnum::E_Coin: key = "&key.UI_target_coins"; break;
    case GamePassTypeEnum::E_Dish: key = "&key.UI_target_dishes"; break;
    case GamePassTypeEnum::E_Happy: key = "&key.UI_target_likes"; break;
    case GamePassTypeEnum::E_ComboCoin: key = "&key.UI_target_combocoins"; break;
    default: return;  // a level without a goal has no goal tip
  }
  const int need = LevelCollection->LevelResult ? LevelCollection->LevelResult->NeedScore : 0;
  OpenTip(Node("TopGameUI/Image/Slider/TargetButton"), key, std::to_string(need));
}

void GameUIController::OnLevelFailTypeClick() {
  if (!LevelCollection || !LevelCollection->CopyConfig) return;
  FailTypeEnum = static_cast<GameFailedTypeEnum>(LevelCollection->CopyConfig->LevelFailType());
  const char* key = "&key.UI_target_times";
  switch (FailTypeEnum) {
    case GameFailedTypeEnum::E_Burnt: key = "&key.UI_target_no_burn"; break;
    case GameFailedTypeEnum::E_Leave: key = "&key.UI_target_no_customer_leave"; break;
    case GameFailedTypeEnum::E_Drop: key = "&key.UI_target_no_throw_away"; break;
    default: break;
  }
  OpenTip(Node("TopGameUI/Image/Limit"), key, "");
}

// ---- warnings before a quit or a fail --------------------------------------------

bool GameUIController::TryWaringBeforeFailing(std::function<void()> actionOpenLastWindow,
                                              std::function<void()> closeWarningCallback,
                                              const std::string& failOrQuit) {
  if (LevelUiServices::Events().TryEventWarning(LevelCollection, actionOpenLastWindow, closeWarningCallback,
                                                failOrQuit))
    return true;
  IHudEventWidgets& events = HudEventWidgets::Get();
  const int levelId = LevelCollection ? LevelCollection->LevelId : 0;
  // A warning window that cannot open hands the caller back its way on, so
  // the player is never left without a window.
  auto open = [&](Warning warning) {
    return events.OpenWarning(warning, actionOpenLastWindow, closeWarningCallback, LevelCollection, failOrQuit);
  };
  if (events.IsStreakOpened(Streak::WinStreak)) {
    const bool hasBuff = !LevelUiServices::Events().WinStreakActivedBuffs().empty();
    if (open(hasBuff ? Warning::WinStreakEnabled : Warning::WinStreakDisabled)) {
      SendQuitPopup(Streak::WinStreak, levelId, hasBuff ? "lose_buff" : "win_buff");
      return true;
    }
  }
  if (events.TimeBuffWinCount() != 0 && open(Warning::WinStreakTimeBuff)) return true;
  if (events.IsStreakOpened(Streak::MysteryBox)) {
    const bool hasBuff = !LevelUiServices::Events().MysteryBoxActivedBuffs().empty();
    if (open(hasBuff ? Warning::MysteryBoxEnabled : Warning::MysteryBoxDisabled)) {
      SendQuitPopup(Streak::MysteryBox, levelId, hasBuff ? "lose_buff" : "win_buff");
      return true;
    }
  }
  const int maxCombo = LevelCollection && LevelCollection->ComboMgr ? LevelCollection->ComboMgr->MaxComboRecord() : 0;
  if (events.ComboMasterApplies(levelId) && events.ComboMasterTargetMet(levelId, maxCombo) &&
      open(Warning::ComboMaster))
    return true;
  if (events.IsHalloweenCandyOpened() && LevelCollection &&
      LevelCollection->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY) > 0 &&
      open(Warning::HalloweenCandy))
    return true;
  return false;
}

}  // namespace Corvane
