/*
 * Shows one shop item according to its state and keeps the cell in step with the two shared
 * panels. Init stores the item, and Refresh hides the parts and shows those the state calls for,
 * starting the unlock routine when it is due. A touch moves the selection frame within the list
 * and fills one panel, while a refresh event for the item's ID redraws the cell. The cells share a
 * count of touch blocks, so input returns only with the last release. A hide can interrupt or
 * postpone an unlock, and OnEnable picks it up from two flags.
 */
#include "world/restaurant/FoodCookerCellController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/EveryReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIRoot.h"
#include "world/restaurant/FoodCookerLockedStateView.h"
#include "world/restaurant/FoodCookerUi.h"
#include "world/restaurant/FoodCookerUpgradeStateView.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::FoodCookerCellController, FoodCookerCellController);

namespace Corvane {

using FoodCookerUi::Child;
using FoodCookerUi::SetVisible;

namespace {

constexpr const char* kRefreshEvent = "REFRESH_UPGRADE_SHOP";

// Holders of the touch block; the count forgets itself with the world.
int& BlockCount() {
  static int count = 0;
  // The static initializer adds the reset hook once, on the first call, however often the count is
  // read.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { count = 0; }), true);
  return count;
}

// Letter case is ignored: "Pan(Clone)" and "pan(clone)" both match, while "Pan(Clone) 2" does not,
// because the mark must come last.
bool EndsWithCloneLower(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.ends_with("(clone)");
}

}  // namespace

int FoodCookerCellController::TouchBlockCount() { return BlockCount(); }

// Each cell counts at most once, thanks to its own flag. With two cells unlocking, the count goes
// 0, 1, 2 and only the first step turns input off.
void FoodCookerCellController::BlockTouch() {
  if (touchBlocked_) return;
  touchBlocked_ = true;
  if (BlockCount()++ == 0) UIRoot::Instance()->EnableTouch(false);
}

void FoodCookerCellController::ReleaseTouch() {
  if (!touchBlocked_) return;
  touchBlocked_ = false;
  // Two holders go 2, 1, 0 and input returns at 0. If the reset hook zeroed the count while this
  // cell still held its block, the decrement gives -1; that is put back to 0 and input still comes
  // on.
  if (--BlockCount() <= 0) {
    BlockCount() = 0;
    UIRoot::Instance()->EnableTouch(true);
  }
}

FoodCookerCellController::Lookups::Lookups() {
  const std::string pips = kPips;
  Bind("Cell", Cell, Animator);
  Bind("Cell/SelectedState", SelectedState);
  Bind("Cell/CookerImage", CookerImage);
  Bind("Cell/Cookerbox", Cookerbox);
  Bind("Cell/CookerLid", CookerLid);
  Bind("Cell/Recommend", Recommend);
  Bind("Cell/LevelGroup/EnabledState", EnabledState);
  Bind(pips + "/Image", Level0);
  Bind(pips + "/Image (1)", Level1);
  Bind(pips + "/Image (2)", Level2);
  Bind("Cell/UpgradeNotice", UpgradeNotice);
  Bind("Cell/FX_Firwork_Yellow", FX_Firwork_Yellow);
}

bool FoodCookerCellController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void FoodCookerCellController::Awake() {
  Lookups found;
  found.FindChildren(gameObject()->transform(), false);
  Cell = found.Cell;
  _animator = found.Animator;
  SelectedState = found.SelectedState;
  CookerImage = found.CookerImage;
  Cookerbox = found.Cookerbox;
  CookerLid = found.CookerLid;
  Recommend = found.Recommend;
  EnabledState = found.EnabledState;
  Level0 = found.Level0;
  Level1 = found.Level1;
  Level2 = found.Level2;
  UpgradeNotice = found.UpgradeNotice;
  FX_Firwork_Yellow = found.FX_Firwork_Yellow;

  if (Cell) {
    engine::Ref<FoodCookerCellController> self = this;
    Cell->onClick.Add([self] {
      if (auto* cell = self.Get()) {
        AudioManager::PlaySound("sfx_tap_food");
        cell->OnTouch(false);
      }
    });
  }
  // The listener stays from Awake to OnDestroy, not just while the cell is visible, so a hidden
  // cell can also get a refresh.
  EventDispatcher::Instance()->AddEventListener(kRefreshEvent, this, &FoodCookerCellController::RefreshItem);
  listening_ = true;
}

void FoodCookerCellController::OnEnable() {
  // The unlock was cut short by a hide: the item is already introduced, so
  // show it as unlocked now.
  if (unlockInterrupted_) {
    unlockInterrupted_ = false;
    RefreshAfterUnlock();
  }
  if (unlockPending_) {
    unlockPending_ = false;
    // The state is checked again because it may have changed while the cell was hidden, and a
    // running routine is not started twice.
    if (model && model->ItemState == UpgradeShopItemState::WillUnlock && !unlockAnim_.IsRunning())
      unlockAnim_ = StartRoutine(PlayWillUnlockAnim());
  }
}

void FoodCookerCellController::OnDisable() {
  SetVisible(FX_Firwork_Yellow.Get(), false);
  // A hidden host stops its routines: an unlock that was running never ends,
  // so it must give the touch input back here.
  if (unlockAnim_.IsRunning()) StopRoutine(unlockAnim_);
  if (touchBlocked_) {
    ReleaseTouch();
    // Only an item whose state already reads Unlock is marked for OnEnable to finish; the flag is
    // set only if this cell held the block.
    unlockInterrupted_ = model && model->ItemState == UpgradeShopItemState::Unlock;
  }
}

void FoodCookerCellController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshEvent, this, &FoodCookerCellController::RefreshItem);
  listening_ = false;
  // Does nothing when OnDisable has already released the block, since the cell's flag is then
  // false.
  ReleaseTouch();
  if (auto* image = CookerImage.Get()) {
    const auto& sprite = image->sprite();
    if (sprite && EndsWithCloneLower(sprite->name)) image->SetSprite(nullptr);
  }
}

void FoodCookerCellController::Init(std::shared_ptr<UpgradeShopItemModel> item,
                                    Corvane::FoodCookerUpgradeStateView* upgradeView,
                                    Corvane::FoodCookerLockedStateView* lockedView, const CellList* list) {
  model = std::move(item);
  FoodCookerUpgradeStateView = upgradeView;
  FoodCookerLockedStateView = lockedView;
  ContainerList = list;
  // The argument was moved into the member above, so the detail model must be built from the
  // member.
  detailModel = std::make_shared<UpgradeDetailModel>(model);
  Refresh();
}

// Food is covered by the lid, anything else by the box. A cell without a model or static data also
// gets the box.
engine::GameObject* FoodCookerCellController::LockedImage() const {
  const bool food = model && model->StaticData && model->StaticData->IsFood();
  return food ? CookerLid.Get() : Cookerbox.Get();
}

// The frame's visibility is itself the selection state; no separate flag exists, so hiding the
// frame deselects the cell.
bool FoodCookerCellController::IsSelected() const { return FoodCookerUi::IsVisible(SelectedState.Get()); }

bool FoodCookerCellController::IsShowingUpgradeNotice() const { return FoodCookerUi::IsVisible(UpgradeNotice.Get()); }

// Level 0 lights one pip, level 1 two, and level 2 or more all three. Without a model the level
// counts as 0.
void FoodCookerCellController::ShowLevelPips() {
  SetVisible(EnabledState.Get(), true);
  const int level = model ? model->Level : 0;
  SetVisible(Level0.Get(), level >= 0);
  SetVisible(Level1.Get(), level > 0);
  SetVisible(Level2.Get(), level > 1);
}

void FoodCookerCellController::Refresh() {
  // Everything is hidden first, so each state below only switches on what it needs. This includes
  // the selection frame, so a caller that wants the cell to stay selected must show it again.
  for (engine::GameObject* go : {SelectedState.Get(), CookerImage ? CookerImage->gameObject() : nullptr,
                                 Cookerbox.Get(), CookerLid.Get(), UpgradeNotice.Get(), Recommend.Get(),
                                 EnabledState.Get()})
    SetVisible(go, false);
  if (!model || !model->StaticData) {
    engine::Debug::LogError("[upgrade] a cell has no item to show");
    return;
  }
  switch (model->ItemState) {
    case UpgradeShopItemState::Unlock:
      if (CookerImage) SetVisible(CookerImage->gameObject(), true);
      FoodCookerUi::SetSprite(CookerImage.Get(), FoodCookerUi::MapAtlas(model->Mapid), model->StaticData->Image());
      ShowLevelPips();
      // At the maximum level the notice keeps the hidden state set above.
      if (model->Level < Config::UpgradeConfig::MaxLevel) SetVisible(UpgradeNotice.Get(), model->CanUseExp2LevelUp());
      break;
    case UpgradeShopItemState::WillUnlock:
      SetVisible(LockedImage(), true);
      FoodCookerUi::SetSprite(CookerImage.Get(), FoodCookerUi::MapAtlas(model->Mapid), model->StaticData->Image());
      // The routine needs an active host, so a hidden cell only notes that the unlock is due and
      // OnEnable starts it.
      if (!gameObject()->ActiveInHierarchy())
        unlockPending_ = true;
      else if (!unlockAnim_.IsRunning())
        unlockAnim_ = StartRoutine(PlayWillUnlockAnim());
      break;
    case UpgradeShopItemState::Locked:
      SetVisible(LockedImage(), true);
      if (_animator) _animator->Play("Idle");
      break;
  }
}

engine::Routine FoodCookerCellController::PlayWillUnlockAnim() {
  if (!_animator) {
    if (model) model->SaveIntroduced();
    co_return;
  }
  BlockTouch();
  co_await engine::EndOfFrame{};
  const bool food = model && model->StaticData && model->StaticData->IsFood();
  _animator->Play(food ? "CookerUnlock_2" : "CookerUnlock_1");
  // Saved before the waits, so a hide during the animation does not lose the introduction.
  if (model) model->SaveIntroduced();
  // The waits add up to one second: the first sound comes at 0.79, the second at 0.98, and the
  // unlocked look at 1.00.
  co_await engine::WaitForSeconds{0.79};
  AudioManager::PlaySound("sfx_upgrade");
  co_await engine::WaitForSeconds{0.19};
  AudioManager::PlaySound("sfx_upgrade_unlock");
  co_await engine::WaitForSeconds{0.02};
  RefreshAfterUnlock();
  ReleaseTouch();
}

// Shared by the end of the animation and by OnEnable after an interrupted one, so it sets the
// final look without relying on how far the animation got.
void FoodCookerCellController::RefreshAfterUnlock() {
  if (CookerImage) SetVisible(CookerImage->gameObject(), true);
  SetVisible(LockedImage(), false);
  ShowLevelPips();
  if (model && model->Level < Config::UpgradeConfig::MaxLevel) {
    SetVisible(UpgradeNotice.Get(), model->HasEnoughExp());
    // The id -1 does not match a cell whose item has another ID, so RefreshItem returns early
    // there.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshUpgradeShopEvent>(-1));
  }
  if (IsSelected()) RefreshStates();
}

void FoodCookerCellController::RefreshItem(BaseEvent& e) {
  auto* upgrade = dynamic_cast<RefreshUpgradeShopEvent*>(&e);
  if (!upgrade || !model || upgrade->ItemId != model->ID) return;
  // The detail model is refreshed first because the upgrade panel is filled from it below.
  if (detailModel) detailModel->Refresh();
  Refresh();
  if (_animator) _animator->Play("Upgrade");
  if (FoodCookerUpgradeStateView && FoodCookerUpgradeStateView->IsActive())
    FoodCookerUpgradeStateView->Refresh(detailModel);
  // Refresh hid the frame, so it has to be shown after that call.
  SetVisible(SelectedState.Get(), true);
}

void FoodCookerCellController::OnTouch(bool forceUpdate) {
  // A tap on the selected cell is ignored; forceUpdate repeats the selection and refills the
  // panel.
  if (IsSelected() && !forceUpdate) return;
  if (ContainerList)
    for (const auto& cell : *ContainerList)
      if (auto* c = cell.Get()) SetVisible(c->SelectedState.Get(), false);
  RefreshStates();
}

void FoodCookerCellController::RefreshStates() {
  SetVisible(SelectedState.Get(), true);
  // Both panels are shared by the cells, so both are switched off before one is chosen. Locked
  // items get the locked panel; Unlock and WillUnlock get the upgrade panel.
  if (FoodCookerUpgradeStateView) FoodCookerUpgradeStateView->SetActive(false);
  if (FoodCookerLockedStateView) FoodCookerLockedStateView->SetActive(false);
  if (!model) return;
  if (model->ItemState == UpgradeShopItemState::Locked) {
    AudioManager::PlaySound("sfx_upgrade_locked");
    if (FoodCookerLockedStateView) {
      FoodCookerLockedStateView->SetActive(true);
      FoodCookerLockedStateView->Refresh(detailModel);
    }
    return;
  }
  if (FoodCookerUpgradeStateView) {
    FoodCookerUpgradeStateView->SetActive(true);
    FoodCookerUpgradeStateView->Refresh(detailModel);
  }
}

// The mark gives way to the upgrade notice and needs an unlocked item. Refresh hides the mark and
// sets the notice, so this must be called after it.
void FoodCookerCellController::ShowRecommend(bool value) {
  SetVisible(Recommend.Get(),
             value && !IsShowingUpgradeNotice() && model && model->ItemState == UpgradeShopItemState::Unlock);
}

}  // namespace Corvane
