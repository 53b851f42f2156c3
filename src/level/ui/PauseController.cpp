/*
 * Runs the pause window of a level: Init ties it to the level and pauses the game, clicks on the
 * boost buttons tick or untick boosts, and Continue pays for the ticked ones, applies them to the
 * running level and resumes it. Two flags per boost carry the state: the used flag in the level's
 * result, which Continue sets, and the window's own chosen flag, which is a mere wish until then.
 * Both are reached through one table of member pointers, so the four boosts share the same code.
 * An event's pause runs through the same methods and bends them by its rules. PrivateAwake has to
 * bind the layout before Init can draw anything.
 */
#include "level/ui/PauseController.h"

#include <any>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PropTipController.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/ActivityType.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/ExitController.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/BoostModel.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"
#include "world/SetModel.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(PauseController);

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kRefreshPurchaseStore = "REFRESH_PURCHASE_STORE";
// The settings' discard-mode pop-up; the window manager finds its controller
// by the layout's name.
constexpr const char* kDiscardModeWindow = "CookingDiscard/CookingDiscardSelectControl";

// Gives null for a missing root as well as for a missing path, so callers can pass on whatever
// they hold and test only the result.
engine::GameObject* FindObject(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// A child the layout lacks is skipped without a word, which lets layouts with fewer marks share
// the drawing code. The state is compared first so that a redraw does not switch objects that are
// already right.
void SetVisible(engine::Transform* node, const char* child, bool visible) {
  engine::GameObject* go = FindObject(node, child);
  if (go && go->ActiveSelf() != visible) go->SetActive(visible);
}

void SetVisible(engine::GameObject* go, bool visible) {
  if (go && go->ActiveSelf() != visible) go->SetActive(visible);
}

// The text of a boost button's "number" node (on the node or under it).
engine::Text* NumberText(engine::Transform* node) {
  engine::GameObject* number = FindObject(node, "number");
  if (!number) return nullptr;
  if (auto* text = number->GetComponent<engine::Text>()) return text;
  auto texts = number->GetComponentsInChildren<engine::Text>(true);
  return texts.empty() ? nullptr : texts.front();
}

// Either source is enough. Only the common pause asks both; Grants limits an event's pause to the
// win streak.
bool StreakGrants(BoostTypeEnum type) {
  ILevelUiEvents& events = LevelUiServices::Events();
  return events.WinStreakHasBuff(type) || events.MysteryBoxHasBuff(type);
}

// The HUD's quit warnings; without a HUD, the events' own warnings.
bool TryWaringBeforeFailing(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                            std::function<void()> closeWarningCallback, const std::string& failOrQuit) {
  // False means that no warning took over and the caller has to go on by itself. The callbacks are
  // moved away in whichever branch runs, so they must not be used after either call.
  if (level && level->GameUICtr)
    return level->GameUICtr->TryWaringBeforeFailing(std::move(actionOpenLastWindow), std::move(closeWarningCallback),
                                                     failOrQuit);
  return LevelUiServices::Events().TryEventWarning(level, std::move(actionOpenLastWindow),
                                                   std::move(closeWarningCallback), failOrQuit);
}

}  // namespace

PauseController::PauseController() = default;
// Without `commonExtras` the help, music, sound and discard widgets are not bound.
PauseController::PauseController(bool commonExtras) : _view(commonExtras) {}
PauseController::~PauseController() = default;

PauseController::View::View(bool commonExtras) {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  Bind("Pause/Boost/Boost1", Boost1, Boost1Button);
  Bind("Pause/Boost/Boost2", Boost2, Boost2Button);
  Bind("Pause/Boost/Boost3", Boost3, Boost3Button);
  Bind("Pause/Boost/Boost4", Boost4, Boost4Button);
  Bind("Pause/UsePropGroup", UsePropGroup);
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
  // Past this point the references may stay empty, so code that uses them has to test them first,
  // as the click hooks, Update and RefreshMusicAndSound do.
  if (!commonExtras) return;
  Bind("Pause/HelpButton", HelpButton);
  Bind("Pause/CookingSetGroup/ContentGroup/MusicButton", MusicButton);
  Bind("Pause/CookingSetGroup/ContentGroup/MusicButton/sp1", MusicOpenSp);
  Bind("Pause/CookingSetGroup/ContentGroup/MusicButton/sp2", MusicCloseSp);
  Bind("Pause/CookingSetGroup/ContentGroup/SoundButton", SoundButton);
  Bind("Pause/CookingSetGroup/ContentGroup/SoundButton/sp1", SoundOpenSp);
  Bind("Pause/CookingSetGroup/ContentGroup/SoundButton/sp2", SoundCloseSp);
  Bind("Pause/CookingSetGroup/ContentGroup/CookingDiscardButton", CookingDiscardButton);
  Bind("Pause/CookingSetGroup/ContentGroup/CookingDiscardButton/__StepText", StepText);
}
bool PauseController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void PauseController::PrivateAwake() {
  // Has to come first: the fields below are copies of what this call finds, and the hooks and the
  // first drawing of the switches read them.
  _view.FindChildren(transform(), true);
  TitleText = _view.Title;
  // The code sets the title: the layout's key is dropped.
  if (TitleText) TitleText->SetText("");
  mAniNode = _view.Pause;
  SuperCookTS = _view.Boost1;
  DoubleCoinTS = _view.Boost2;
  InstantCookTS = _view.Boost3;
  ComboTimeTS = _view.Boost4;
  _tipButton = _view.HelpButton;
  CakeButton = _view.UsePropGroup;
  SetVisible(CakeButton.Get(), false);
  MusicButton = _view.MusicButton;
  MusicOpenSp = _view.MusicOpenSp;
  MusicCloseSp = _view.MusicCloseSp;
  SoundButton = _view.SoundButton;
  SoundOpenSp = _view.SoundOpenSp;
  SoundCloseSp = _view.SoundCloseSp;
  CookingDiscardButton = _view.CookingDiscardButton;
  ClickNumberText = _view.StepText;

  // The click handlers hold this reference instead of a bare `this`, ask it for the window at each
  // click and do nothing when it gives null.
  engine::Ref<PauseController> self = this;
  auto hook = [&](engine::Button* button, void (PauseController::*handler)()) {
    if (!button) return;  // the bind logged it
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  hook(_view.ContinueButton.Get(), &PauseController::OnClickContinue);
  hook(_view.ExitButton.Get(), &PauseController::OnClickExit);
  hook(_view.Boost1Button.Get(), &PauseController::OnClickSuperCook);
  hook(_view.Boost2Button.Get(), &PauseController::OnClickDoubleCoin);
  hook(_view.Boost3Button.Get(), &PauseController::OnClickInstantCook);
  hook(_view.Boost4Button.Get(), &PauseController::OnClickComboTime);
  hook(_tipButton.Get(), &PauseController::OnTipClick);
  hook(MusicButton.Get(), &PauseController::OnClickMusicButton);
  hook(SoundButton.Get(), &PauseController::OnClickSoundButton);
  hook(CookingDiscardButton.Get(), &PauseController::OnClickSet);

  // Both store events lead to the same redraw. `listening_` records that the listeners were added,
  // which OnDestroy relies on.
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->AddEventListener(kRefreshBoostStore, this, &PauseController::OnRefreshBoostStoreEvent);
  bus->AddEventListener(kRefreshPurchaseStore, this, &PauseController::OnRefreshBoostStoreEvent);
  listening_ = true;
  RefreshMusicAndSound();
}

void PauseController::OnDestroy() {
  // A window that never awoke has nothing to remove, and the dispatcher is asked for only while
  // one exists, so that tearing down the app does not bring up a new one.
  if (!listening_ || !EventDispatcher::HasInstance()) return;
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RemoveEventListener(kRefreshBoostStore, this, &PauseController::OnRefreshBoostStoreEvent);
  bus->RemoveEventListener(kRefreshPurchaseStore, this, &PauseController::OnRefreshBoostStoreEvent);
  listening_ = false;
}

void PauseController::OnOpenWindow(const Args& /*objs*/) {
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void PauseController::Update() {
  // The setting is read on each update, so a change made while the window is open shows without an
  // event. The text is set only when the number differs, which spares a needless rebuild.
  if (ClickNumberText) {
    const char* steps = SetModel::TripleClick() ? "3" : "2";
    if (ClickNumberText->text() != steps) ClickNumberText->SetText(steps);
  }
}

// Binds the window to a level and can be called again for another one. The old start model is
// dropped before the check, so after a null level nothing of the previous level remains: no pause
// is sent, and the refresh and the boost clicks return early.
void PauseController::Init(Corvane::LevelCollection* level, bool /*isRefresh*/) {
  LevelCollection = level;
  LevelStartModel.reset();
  if (!level) {
    engine::Debug::LogError("PauseController: Init without a level");
    return;
  }
  // When no map level model is found the start model stays empty, and IsAvailable then answers
  // false unless the event's rules vouch for a model of their own. The buttons are drawn locked in
  // that case.
  if (std::shared_ptr<LevelModel> model = ClientMgr::Instance()->GetLevelModel(level->LevelId))
    LevelStartModel = std::make_unique<Corvane::LevelStartModel>(model);

  if (TitleText) {
    LocalizationManager& locale = LocalizationManager::Instance();
    if (level->ActivityType == EActivityType::OPS_EVENT_TYPE_ENDLESS) {
      TitleText->SetText(locale.GetLocalizedString("&key.UI_activity_title_tournament"));
    } else {
      // The number follows the timeline in use: a level with ActivityLevelId 12 on the activity
      // timeline gets the localized text plus "12", others get the display id of their config.
      // Without a config the text stands alone.
      std::string id = level->IsUseActivityTimeline() ? std::to_string(level->ActivityLevelId)
                       : level->CopyConfig                ? level->CopyConfig->DisplayID()
                                                          : std::string();
      TitleText->SetText(locale.GetLocalizedString("&key.UI_levelstart_level_empty") + id);
    }
  }
  // The counterpart is the C_GameResume that OnClickClose sends; a new way out of this window has
  // to send it too, or the level stays paused.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  RefreshBoostButtons();
}

// One row ties a boost to its used flag in the level's result, its chosen flag in this window and
// its button's node. A further boost needs a row here as well as a place in kBoosts. A type
// without a row gives null.
const PauseController::BoostRow* PauseController::Row(BoostTypeEnum type) {
  static const BoostRow kRows[] = {
      {BoostTypeEnum::E_SupperCook, &Corvane::LevelResult::UseSuperCookBoost, &PauseController::chooseSuperCook,
       &PauseController::SuperCookTS},
      {BoostTypeEnum::E_DoubleProfit, &Corvane::LevelResult::UseDoubleCoinBoost, &PauseController::chooseDoubleCoin,
       &PauseController::DoubleCoinTS},
      {BoostTypeEnum::E_InstantCook, &Corvane::LevelResult::UseInstantBoost, &PauseController::chooseInstantCook,
       &PauseController::InstantCookTS},
      {BoostTypeEnum::E_AddComboTime, &Corvane::LevelResult::UseAddComboTimeBoost,
       &PauseController::chooseAddComboTime, &PauseController::ComboTimeTS},
  };
  for (const BoostRow& row : kRows)
    if (row.type == type) return &row;
  return nullptr;
}

// Answers false when the level, its result or the row is missing, so callers need not test for
// these themselves.
bool PauseController::IsUsed(BoostTypeEnum type) const {
  const Corvane::LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  const BoostRow* row = Row(type);
  return result && row && result->*(row->used);
}

bool PauseController::IsChosen(BoostTypeEnum type) const {
  const BoostRow* row = Row(type);
  return row && this->*(row->chosen);
}

// A reference cannot be null, so a type without a row falls back to combo time's flag. Pass only
// types that have a row, or a write lands on the wrong boost.
bool& PauseController::ChosenFlag(BoostTypeEnum type) {
  const BoostRow* row = Row(type);
  return this->*((row ? row : Row(BoostTypeEnum::E_AddComboTime))->chosen);
}

engine::Transform* PauseController::BoostNode(BoostTypeEnum type) const {
  const BoostRow* row = Row(type);
  return row ? (this->*(row->node)).Get() : nullptr;
}

bool PauseController::IsAvailable(BoostTypeEnum type) const {
  // An event level has no map level model: its rules stand for its own start model.
  return (LevelStartModel || (HasEventRules() && eventRules_.hasStartModel)) && LevelCollection &&
         (GameHelper::CheckIsBoostUnlock(*LevelCollection, type) || UsedCountsUnlocked(type));
}

// Lets a boost that is already running show its check mark instead of a lock, even if the level's
// own unlock test fails. The common pause grants this in every case, an event's pause only when
// its rules say so.
bool PauseController::UsedCountsUnlocked(BoostTypeEnum type) const {
  return (!HasEventRules() || eventRules_.usedCountsUnlocked) && IsUsed(type);
}

// The level number reported when a boost is spent. With activity type 0 and LevelId 57 it is 57;
// with any other activity type and ActivityLevelId 8 it is 8.
int PauseController::DataLevelId() const {
  if (!LevelCollection) return 0;
  return static_cast<int>(LevelCollection->ActivityType) != 0 ? LevelCollection->ActivityLevelId
                                                              : LevelCollection->LevelId;
}

void PauseController::OnRefreshBoostStoreEvent(BaseEvent& /*event*/) {
  // A hidden window is redrawn by its next Init; its level may be gone by then.
  if (!mIsOpen) return;
  RefreshBoostButtons();
}

bool PauseController::Grants(BoostTypeEnum type) const {
  if (HasEventRules()) return LevelUiServices::Events().WinStreakHasBuff(type);
  return StreakGrants(type);
}

// Needs two passes: a single granted boost hides the recommend mark on all buttons, so the grants
// must be known before the first button is drawn. The second pass sets each chosen flag back to
// the used flag, so ticks not yet confirmed by Continue are dropped, also when a store event
// triggers the redraw.
void PauseController::RefreshBoostButtons() {
  if (!LevelCollection) return;
  bool anyUnlimited = false;
  for (BoostTypeEnum type : kBoosts) {
    // An event's pause: combo time on the streak leaves the other marks alone.
    if (HasEventRules() && type == BoostTypeEnum::E_AddComboTime) continue;
    anyUnlimited = anyUnlimited || Grants(type);
  }
  for (BoostTypeEnum type : kBoosts) {
    ChosenFlag(type) = IsUsed(type);
    InitBoostButton(type, BoostNode(type), anyUnlimited);
  }
}

// Draws one button in one of three states: locked, used (check mark instead of the count) or free
// (count, no check mark). The count is written even for a used boost, though its node is then
// hidden.
void PauseController::InitBoostButton(BoostTypeEnum type, engine::Transform* node, bool anyUnlimited) {
  if (!node) return;
  const bool used = IsUsed(type);
  const bool available = IsAvailable(type);
  if (available) {
    SetVisible(node, "boostLock", false);
    if (engine::Text* number = NumberText(node)) number->SetText(std::to_string(GameHelper::GetBoostCount(type)));
    SetVisible(node, "number", !used);
    SetVisible(node, "checked", used);
    // A recommend function in the event's rules replaces the common test, which judges by the
    // level's start model.
    SetVisible(node, "recommend", eventRules_.recommend
                                      ? eventRules_.recommend(type)
                                      : BoostModel::IsRecommend(static_cast<int>(type), *LevelStartModel));
  } else {
    SetVisible(node, "boostLock", true);
    SetVisible(node, "number", false);
    SetVisible(node, "checked", false);
    SetVisible(node, "recommend", false);
  }
  RefreshPlate(node, used, !available);
  RefreshSprite(node, used, !available);
  const bool unlimited = Grants(type);
  SetVisible(node, "UnlimitedState", unlimited);
  // Has to follow the block above, which may just have shown the mark. If the streak grants super
  // cook and instant cook is the recommended one, `anyUnlimited` is true and instant cook loses
  // its mark as well.
  if (unlimited || anyUnlimited) SetVisible(node, "recommend", false);
}

// Shows one of the two marks, or neither when `forceHide` is set for a locked boost. An event
// whose rules have no marks leaves the nodes as the layout has them.
void PauseController::RefreshSprite(engine::Transform* node, bool isChecked, bool forceHide) {
  if (!node || (HasEventRules() && !eventRules_.marks)) return;
  SetVisible(node, "mark", !forceHide && !isChecked);
  SetVisible(node, "markChecked", !forceHide && isChecked);
}

// Unlike the marks, one plate shows in every state: a locked button gets the plain plate whatever
// `isChecked` says. Only an event whose rules ask for plates gets this far.
void PauseController::RefreshPlate(engine::Transform* node, bool isChecked, bool locked) {
  if (!node || !HasEventRules() || !eventRules_.plates) return;
  SetVisible(node, "plate", locked || !isChecked);
  SetVisible(node, "plateChecked", !locked && isChecked);
}

void PauseController::OnClickSuperCook() { OnClickBoost(BoostTypeEnum::E_SupperCook, SuperCookTS.Get()); }
void PauseController::OnClickDoubleCoin() { OnClickBoost(BoostTypeEnum::E_DoubleProfit, DoubleCoinTS.Get()); }
void PauseController::OnClickInstantCook() { OnClickBoost(BoostTypeEnum::E_InstantCook, InstantCookTS.Get()); }
void PauseController::OnClickComboTime() { OnClickBoost(BoostTypeEnum::E_AddComboTime, ComboTimeTS.Get()); }

// A click on an unlocked boost ends in one of three ways: a used one at most explains that the
// streak already grants it, one with none owned opens the boost store, and an owned one is ticked
// or unticked. Nothing is taken from the inventory here; that waits for OnClickContinue.
void PauseController::OnClickBoost(BoostTypeEnum type, engine::Transform* node) {
  if (!LevelCollection) return;
  const bool used = IsUsed(type);
  // Bound to the window's own member, so the toggle below is what OnClickContinue later reads
  // through IsChosen.
  bool& chosen = ChosenFlag(type);
  if (GameHelper::CheckIsBoostUnlock(*LevelCollection, type) || UsedCountsUnlocked(type)) {
    if (used) {
      if (Grants(type)) {
        NoticeUIData data;
        data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_tip_boost_noneed");
        data.HasCancelButton = false;
        data.HasCloseButton = false;
        CommonUtils::OpenCommonConfirmWindow(std::move(data));
      }
    } else if (GameHelper::GetBoostCount(type) < 1) {
      BIIAPExtra extra;
      extra.placement = BiEventRM9::PLACEMENT_LEVEL_PAUSE;
      if (!HasEventRules() || eventRules_.levelInStoreExtra) extra.data1 = std::to_string(LevelCollection->LevelId);
      LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::level,
                                         LevelCollection->LevelId, type);
    } else {
      // With three owned, the first click swaps the count for the check mark and the second brings
      // the 3 back. The text needs no update, as nothing has been spent.
      chosen = !chosen;
      SetVisible(node, "number", !chosen);
      SetVisible(node, "checked", chosen);
      RefreshPlate(node, chosen, false);
    }
    // Reached from all three branches. For a used boost `chosen` has been true since the last
    // refresh, so the checked mark stays.
    RefreshSprite(node, chosen, false);
    return;
  }
  // The locked case: the notice is given the level at which the boost opens, taken from the
  // level's own boost table. It stays 0 when the table has no row for the type.
  int unlockLevel = 0;
  for (const auto& row : LevelCollection->BoostConfigs) {
    if (row && row->Id() == static_cast<int>(type)) {
      unlockLevel = row->UnlockLevel();
      break;
    }
  }
  UIManager::Instance()->OpenWindow<Notice3Controller>(Notice3Controller::kPath, UIWindowType::PopupTip,
                                                       {std::any(unlockLevel)});
}

// Without a level there is nothing to pay for or apply, so the window just closes.
void PauseController::OnClickContinue() {
  Corvane::LevelCollection* level = LevelCollection;
  if (!level) {
    OnClickClose();
    return;
  }
  std::vector<BoostTypeEnum> taken;
  for (BoostTypeEnum type : kBoosts) {
    // The refresh marks used boosts as chosen too, so the second test is what keeps a boost
    // applied earlier in this level from being paid for again on the next Continue.
    if (!IsChosen(type) || IsUsed(type)) continue;
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_PAUSE_LEVEL);
    reason.data1 = std::to_string(DataLevelId());
    // A boost the inventory could not give is not applied.
    if (!StoreUIModel::Instance()->UseBoost(static_cast<int>(type), 1, reason, true)) {
      engine::Debug::LogWarning("PauseController: boost " + std::to_string(static_cast<int>(type)) +
                                " could not be taken from the inventory; it is not applied");
      ChosenFlag(type) = false;
      continue;
    }
    // Set only after the inventory gave the boost. From here on IsUsed answers true, so the next
    // Init draws it checked. Row cannot be null at this point, since IsChosen has already found
    // the row for this type.
    if (Corvane::LevelResult* result = level->LevelResult.get()) result->*(Row(type)->used) = true;
    // Super cook and instant cook switch the desk at once; the others are read by the level.
    if (level->DeskCtr && type == BoostTypeEnum::E_SupperCook) level->DeskCtr->SwitchToSuperCookHalfway();
    if (level->DeskCtr && type == BoostTypeEnum::E_InstantCook) level->DeskCtr->SwitchToInstantCookHalfway();
    taken.push_back(type);
  }
  // The common pause hands the boosts it takes over from their timed buffs;
  // an event's pause only switches them on.
  if (!HasEventRules()) BoostBuffModel::Instance()->CheckSelectBoost(taken);
  // The HUD's boost icons are redrawn only when something was applied; with nothing taken they
  // have not changed.
  if (!taken.empty() && level->GameUICtr) level->GameUICtr->RefreshBoostIconVisible();
  // Comes last because it resumes the level, which should start running only once the used flags
  // and the desk are in their new state.
  OnClickClose();
}

// The game resumes at once, while the window is still playing its closing motion. The window
// itself goes when that motion calls back, or directly when there is no node to animate.
void PauseController::OnClickClose() {
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
  engine::Ref<PauseController> self = this;
  // Read now and captured by value, so the later callback does not depend on the rules. Only an
  // event's rules can ask for the window to be destroyed.
  const bool destroy = HasEventRules() && eventRules_.destroyOnClose;
  auto close = [self, destroy] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(destroy, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

// Neither resumes the level nor closes this window. It offers the quit warnings first and opens
// the exit window directly only when no warning took over; otherwise the warning holds `openExit`
// as its close callback.
void PauseController::OnClickExit() {
  AudioManager::PlaySound("sfx_button_s");
  Corvane::LevelCollection* level = LevelCollection;
  if (!level) return;
  const int activity = static_cast<int>(level->ActivityType);
  if (HasEventRules()) {
    // An event level's pause: a cancelled warning or quit window resumes the level.
    auto resetPause = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
    // Captures the level by pointer, since a warning may call this later, when the pause window
    // need no longer be there. The level must still exist then.
    auto openExit = [level, resetPause] {
      if (auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal))
        exit->Init(level, resetPause);
    };
    if (!TryWaringBeforeFailing(level, resetPause, openExit, "quit")) openExit();
    return;
  }
  if (activity != 0 && activity != 1) return;  // plain and leaderboard levels only; other events only sound
  auto openExit = [level] {
    if (auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal))
      exit->Init(level, {});
  };
  // Unlike the event branch, no resume callback is passed on, neither to the warning nor to the
  // exit window: a cancelled quit does not resume the level from here.
  if (!TryWaringBeforeFailing(level, nullptr, openExit, "quit")) openExit();
}

// Draws both switches from the stored settings instead of from the click, so it serves the first
// drawing as well as each toggle. With MusicClose() true, "sp2" shows and "sp1" is hidden.
void PauseController::RefreshMusicAndSound() {
  auto draw = [](engine::Button* button, engine::GameObject* on, engine::GameObject* off, bool closed) {
    engine::GameObject* shown = closed ? off : on;
    if (button && shown) {
      // The button's target graphic has to follow the icon that is shown; otherwise its press
      // feedback would act on the hidden one.
      if (auto* image = shown->GetComponent<engine::Image>()) button->targetGraphic = image;
    }
    SetVisible(on, !closed);
    SetVisible(off, closed);
  };
  draw(MusicButton.Get(), MusicOpenSp.Get(), MusicCloseSp.Get(), SetModel::MusicClose());
  draw(SoundButton.Get(), SoundOpenSp.Get(), SoundCloseSp.Get(), SetModel::SoundClose());
}

void PauseController::OnClickMusicButton() {
  AudioManager::PlaySound("sfx_button_s");
  const bool closed = !SetModel::MusicClose();
  SetModel::MusicClose(closed);
  // The setting stores "closed" while the event reports "on", so the value is turned round:
  // switching the music off sends "0", switching it on sends "1".
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET, "1", closed ? "0" : "1");
  RefreshMusicAndSound();
}

void PauseController::OnClickSoundButton() {
  // Works on the negated stored setting, so the new state must be saved before
  // RefreshMusicAndSound, which reads it back from SetModel.
  const bool closed = !SetModel::SoundClose();
  SetModel::SoundClose(closed);
  RefreshMusicAndSound();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOUND_SET, "1", closed ? "0" : "1");
  // After the switch: turning sounds off is silent.
  AudioManager::PlaySound("sfx_button_s");
}

void PauseController::OnClickSet() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DISCARDMODE_POP, "1");
  UIManager::Instance()->OpenWindow(kDiscardModeWindow, UIWindowType::PopupTip);
}

// Places the tip at the help button's position. When no tip window could be opened, the click does
// nothing more.
void PauseController::OnTipClick() {
  PropTipController* tip = PropTipController::Open();
  if (tip && _tipButton) tip->Init(_tipButton->transform()->Position());
}

}  // namespace Corvane
