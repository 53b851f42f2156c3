/*
 * Pauses a running level and lets the player add boosts before going on. Init stores the level,
 * builds the models behind the lock and recommend marks, sends the pause event and draws four
 * boost buttons from one shared table of rows. A tap only flips a chosen flag; the inventory is
 * touched when Continue takes each chosen boost and switches it on in the level. Continue ends in
 * OnClickClose, which resumes the game, while Exit leaves the game paused and hands a resume
 * callback to the windows that follow. Store events redraw the buttons while the window is open.
 */
#include "activity/easter2020/Easter2020PauseWindow.h"

#include <any>
#include <string>

#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/ExitController.h"
#include "level/core/LevelSeams.h"
#include "protocol/Protocol.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020PauseController, Easter2020PauseController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
// Both events run the same handler, so a boost gained through either store shows its new count
// here.
constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
constexpr const char* kRefreshPurchaseStore = "REFRESH_PURCHASE_STORE";

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

// A child the layout lacks is skipped, so editions with different button layouts share the same
// code. SetActive is called only on a real change.
void Show(engine::Transform* node, const char* child, bool visible) {
  engine::Transform* t = node ? node->Find(child) : nullptr;
  if (t && t->gameObject()->ActiveSelf() != visible) t->gameObject()->SetActive(visible);
}

// The text of a button's "number" (on the node or below it).
engine::Text* NumberText(engine::Transform* node) {
  engine::Transform* number = node ? node->Find("number") : nullptr;
  if (!number) return nullptr;
  if (auto* text = number->gameObject()->GetComponent<engine::Text>()) return text;
  // Inactive objects are searched too, because the number is hidden while a boost is checked and
  // its text is still rewritten then.
  auto texts = number->gameObject()->GetComponentsInChildren<engine::Text>(true);
  return texts.empty() ? nullptr : texts.front();
}

bool StreakBuff(BoostTypeEnum type) { return LevelUiServices::Events().WinStreakHasBuff(type); }

}  // namespace

Easter2020PauseController::View::View() {
  Bind("Pause", Pause);
  Bind("Pause/Title/Title", Title);
  // Layout names count from 1 and the arrays from 0: Boost[0] is "Pause/Boost/Boost1". Each path
  // fills both the transform and the button of the same node.
  for (int i = 0; i < 4; ++i) {
    Bind("Pause/Boost/Boost" + std::to_string(i + 1), Boost[i], BoostButton[i]);
  }
  Bind("Pause/Button/ContinueButton", ContinueButton);
  Bind("Pause/Button/ExitButton", ExitButton);
}
bool Easter2020PauseController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020ActivityModel* Easter2020PauseController::BellActivityModel() { return Easter2020ActivityModel::Instance(); }

Easter2020PauseController* Easter2020PauseController::Open(Corvane::LevelCollection* lc) {
  auto* pause = UIManager::Instance()->OpenWindow<Easter2020PauseController>(kLayout, UIWindowType::PopupTip);
  if (pause) pause->Init(lc, false);
  return pause;
}

// The default edition serves Easter; another event passes its own through the second constructor.
// The edition decides the plates, the store's level id, the log tag and whether closing destroys
// the window.
Easter2020PauseController::Easter2020PauseController() : Easter2020PauseController(Edition{}) {}
Easter2020PauseController::Easter2020PauseController(const Edition& edition) : edition_(edition) {}
Easter2020PauseController::~Easter2020PauseController() = default;

void Easter2020PauseController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  TitleText = _view.Title;
  // The code writes the title: the layout's term is dropped.
  if (TitleText)
    if (auto* term = TitleText->gameObject()->GetComponent<LocalizeText>()) term->SetTerm("");
  mAniNode = _view.Pause;
  // The layout order is fixed: super cook, double coin, instant cook, combo time. The click
  // handlers wired below use the same indexes, so the two lists must change together.
  SuperCookTS = _view.Boost[0];
  DoubleCoinTS = _view.Boost[1];
  InstantCookTS = _view.Boost[2];
  ComboTimeTS = _view.Boost[3];
  CakeButton = _view.UsePropGroup;
  // The prop group starts hidden. It is looked up by path because the view's constructor binds no
  // such child.
  if (engine::Transform* root = transform())
    if (engine::Transform* cake = root->Find("Pause/UsePropGroup")) cake->gameObject()->SetActive(false);
  WireButton(_view.ContinueButton.Get(), Member(this, &Easter2020PauseController::OnClickContinue));
  WireButton(_view.ExitButton.Get(), Member(this, &Easter2020PauseController::OnClickExit));
  WireButton(_view.BoostButton[0].Get(), Member(this, &Easter2020PauseController::OnClickSuperCook));
  WireButton(_view.BoostButton[1].Get(), Member(this, &Easter2020PauseController::OnClickDoubleCoin));
  WireButton(_view.BoostButton[2].Get(), Member(this, &Easter2020PauseController::OnClickInstantCook));
  WireButton(_view.BoostButton[3].Get(), Member(this, &Easter2020PauseController::OnClickComboTime));
}

void Easter2020PauseController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
  Listen(true);
}

void Easter2020PauseController::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

// Covers a window destroyed without a close. After a normal close the listening flag is already
// false and this does nothing.
void Easter2020PauseController::OnDestroy() { Listen(false); }

void Easter2020PauseController::Listen(bool on) {
  // The flag keeps opens and closes paired, so a repeated call neither adds a listener twice nor
  // removes one that was not added.
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : {kRefreshBoostStore, kRefreshPurchaseStore}) {
    if (on) bus->AddEventListener(name, this, &Easter2020PauseController::OnRefreshBoostStoreEvent);
    else bus->RemoveEventListener(name, this, &Easter2020PauseController::OnRefreshBoostStoreEvent);
  }
}

// The models are built before RefreshBoosts because the lock and recommend checks read the start
// model. The refresh flag is ignored: each call rebuilds the models and sends the pause event
// again.
void Easter2020PauseController::Init(Corvane::LevelCollection* lc, bool /*isRefresh*/) {
  LevelCollection = lc;
  _levelConfig = ShownLevel(lc);
  _levelModel = std::make_shared<ActivityLevelModel>(_levelConfig);
  _levelStartModel = std::make_unique<ActivityLevelStartModel>(_levelModel);
  SetText(TitleText.Get(), seasonal::LevelTitle(lc));
  // The matching resume comes from OnClickClose, or from ResetPause when the exit path is
  // abandoned.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  RefreshBoosts();
}

// The event's next level not yet won.
std::shared_ptr<ActivityLevelConfig> Easter2020PauseController::ShownLevel(Corvane::LevelCollection* /*lc*/) {
  return M().GetLevel();
}

bool Easter2020PauseController::IsRecommend(BoostTypeEnum type) const {
  return _levelStartModel && Easter2020LevelBoosts::IsRecommendEx(static_cast<int>(type), *_levelStartModel);
}

// True when the level's result already records the boost, so it was switched on earlier in this
// level. The row holds a member pointer to that flag; without a result nothing counts as used.
bool Easter2020PauseController::Used(const BoostRow& row) const {
  const LevelResult* result = LevelCollection ? LevelCollection->LevelResult.get() : nullptr;
  return result && result->*(row.used);
}

bool Easter2020PauseController::Unlocked(BoostTypeEnum type) const {
  // Until Init has set both the level and the start model, every boost reads as locked.
  return _levelStartModel && LevelCollection && GameHelper::CheckIsBoostUnlock(*LevelCollection, type);
}

void Easter2020PauseController::OnRefreshBoostStoreEvent(BaseEvent& /*e*/) { RefreshBoosts(); }

void Easter2020PauseController::RefreshBoosts() {
  // A store event may arrive before Init has set the level; there is nothing to draw yet.
  if (!LevelCollection) return;
  // Combo time is not part of this test. One buff hides the recommend mark on all four buttons: a
  // streak on double profit also clears the mark of instant cook.
  const bool hasAnyUnlimited = StreakBuff(BoostTypeEnum::E_SupperCook) ||
                               StreakBuff(BoostTypeEnum::E_DoubleProfit) || StreakBuff(BoostTypeEnum::E_InstantCook);
  for (const BoostRow& row : seasonal::PauseBoostRows()) {
    const bool used = Used(row);
    // Drawing starts again from what the level already uses, so a choice not yet confirmed with
    // Continue is cleared by a refresh.
    this->*(row.chosen) = used;
    InitBoostButton(used, (this->*(row.node)).Get(), row.type, hasAnyUnlimited);
  }
  OnBoostsBuilt();
}

// Both branches set their children on and off explicitly, because the same button is redrawn after
// store events and must not keep marks from its last state.
void Easter2020PauseController::InitBoostButton(bool useBoost, engine::Transform* node, BoostTypeEnum boostType,
                                                bool hasAnyUnlimited) {
  if (!node) return;
  const bool unlocked = Unlocked(boostType);
  if (unlocked) {
    Show(node, "boostLock", false);
    SetText(NumberText(node), std::to_string(GameHelper::GetBoostCount(boostType)));
    Show(node, "number", !useBoost);
    Show(node, "checked", useBoost);
    if (edition_.plates) {
      Show(node, "plate", !useBoost);
      Show(node, "plateChecked", useBoost);
    }
    Show(node, "recommend", IsRecommend(boostType));
  } else {
    Show(node, "boostLock", true);
    Show(node, "number", false);
    Show(node, "checked", false);
    Show(node, "recommend", false);
    if (edition_.plates) {
      Show(node, "plate", true);
      Show(node, "plateChecked", false);
    }
  }
  // A locked boost passes forceHide, so neither of its two marks shows.
  RefreshSprite(node, useBoost, !unlocked);
  const bool buff = StreakBuff(boostType);
  Show(node, "UnlimitedState", buff);
  // Has to follow the branches above, which may just have switched the mark on.
  if (hasAnyUnlimited || buff) Show(node, "recommend", false);
  // Runs last, so what an edition adds here is not overwritten by the shared drawing.
  DecorateBoostButton(node, boostType);
}

// Unless forced off, exactly one of the two marks shows, following the checked flag.
void Easter2020PauseController::RefreshSprite(engine::Transform* node, bool isChecked, bool forceHide) {
  Show(node, "mark", !forceHide && !isChecked);
  Show(node, "markChecked", !forceHide && isChecked);
}

void Easter2020PauseController::OnClickSuperCook() { OnClickBoost(seasonal::PauseBoostRows()[0]); }
void Easter2020PauseController::OnClickDoubleCoin() { OnClickBoost(seasonal::PauseBoostRows()[1]); }
void Easter2020PauseController::OnClickInstantCook() { OnClickBoost(seasonal::PauseBoostRows()[2]); }
void Easter2020PauseController::OnClickComboTime() { OnClickBoost(seasonal::PauseBoostRows()[3]); }

// The cases are tried in order: locked opens a notice naming the unlock level, already used
// changes nothing, none in stock opens the store, and only then does the tap toggle. With 2 owned,
// the first tap checks the boost, the second unchecks it, and the count stays 2.
void Easter2020PauseController::OnClickBoost(const BoostRow& row) {
  if (!LevelCollection) return;
  engine::Transform* node = (this->*(row.node)).Get();
  if (!Unlocked(row.type)) {
    UIManager::Instance()->OpenWindow<Notice3Controller>(
        Notice3Controller::kPath, UIWindowType::PopupTip,
        {std::any(seasonal::PauseBoostUnlockLevel(*LevelCollection, row.type))});
    return;
  }
  // A reference to the window's own flag, so the toggle below is what Continue later reads.
  bool& choose = this->*(row.chosen);
  if (Used(row)) {
    // A used boost cannot be taken back. Only one given by the win streak explains itself;
    // otherwise the tap is silent.
    if (StreakBuff(row.type)) {
      NoticeUIData data;
      data.DescString = Localized("&key.UI_winstreak_tip_boost_noneed");
      data.HasCloseButton = false;
      data.HasCancelButton = false;
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
    }
  } else if (GameHelper::GetBoostCount(row.type) < 1) {
    // The purchase is tagged with the pause placement, and the store opens on the boost tab for
    // this boost. Nothing is chosen here; the player taps again after buying.
    BIIAPExtra extra;
    extra.placement = BiEventRM9::PLACEMENT_LEVEL_PAUSE;
    if (edition_.storeGetsLevelId) extra.data1 = std::to_string(LevelCollection->LevelId);
    LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::level,
                                       LevelCollection->LevelId, row.type);
  } else {
    choose = !choose;
    Show(node, "number", !choose);
    if (edition_.plates) Show(node, "plate", !choose);
    Show(node, "checked", choose);
    if (edition_.plates) Show(node, "plateChecked", choose);
  }
  // Reached by every unlocked case. When the tap did not toggle, the flag is unchanged and the
  // same mark is shown again.
  RefreshSprite(node, choose, false);
}

void Easter2020PauseController::OnClickContinue() {
  Corvane::LevelCollection* level = LevelCollection;
  bool applied = false;
  for (const BoostRow& row : seasonal::PauseBoostRows()) {
    // Boosts the level already uses are skipped, since their chosen flag is true after a refresh
    // and they would otherwise be taken from the inventory a second time.
    if (!level || Used(row) || !(this->*(row.chosen))) continue;
    // A boost the inventory cannot give is not switched on.
    if (!seasonal::TakePauseBoost(*level, row, edition_.logTag, "it is not switched on")) {
      this->*(row.chosen) = false;
      continue;
    }
    // Super cook and instant cook also change desks already in play, so the desk controller is
    // told. For the other two, taking the boost is all this loop does.
    if (level->DeskCtr && row.type == BoostTypeEnum::E_SupperCook) level->DeskCtr->SwitchToSuperCookHalfway();
    if (level->DeskCtr && row.type == BoostTypeEnum::E_InstantCook) level->DeskCtr->SwitchToInstantCookHalfway();
    applied = true;
  }
  // The HUD icons are refreshed once after the loop, and only if a boost went through. With two
  // chosen and one refused, the other still counts.
  if (applied && level && level->GameUICtr) level->GameUICtr->RefreshBoostIconVisible();
  // Runs even when nothing was applied or no level is set, so the game always gets its resume
  // event.
  OnClickClose();
}

void Easter2020PauseController::OnClickClose() {
  // Sent before the closing tween, so play resumes while the window is still animating out.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
  engine::Ref<Easter2020PauseController> self = this;
  // The tween may finish after the window is gone, so the callback tests a Ref and carries its own
  // copy of the destroy setting.
  auto close = [self, destroy = edition_.destroyOnClose] {
    if (self) self->CloseWindowWithinUIMgr(destroy, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

// Needs no window instance, so the warning and exit windows can hold it as a plain callback and
// resume the level on their own.
void Easter2020PauseController::ResetPause() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); }

void Easter2020PauseController::OnClickExit() {
  AudioManager::PlaySound("sfx_button_s");
  Corvane::LevelCollection* level = LevelCollection;
  if (!level) return;
  // Captures the level and not this window, because a warning may call it later. The level must
  // therefore outlive the warning.
  auto openExit = [level] {
    if (auto* exit = UIManager::Instance()->OpenWindow<ExitController>(ExitController::kPath, UIWindowType::Normal))
      exit->Init(level, &Easter2020PauseController::ResetPause);
  };
  // The HUD asks the running events' warnings in its order; without a HUD, the events themselves.
  const bool warned =
      level->GameUICtr ? level->GameUICtr->TryWaringBeforeFailing(&Easter2020PauseController::ResetPause, openExit,
                                                                   "quit")
                       : LevelUiServices::Events().TryEventWarning(level, &Easter2020PauseController::ResetPause,
                                                                   openExit, "quit");
  // When a warning was shown it holds openExit itself; opening the exit window here as well would
  // put both up at once.
  if (!warned) openExit();
}

}  // namespace Corvane
