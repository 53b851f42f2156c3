/*
 * Binds a pooled boost cell's buttons and forwards drawing and taps to the shared StoreCells
 * functions, adding the touch lock and the guide for boost 1. Init draws the cell and then either
 * opens it to touch at once or starts a delayed routine that does so just before showing the
 * guide. The guide's tap reuses the ordinary free claim, then closes the store and asks for the
 * level window through an event.
 */
#include "economy/store/cells/StoreBoostItemNewController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/ObjectPoolManager.h"
#include "app/SceneFsm.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "economy/PlayerProgress.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellArt.h"
#include "economy/store/cells/StoreCellParts.h"
#include "economy/store/cells/StorePooledCell.h"
#include "economy/store/window/StoreUINewController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/Notice3Controller.h"
#include "ui/TipBoxArrowUpperController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/StoreBoostItemNewView.h"

namespace Corvane {

StoreBoostItemNewController::StoreBoostItemNewController() = default;
StoreBoostItemNewController::~StoreBoostItemNewController() = default;

void StoreBoostItemNewController::OnBound() {
  auto wire = [this](engine::Button* button, void (StoreBoostItemNewController::*handler)()) { StoreCells::Wire(this, button, handler); };
  wire(view_->BuyButton.Get(), &StoreBoostItemNewController::OnBuyClick);
  wire(view_->ButtonFree.Get(), &StoreBoostItemNewController::OnFreeClick);
  wire(view_->Button2.Get(), &StoreBoostItemNewController::OnDescClick);
  wire(view_->ButtonUnlock.Get(), &StoreBoostItemNewController::OnLockClick);
}

void StoreBoostItemNewController::Init(int boostId) {
  // Bind comes first because Refresh dereferences view_ without a check.
  Bind();
  boostId_ = boostId;
  // A reused cell starts over: touch waits for this boost's own guide check.
  canTouch_ = false;
  Refresh();
  // Touch stays off on this branch until the routine in StartGuide turns it on.
  if (GuideWanted()) StartGuide();
  else canTouch_ = true;
}

void StoreBoostItemNewController::Refresh() {
  StoreBoostItemNewView& v = *view_;
  StoreCells::ShowBoost(boostId_, {v.__icon.Get(), v.__Name.Get(), v.__Number.Get(), v.__BurronTextPrice.Get(),
                                   v.ButtonUnlock.Get(), v.ButtonFree.Get(), v.BuyButton.Get(), v.__YouHave_Number.Get()});
}

void StoreBoostItemNewController::PlayAnimation(float delay) {
  StoreCells::PlayAppear(*this, view_->Animator.Get(), delay);
}

namespace {
engine::Transform* StoreBoostItemNewIcon(StoreBoostItemNewView& view) {
  return view.__icon ? view.__icon->transform() : nullptr;
}
}  // namespace

void StoreBoostItemNewController::OnBuyClick() {
  if (!canTouch_) return;
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  // With no store window open the purchase still goes ahead, with a null analytics record.
  StoreCells::BuyBoost(boostId_, store ? &store->IAPBIPara() : nullptr, StoreBoostItemNewIcon(*view_));
}

void StoreBoostItemNewController::OnFreeClick() {
  if (!canTouch_) return;
  StoreCells::ClaimFreeBoost(boostId_, StoreBoostItemNewIcon(*view_));
}

void StoreBoostItemNewController::OnDescClick() {
  if (!canTouch_) return;
  StoreCells::ShowBoostDesc(boostId_, view_->Button2.Get());
}

// Skips the canTouch_ check. A guide is wanted just for an unlocked boost, so a cell that Init
// draws with its lock is not waiting for one.
void StoreBoostItemNewController::OnLockClick() { StoreCells::OpenBoostLock(boostId_); }

// All conditions must hold: boost 1, unlocked, its free purchase still due, and the player in the
// world scene. Init asks once, so a change of scene afterwards does not start a guide.
bool StoreBoostItemNewController::GuideWanted() const {
  if (boostId_ != 1) return false;
  StoreUIModel* store = StoreUIModel::Instance();
  if (!store->IsBoostUnlocked(boostId_) || !store->IsBoostFreeBuy(boostId_)) return false;
  return SceneFsm::InWorld();
}

void StoreBoostItemNewController::StartGuide() {
  // The cell is passed as a parameter, not captured: a coroutine copies its parameters into its
  // own frame, while captures would stay in this temporary lambda and be gone after the first
  // suspension.
  StartRoutine([](engine::Ref<StoreBoostItemNewController> self) -> engine::Routine {
    co_await engine::EndOfFrame{};
    co_await engine::WaitForSeconds{0.5};
    // Looked up after the waits, since the cell may have been destroyed in the meantime.
    StoreBoostItemNewController* cell = self.Get();
    if (!cell) co_return;
    // Must precede the guide: its tap runs OnFreeClick, which returns early while canTouch_ is
    // false. It also leaves the cell usable if the guide is refused.
    cell->canTouch_ = true;
    // The price button's rectangle, taken from the free button that lies over
    // it: the price button is hidden while the free claim shows, and a hidden
    // target would end the guide step at once.
    StoreCells::ShowBoostGuide(cell->view_->ButtonFree ? cell->view_->ButtonFree->gameObject() : nullptr, [self] {
      if (auto* c = self.Get()) c->OnGuideTap();
    });
  }(engine::Ref<StoreBoostItemNewController>(this)));
}

void StoreBoostItemNewController::OnGuideTap() {
  // Claimed before the store closes, while the cell's icon is still on show for the claim's tween.
  OnFreeClick();
  if (StoreUINewController* store = StoreUINewController::GetUIWindow()) store->CloseWindowWithinUIMgr(true, false);
  // A highest level of 40 opens at 40, one of 1500 opens at 1121.
  const int level = std::min(Economy::MaxLevel(), kGuideLevelCap);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Level, level));
}

}  // namespace Corvane
