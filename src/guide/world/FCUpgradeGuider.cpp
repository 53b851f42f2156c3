/*
 * Drives three chains of upgrade guides as routines, where a tap callback or a fresh call from
 * outside starts the next sub-step. _step tells which chain is active and _subStep counts its
 * requests; later routines go on from the values earlier ones left there. Each request is handed
 * to the step guide manager, whose callbacks carry the chain on. Cells and toggles are held as
 * references, because a window may close during a wait or before a tap. Save() ends a chain: it
 * stores the step if an upgrade was tapped, then clears the shared state.
 */
#include "guide/world/FCUpgradeGuider.h"

#include <string>

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/world/WorldGuideManager.h"
#include "world/ClientMgr.h"
#include "world/restaurant/FoodCookerCellController.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

constexpr int kForceStep = StepId(GuideStepEnum::E_UpgradeCookerOrFood);
constexpr int kFailedStep = StepId(GuideStepEnum::E_UpgradeCookerOrFoodAfterFailed);
constexpr int kNoForceStep = StepId(GuideStepEnum::E_UpgradeCookerOrFoodNoForce);

IFCUpgradeGuider* gInstalled = nullptr;

std::shared_ptr<Config::GlobalConfig> Global() { return GameConfigManager::Instance()->GlobalConfig; }

// Looks at the lock state and the experience alone, not at the price. A null item counts as not
// upgradable, so callers can pass an empty model.
bool Upgradable(const UpgradeShopItemModel* item) {
  return item && item->ItemState != UpgradeShopItemState::Locked && item->HasEnoughExp();
}

// The guide's defaults for the upgrade chains: forced, not saved unless told.
WorldGuideData Request(int step, int subStep, engine::GameObject* target, int tutorialId, bool isSave) {
  WorldGuideData data;
  data.step = step;
  data.subStep = subStep;
  data.target = target;
  data.tutorialId = tutorialId;
  data.isSave = isSave;
  return data;
}

void SwitchOn(const engine::Ref<engine::Toggle>& toggle) {
  if (engine::Toggle* t = toggle.Get()) t->SetIsOn(true);
}

// A reference that no longer holds gives a null target, and the callers still make their request
// with it.
engine::GameObject* ObjectOf(const engine::Ref<engine::Toggle>& toggle) {
  engine::Toggle* t = toggle.Get();
  return t ? t->gameObject() : nullptr;
}

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  T* c = ref.Get();
  return c ? c->gameObject() : nullptr;
}

void Bi(BiEventRM9::GameEventType type, const std::string& data1 = {}) { RMBI::SendGameEvent(type, data1); }

}  // namespace

FoodCookerUpgradeStateView* GuideUpgradeView::Get() const { return cell ? view : nullptr; }

// The choice is made on every call, so a change through SetGuider() takes effect at the next call.
// A reference kept from an earlier call would miss it.
IFCUpgradeGuider& FCUpgradeGuider::Guider() { return gInstalled ? *gInstalled : *Instance(); }
void FCUpgradeGuider::SetGuider(IFCUpgradeGuider* guider) { gInstalled = guider; }

WorldGuideManager* FCUpgradeGuider::_wgm() const { return WorldGuideManager::Instance(); }

// Open from passing the start level until the last level is passed. If the config gave 1010 and
// 1030, a player who passed 1010 but not 1030 would qualify, and passing 1030 would close the
// guide even if its step was never finished. Without a global config the answer is no.
bool FCUpgradeGuider::CanStartForceGuide() const {
  auto g = Global();
  return g && CommonUtils::IsPassedLevel(g->UpgradeForceStartPassLevel()) &&
         !CommonUtils::IsPassedLevel(g->UpgradeLastFailedLevel()) && !_wgm()->IsFinished(kForceStep);
}

// Uses the same two levels as the forced guide but its own step id, so finishing one guide does
// not close the other.
bool FCUpgradeGuider::CanStartFailedGuide() const {
  auto g = Global();
  return g && CommonUtils::IsPassedLevel(g->UpgradeForceStartPassLevel()) &&
         !CommonUtils::IsPassedLevel(g->UpgradeLastFailedLevel()) && !_wgm()->IsFinished(kFailedStep);
}

bool FCUpgradeGuider::HasAnything2Upgrade() const {
  auto shop = ClientMgr::Instance()->UpgradeShopModel();
  if (!shop) return false;
  for (const auto& item : shop->ShopItemList)
    if (Upgradable(item.get())) return true;
  return false;
}

// Takes the first match in list order, skipping cells that are gone or have no model. A cell
// returned from here therefore had a model at that moment.
FoodCookerCellController* FCUpgradeGuider::FirstUpgradable(const Cells& cells) {
  for (const auto& ref : cells)
    if (FoodCookerCellController* cell = ref.Get(); cell && Upgradable(cell->model.get())) return cell;
  return nullptr;
}

// Only the tap count starts over here. _step is kept, because StartGuiderForce() and
// StartGuiderFailedHighlightCooker() read the value the failed-level chain left in it.
void FCUpgradeGuider::OnLevelPropertyOpen(engine::Toggle* levelToggle, engine::Toggle* cookerToggle) {
  _levelListToggle = levelToggle;
  _cookerUpgradeToggle = cookerToggle;
  _upgradeItemCount = 0;
}

void FCUpgradeGuider::Save() {
  // One counted tap on an upgrade button is enough to finish the step, even if the rest of the
  // chain was never shown. With no tap nothing is stored here, and the guide can be offered again.
  // This must come before the resets below, which wipe both values it reads.
  if (_upgradeItemCount > 0 && _step > 0) _wgm()->SaveStep(_step);
  _upgradeItemCount = 0;
  _cellControllers.clear();
  _cookerUpgradeToggle.Reset();
  _levelListToggle.Reset();
  _step = -1;
  _subStep = 0;
}

// ---- the forced guide ----

engine::Routine FCUpgradeGuider::StartGuiderForce(int completedLevelId) {
  auto g = Global();
  if (!g) co_return;
  const int start = g->UpgradeForceStartPassLevel();
  // With a start level of 1010 this goes on after completing 1010 or 1020 and for no other level.
  // A running guide, or a failed-level chain still held in _step, keeps the forced guide from
  // starting.
  if ((completedLevelId != start && completedLevelId != start + 10) || _wgm()->IsRunning || _step == kFailedStep ||
      !_cookerUpgradeToggle || !CanStartForceGuide())
    co_return;
  co_await engine::EndOfFrame{};
  // Set before the request and kept even if that is refused, so the cooker sub-step, which tests
  // _step, can still follow.
  _step = kForceStep;
  _subStep = 0;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_START);
  WorldGuideData data = Request(_step, _subStep, ObjectOf(_cookerUpgradeToggle), 10004, false);
  // The callback holds its own copy of the reference, because Save() resets the member and the tap
  // may come after that.
  engine::Ref<engine::Toggle> tab = _cookerUpgradeToggle;
  data.callbackInside = [tab] {
    SwitchOn(tab);
    Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_TAP_TAB);
  };
  _wgm()->TryShowGuide(data, false);
}

std::optional<engine::RoutineHandle> FCUpgradeGuider::StartGuiderForceHighlightCooker(const Cells& controllers,
                                                                                      float time) {
  // An empty result tells the caller that no routine was started. The conditions are tested only
  // here; the routine itself does not repeat them after its waits.
  if (!CanStartForceGuide() || _step != kForceStep) return std::nullopt;
  return StartRoutine(StartGuiderForceHighlightCookerRoutine(controllers, time));
}

engine::Routine FCUpgradeGuider::StartGuiderForceHighlightCookerRoutine(Cells controllers, float unlockedTime) {
  co_await engine::EndOfFrame{};
  // A time of zero or less skips this wait, leaving just the end-of-frame one.
  if (unlockedTime > 0) co_await engine::WaitForSeconds{unlockedTime};
  // Kept for StartGuiderForceNextCooker(), which is started from a callback and gets no cell list
  // of its own.
  _cellControllers = controllers;
  FoodCookerCellController* cell = FirstUpgradable(controllers);
  if (!cell) co_return;
  // Raised only once a target is found, so the numbers have no gaps. The forced chain runs tab 0,
  // cooker 1, experience bar 2, button 3, second cooker 4, its button 5 and level tab 6.
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_1_HIGHLIGHT);
  WorldGuideData data = Request(_step, _subStep, cell->gameObject(), 10002, false);
  engine::Ref<FoodCookerCellController> ref = cell;
  // The cell may be gone by the time of the tap, and the chain then stops. The upgrade view is
  // read after OnTouch() returns, so the next sub-step gets the one the cell holds at that point,
  // paired with the cell that vouches for it.
  data.callbackInside = [this, ref] {
    FoodCookerCellController* c = ref.Get();
    if (!c) return;
    c->OnTouch(false);
    StartRoutine(StartGuiderForceHighlightExpBar({c->FoodCookerUpgradeStateView, ref}));
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderForceHighlightExpBar(GuideUpgradeView view) {
  co_await engine::EndOfFrame{};
  FoodCookerUpgradeStateView* panel = view.Get();
  if (!panel) co_return;
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_1_HIGHLIGHT_EXP);
  WorldGuideData data = Request(_step, _subStep, ObjectOf(panel->Slider), 10003, false);
  data.showArrow = false;
  data.isTransparent = true;
  data.hasCircle = true;
  data.callbackInside = [this, view] { StartRoutine(StartGuiderForceUpgrade(view)); };
  // A tap outside the bar moves the chain on as well, so the player does not have to hit the bar.
  // Here the guide is hidden before the next sub-step is started.
  data.callbackOutside = [this, view] {
    _wgm()->HideGuide();
    StartRoutine(StartGuiderForceUpgrade(view));
  };
  _wgm()->TryShowGuide(data, false);
}

// The panel is looked up again after the wait and once more in the callback, since the cell's
// window can close at either point.
engine::Routine FCUpgradeGuider::StartGuiderForceUpgrade(GuideUpgradeView view) {
  co_await engine::EndOfFrame{};
  FoodCookerUpgradeStateView* panel = view.Get();
  if (!panel) co_return;
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_1_HIGHLIGHT_BUTTON);
  WorldGuideData data = Request(_step, _subStep, ObjectOf(panel->UpgradeButton), -1, false);
  data.callbackInside = [this, view] {
    if (FoodCookerUpgradeStateView* p = view.Get()) p->OnClick();
    // This count is what later lets Save() mark the step as finished if the window closes before
    // the chain ends.
    ++_upgradeItemCount;
    Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_1_TAP_BUTTON);
    StartRoutine(StartGuiderForceNextCooker());
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderForceNextCooker() {
  if (!CanStartForceGuide() || _step != kForceStep) co_return;
  co_await engine::EndOfFrame{};
  // The search begins again at the front of the list, so the cell just upgraded is chosen once
  // more if it still has enough experience.
  FoodCookerCellController* cell = FirstUpgradable(_cellControllers);
  if (!cell) {
    // With nothing left to upgrade the chain ends here and never reaches the level tab, whose
    // request would have saved the step, so it is saved directly.
    _wgm()->SaveStep(kForceStep);
    co_return;
  }
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_2_HIGHLIGHT);
  WorldGuideData data = Request(_step, _subStep, cell->gameObject(), -1, false);
  engine::Ref<FoodCookerCellController> ref = cell;
  data.callbackInside = [this, ref] {
    FoodCookerCellController* c = ref.Get();
    if (!c) return;
    c->OnTouch(false);
    StartRoutine(StartGuiderForceNextUpgrade({c->FoodCookerUpgradeStateView, ref}));
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderForceNextUpgrade(GuideUpgradeView view) {
  co_await engine::EndOfFrame{};
  FoodCookerUpgradeStateView* panel = view.Get();
  if (!panel) co_return;
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_2_HIGHLIGHT_BUTTON);
  WorldGuideData data = Request(_step, _subStep, ObjectOf(panel->UpgradeButton), -1, false);
  // Goes straight to the level tab, so the forced chain asks for at most two upgrades however many
  // cookers qualify.
  data.callbackInside = [this, view] {
    if (FoodCookerUpgradeStateView* p = view.Get()) p->OnClick();
    ++_upgradeItemCount;
    Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_COOKER_2_TAP_BUTTON);
    StartRoutine(StartGuiderForceHighlightLevelTab());
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderForceHighlightLevelTab() {
  co_await engine::EndOfFrame{};
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_UPGRADE_END);
  // The only request of the forced chain made with isSave on. A chain that stops earlier relies on
  // Save() or on the direct save in StartGuiderForceNextCooker().
  WorldGuideData data = Request(_step, _subStep, ObjectOf(_levelListToggle), -1, true);
  engine::Ref<engine::Toggle> tab = _levelListToggle;
  data.callbackInside = [tab] { SwitchOn(tab); };
  _wgm()->TryShowGuide(data, false);
}

// ---- the failed-level guide ----

engine::Routine FCUpgradeGuider::StartGuiderOnLevelFailedUI(engine::Ref<engine::GameObject> target,
                                                            std::function<void()> callback) {
  // Tested before the wait, so _step and _subStep stay untouched when the guide does not apply.
  // The target and callback are not used by this first sub-step; they are passed on to
  // OpenRetryUI().
  if (!CanStartFailedGuide() || !HasAnything2Upgrade()) co_return;
  co_await engine::EndOfFrame{};
  _step = kFailedStep;
  _subStep = 0;
  Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_START);
  // There is no target, hence no arrow either; a touch anywhere finishes this sub-step.
  WorldGuideData data = Request(_step, _subStep, nullptr, 9904, false);
  data.showArrow = false;
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.postCallback = [this] {
    // Mask and character stay up until the retry button's sub-step shows.
    if (!CanStartFailedGuide()) return;
    WorldGuideManager* wgm = _wgm();
    if (GuideMask* mask = wgm->GuideMaskComponent.Get()) mask->Show();
    if (GuideNpcSay* npc = wgm->GuideNpcSayComponent.Get()) npc->Show();
  };
  data.callbackInside = [this, target, callback] { StartRoutine(OpenRetryUI(target, callback)); };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::OpenRetryUI(engine::Ref<engine::GameObject> target, std::function<void()> callback) {
  // The mask kept up by the previous sub-step must not stay without a step.
  auto giveBack = [this] {
    // The check keeps this from taking down another guide that has started in the meantime.
    if (!_wgm()->IsRunning) _wgm()->HideGuide();
  };
  if (!CanStartFailedGuide() || !HasAnything2Upgrade()) {
    giveBack();
    co_return;
  }
  co_await engine::EndOfFrame{};
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_LEVEL_RESULT_RETRY);
  WorldGuideData data = Request(_step, _subStep, target.Get(), -1, false);
  // The guide adds nothing of its own to the tap: the caller's callback does the work of the retry
  // button.
  data.callbackInside = callback;
  if (!_wgm()->TryShowGuide(data, false)) giveBack();
}

engine::Routine FCUpgradeGuider::StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak,
                                                           engine::Ref<engine::GameObject> target,
                                                           std::function<void()> callback, int levelId) {
  // checkWinStreak runs only when the guide does not apply, and an empty one is skipped. Once the
  // guide goes ahead, nothing in this routine calls it.
  if (!CanStartFailedGuide() || !HasAnything2Upgrade()) {
    if (checkWinStreak) checkWinStreak();
    co_return;
  }
  co_await engine::EndOfFrame{};
  // Neither _step nor _subStep is set here; both continue from StartGuiderOnLevelFailedUI(), which
  // has to run first. After the failed window at 0 and the retry button at 1, this sub-step is 2.
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_LEVEL_RESULT_UPGRADE, std::to_string(levelId));
  WorldGuideData data = Request(_step, _subStep, target.Get(), -1, true);
  data.callbackInside = callback;
  // A tap outside counts as declining: the step is saved first, so the guide is not offered again,
  // and then hidden.
  data.callbackOutside = [this] {
    _wgm()->SaveStep(_step);
    _wgm()->HideGuide();
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderFailedHighlightCooker(Cells controllers, float unlockedTime) {
  // Both tests matter: the first asks whether the guide is still open to the player, the second
  // whether the chain was begun since the last Save().
  if (!CanStartFailedGuide() || _step != kFailedStep) co_return;
  co_await engine::EndOfFrame{};
  if (unlockedTime > 0) co_await engine::WaitForSeconds{unlockedTime};
  // The cell list is not kept, unlike in the forced chain, because this chain has no second cooker
  // to look for.
  FoodCookerCellController* cell = FirstUpgradable(controllers);
  if (!cell) co_return;
  ++_subStep;
  const int configId = cell->model ? cell->model->ID : 0;
  Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_TAB_HIGHLIGHT_ITEM, std::to_string(configId));
  WorldGuideData data = Request(_step, _subStep, cell->gameObject(), -1, false);
  engine::Ref<FoodCookerCellController> ref = cell;
  data.callbackInside = [this, ref] {
    FoodCookerCellController* c = ref.Get();
    if (!c) return;
    c->OnTouch(false);
    StartRoutine(StartGuiderFailedUpgrade({c->FoodCookerUpgradeStateView, ref}));
  };
  _wgm()->TryShowGuide(data, false);
}

engine::Routine FCUpgradeGuider::StartGuiderFailedUpgrade(GuideUpgradeView view) {
  co_await engine::EndOfFrame{};
  FoodCookerUpgradeStateView* panel = view.Get();
  if (!panel) co_return;
  ++_subStep;
  Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_TAB_HIGHLIGHT_BUTTON);
  // The last sub-step of this chain, so the request is made with isSave on and the callback starts
  // nothing further.
  WorldGuideData data = Request(_step, _subStep, ObjectOf(panel->UpgradeButton), -1, true);
  data.callbackInside = [this, view] {
    if (FoodCookerUpgradeStateView* p = view.Get()) p->OnClick();
    ++_upgradeItemCount;
    Bi(BiEventRM9::GAME_EVENT_FTE_FAIL_UPGRADE_TAB_TAP_BUTTON);
  };
  _wgm()->TryShowGuide(data, false);
}

// ---- the no-force guide ----

engine::Routine FCUpgradeGuider::StartGuiderCookerUpgrade(int /*completedLevelId*/) {
  // The highest level has to match exactly: at 1031 or 1051 nothing starts. The toggle must have
  // been given through OnLevelPropertyOpen() beforehand.
  if (ClientMgr::Instance()->MaxLevel() != 1041 || _wgm()->IsRunning || !_cookerUpgradeToggle ||
      _wgm()->IsFinished(kNoForceStep))
    co_return;
  co_await engine::EndOfFrame{};
  _step = kNoForceStep;
  // Numbering begins at 2 in this chain, so the cooker gets 3, the upgrade button 4 and the level
  // tab 5.
  _subStep = 2;
  WorldGuideData data = Request(_step, _subStep, ObjectOf(_cookerUpgradeToggle), -1, true);
  engine::Ref<engine::Toggle> tab = _cookerUpgradeToggle;
  data.callbackInside = [tab] { SwitchOn(tab); };
  // Tapping elsewhere ends the chain for good, as the step is saved before the guide is hidden.
  data.callbackOutside = [this] {
    _wgm()->SaveStep(_step);
    _wgm()->HideGuide();
  };
  _wgm()->TryShowGuide(data, false);
  Bi(BiEventRM9::GAME_EVENT_FTE_TAP_UPDATE_KITCHENWARE3_1);
}

engine::Routine FCUpgradeGuider::StartGuiderNoForceHighlightCooker(Cells controllers, float unlockedTime) {
  // Only _step is tested, so this follows StartGuiderCookerUpgrade() and does nothing once Save()
  // has reset the step to -1.
  if (_step != kNoForceStep) co_return;
  co_await engine::EndOfFrame{};
  if (unlockedTime > 0) co_await engine::WaitForSeconds{unlockedTime};
  _cellControllers = controllers;
  FoodCookerCellController* cell = FirstUpgradable(controllers);
  if (!cell) co_return;
  ++_subStep;
  WorldGuideData data = Request(_step, _subStep, cell->gameObject(), -1, false);
  engine::Ref<FoodCookerCellController> ref = cell;
  data.callbackInside = [this, ref] {
    FoodCookerCellController* c = ref.Get();
    if (!c) return;
    c->OnTouch(false);
    StartRoutine(StartGuiderNoForceUpgrade({c->FoodCookerUpgradeStateView, ref}));
  };
  _wgm()->TryShowGuide(data, false);
  // Sent whether or not the request was accepted, as the result of TryShowGuide() is not looked
  // at.
  Bi(BiEventRM9::GAME_EVENT_FTE_TAP_UPDATE_KITCHENWARE3_2);
}

engine::Routine FCUpgradeGuider::StartGuiderNoForceUpgrade(GuideUpgradeView view) {
  co_await engine::EndOfFrame{};
  FoodCookerUpgradeStateView* panel = view.Get();
  if (!panel) co_return;
  ++_subStep;
  WorldGuideData data = Request(_step, _subStep, ObjectOf(panel->UpgradeButton), -1, false);
  data.callbackInside = [this, view] {
    if (FoodCookerUpgradeStateView* p = view.Get()) p->OnClick();
    ++_upgradeItemCount;
    StartRoutine(StartGuiderNOForceHighlightLevelTab());
    Bi(BiEventRM9::GAME_EVENT_FTE_TAP_UPDATE_KITCHENWARE_BOOLEANS_4_1, "True");
  };
  // Declining the upgrade still leads to the level tab. The difference is that no button is
  // pressed and no upgrade counted, so Save() does not finish the step on account of this tap; the
  // event's text tells the two apart.
  data.callbackOutside = [this] {
    StartRoutine(StartGuiderNOForceHighlightLevelTab());
    Bi(BiEventRM9::GAME_EVENT_FTE_TAP_UPDATE_KITCHENWARE_BOOLEANS_4_1, "False");
  };
  _wgm()->TryShowGuide(data, false);
  Bi(BiEventRM9::GAME_EVENT_FTE_TAP_UPDATE_KITCHENWARE3_3);
}

engine::Routine FCUpgradeGuider::StartGuiderNOForceHighlightLevelTab() {
  co_await engine::EndOfFrame{};
  ++_subStep;
  // Saves the step through the request, as the forced chain does at its own level tab.
  WorldGuideData data = Request(_step, _subStep, ObjectOf(_levelListToggle), -1, true);
  engine::Ref<engine::Toggle> tab = _levelListToggle;
  data.callbackInside = [tab] { SwitchOn(tab); };
  _wgm()->TryShowGuide(data, false);
  Bi(BiEventRM9::GAME_EVENT_FTE_HIGHLIGHT_PLAY_PAGE);
}

engine::Routine FCUpgradeGuider::StartGuiderFoodUpgrade() { co_await engine::EndOfFrame{}; }

}  // namespace Corvane
