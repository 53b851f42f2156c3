/*
 * Binds the stage reward layouts to typed view fields and drives three small parts: a reward item,
 * the final box part and the golden coupon board. Each part is made through Create, which
 * instantiates the layout, adds the controller and binds its view, giving back either a fully
 * bound controller or null. The controllers keep no reward state of their own; they read
 * RogueLikeActivityModel whenever they draw. Button, window and event callbacks hold an
 * engine::Ref to their controller and check it before use, since the part may be destroyed first.
 */
#include "activity/roguelike/RogueLikeStageViews.h"

#include <string>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

// Registered under names without the namespace, so these strings must stay as they are for
// anything that looks the components up by name.
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStageRewardItemController, RogueLikeStageRewardItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeMainUIRearCellController, RogueLikeMainUIRearCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStageRewardDiamondKeyBoardController,
                             RogueLikeStageRewardDiamondKeyBoardController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

// Dereferences the instance unchecked, so the model must exist before a part is bound or drawn.
RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Instantiates the event's layout and binds `C`'s view; a layout that does
// not load or bind leaves nothing behind.
template <class C>
C* MakePart(const char* layout, engine::GameObject* parent) {
  engine::GameObject* go = ui::Instantiate(layout, parent);
  if (!go) {
    engine::Debug::LogError(std::string("RogueLike: the layout \"") + layout + "\" does not load");
    return nullptr;
  }
  // The controller is added before binding because BindView resolves paths from its own transform.
  C* c = go->AddComponent<C>();
  // A failed bind destroys the whole instantiated object, not just the component. Callers
  // therefore test only for null and never see a half-bound part.
  if (!c->BindView()) {
    engine::Destroy(go);
    return nullptr;
  }
  return c;
}

// An empty reference is skipped here and in SetText, so a missing widget loses its own update
// without stopping the rest of the redraw.
void SetValue(const engine::Ref<engine::Slider>& bar, float v) {
  if (engine::Slider* s = bar.Get()) s->SetValue(v);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (engine::Text* t = text.Get()) t->SetText(s);
}
// Calls SetActive only on a real change, so repeated redraws do not switch an object that is
// already in the wanted state.
void Show(engine::Component* c, bool on) {
  if (c && c->gameObject()->ActiveSelf() != on) c->gameObject()->SetActive(on);
}

}  // namespace

// ---- bindings -----------------------------------------------------------------------------

RogueLikeStageRewardItemView::RogueLikeStageRewardItemView() {
  // Paths are relative to the layout root and must match the layout's child names, so renaming a
  // child there means changing it here.
  Bind("__IconImage", __IconImageImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}
bool RogueLikeStageRewardItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeMainUIRearCellView::RogueLikeMainUIRearCellView() {
  // The empty path stands for the root itself, and one Bind call can fill several fields with
  // different components of the same object.
  Bind("", RectTransform, Animator);
  Bind("BoxRewardGroup/RewardButton", RewardButtonButton);
  Bind("__ConfirmGroup", __ConfirmGroupRectTransform);
  Bind("__ConfirmGroup/ConfirmButton", ConfirmButtonButton);
  Bind("__LevelProgressGroup", __LevelProgressGroupRectTransform);
  Bind("__LevelProgressGroup/ProgressBar", ProgressBarSlider);
  Bind("__LevelProgressGroup/ProgressBar/__ExpText", __ExpTextTextMesh);
}
bool RogueLikeMainUIRearCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeStageRewardDiamondKeyBoardView::RogueLikeStageRewardDiamondKeyBoardView() {
  Bind("", RectTransform);
  Bind("IconImage/__Text", __TextTextMesh);
  // The trailing space and the spelling are part of the path handed to the lookup. Tidying them
  // here alone changes which child is asked for.
  Bind("__DexcribeText ", __DexcribeTextTextMesh);
  // The mask is bound twice: its RectTransform to show or hide it, its button to catch taps while
  // the coupon is missing.
  Bind("__LockMaskGroup", __LockMaskGroupRectTransform, __LockMaskGroupButton);
  Bind("__LockMaskGroup/__LockImage", __LockImageImage, __LockImageAnimator);
}
bool RogueLikeStageRewardDiamondKeyBoardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeStageRewardView::RogueLikeStageRewardView() {
  // Common prefixes of the deep paths below. A container moved in the layout needs only its prefix
  // changed here.
  const std::string box = "ROOT/GameObject/RogueLikeMainUIRearCell";
  const std::string front = "ROOT/GameObject/BG/DownLightImage/RogueLikeMainUIFrontCell";
  const std::string track = "ROOT/GameObject/BG/MiddleGroup/Scroll View";
  Bind("CloseButton", CloseButton);
  Bind("ROOT", ROOT);
  Bind(front + "/FreePassGroup", FreeHeader);
  Bind(front + "/GoldPassGroup", GoldHeader);
  Bind("ROOT/__ButtonGroup", ButtonGroup);
  Bind("ROOT/__ButtonGroup/BuyButton", BuyButton);
  Bind("ROOT/__ButtonGroup/ImagePriceTag/__PriceText", PriceText);
  Bind("ROOT/GameObject", TrackAnimator);
  Bind(track, Track);
  Bind(track + "/Viewport", TrackViewport);
  Bind(track + "/Viewport/Content", TrackContent);
  Bind("ROOT/__ContentText", ContentText);
  Bind("ROOT/__LevelProgressGroup", LevelProgressGroup);
  Bind("ROOT/__LevelProgressGroup/LevelGroup/LevelBG", LevelBadge);
  Bind("ROOT/__LevelProgressGroup/LevelGroup/LevelBG/__LevelText", LevelText);
  Bind("ROOT/__LevelProgressGroup/ProgressBar", LevelProgressBar);
  Bind("ROOT/__LevelProgressGroup/ProgressBar/ProgressText", LevelProgressText);
  // The box part sits inside this layout, so its buttons, progress bar and lock are bound directly
  // under the box prefix.
  Bind(box, BoxTransform);
  Bind(box + "/BG", BoxBG);
  Bind(box + "/BoxRewardGroup", BoxRewardGroup);
  Bind(box + "/BoxRewardGroup/RewardButton", BoxRewardButton);
  Bind(box + "/BoxRewardGroup/RewardButton/RewardBox", BoxAnimator);
  Bind(box + "/BoxRewardGroup/RewardButton/RewardBox/vfx_BoxReward_001", BoxEffect);
  Bind(box + "/__ConfirmGroup", BoxConfirmGroup);
  Bind(box + "/__ConfirmGroup/ConfirmButton", BoxConfirmButton);
  Bind(box + "/__LevelProgressGroup", BoxProgressGroup);
  Bind(box + "/__LevelProgressGroup/ProgressBar", BoxProgressBar);
  Bind(box + "/__LevelProgressGroup/ProgressBar/__ExpText", BoxExpText);
  Bind(box + "/__GoldLockGruop", BoxGoldLock);
  Bind(box + "/__GoldLockGruop/__LockImage", BoxLockAnimator);
}
bool RogueLikeStageRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

RogueLikeStageRewardCellView::RogueLikeStageRewardCellView() {
  // The free and golden halves use mirrored paths. Their cell groups differ in name,
  // __FreeCellGroup and __BottomCellGroup, and only the golden half has a lock.
  Bind("FreePassGroup", FreeButton);
  Bind("FreePassGroup/__FreeCellGroup", FreeCellGroup);
  Bind("FreePassGroup/__AvailableBGGroup", FreeAvailable);
  Bind("FreePassGroup/__Text", FreeText);
  Bind("FreePassGroup/StateGroup/__ClaimedState", FreeClaimed);
  Bind("GoldPassGroup", GoldButton);
  Bind("GoldPassGroup/__BottomCellGroup", GoldCellGroup);
  Bind("GoldPassGroup/__AvailableBGGroup", GoldAvailable);
  Bind("GoldPassGroup/__Text", GoldText);
  Bind("GoldPassGroup/StateGroup/__ClaimedState", GoldClaimed);
  Bind("FreePassGroup/__AvailableBGGroup/BGeffect", FreeEffect);
  Bind("GoldPassGroup/__AvailableBGGroup/BGeffect", GoldEffect);
  Bind("GoldPassGroup/__GoldLockGruop", GoldLock);
  Bind("GoldPassGroup/__GoldLockGruop/__LockImage", GoldLockAnimator);
  Bind("MiddleGroup/__SliderGroup/SliderBack", Bar);
  Bind("MiddleGroup/__NoClaimImage", NoClaimImage);
  Bind("MiddleGroup/__NoClaimImage/__NoClaimText", NoClaimText);
  Bind("MiddleGroup/__ReceivedGetImage", ReceivedImage);
  Bind("MiddleGroup/__ReceivedGetImage/__AvailableText", AvailableText);
}
bool RogueLikeStageRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  // The cell's own bindings come first, because the glow objects visited next are reached through
  // them.
  bool ok = BindAll(root, resetPosition);
  // The glows bind in place.
  if (engine::GameObject* glow = FreeEffect.Get()) ok = FreeEffectView.FindChildren(glow->transform(), false) && ok;
  // The call stands before && ok on purpose: with the operands swapped, an earlier failure would
  // short-circuit and leave this glow unbound. The result is true only if the cell and each glow
  // found bind.
  if (engine::GameObject* glow = GoldEffect.Get()) ok = GoldEffectView.FindChildren(glow->transform(), false) && ok;
  return ok;
}

RogueLikeMainUIFixedRewardMiddleCellView::RogueLikeMainUIFixedRewardMiddleCellView() {
  Bind("Root/FreePassGroup", FreeButton);
  Bind("Root/MiddleGroup/__NoClaimImage/__NoClaimText", NoClaimText);
  Bind("Root/MiddleGroup/__ReceivedGetImage/__AvailableText", AvailableText);
  Bind("Root/MiddleGroup/__SliderGroup/SliderBack", Bar);
  Bind("Root/FreePassGroup/PropsGroup/__IconImage", FreeIcon);
  Bind("Root/FreePassGroup/PropsGroup/__QuantityText", FreeQuantityText);
  // The golden side binds a single energy limit text, where the free side has an icon and a
  // quantity.
  Bind("Root/GoldPassGroup/PropsGroup1/GoldenPropIconImage/__Text", EnergyLimitText);
  Bind("Root/FreePassGroup/__AvailableBGGroup", FreeAvailable);
  Bind("Root/FreePassGroup/__Text", FreeText);
  Bind("Root/FreePassGroup/BGGroup/BGeffect", FreeEffect);
  Bind("Root/FreePassGroup/StateGroup/__ClaimedState", FreeClaimed);
  Bind("Root/GoldPassGroup/StateGroup/__AvailableState", GoldAvailable);
  Bind("Root/GoldPassGroup/StateGroup/__LockedState", GoldLocked);
  Bind("Root/GoldPassGroup/StateGroup/__ClaimedState", GoldClaimed);
}
bool RogueLikeMainUIFixedRewardMiddleCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // Binding the glow is attempted even after an earlier failure, and ok then stays false. A glow
  // reference that is empty is skipped without changing ok by itself.
  if (engine::GameObject* glow = FreeEffect.Get()) ok = FreeEffectView.FindChildren(glow->transform(), false) && ok;
  return ok;
}

// ---- one reward item ------------------------------------------------------------------------

RogueLikeStageRewardItemController* RogueLikeStageRewardItemController::Create(engine::GameObject* parent) {
  return MakePart<RogueLikeStageRewardItemController>(RogueLikeStageRewardItemView::kLayout, parent);
}

// Passes false for resetPosition, unlike the other two controllers, which pass true.
bool RogueLikeStageRewardItemController::BindView() { return view_.FindChildren(transform(), false); }

// Fills an item made by Create. An id with no reward config returns early and leaves the icon and
// text as they were, so a reused item would keep showing its previous reward. The count is
// formatted with the reward's config, not printed as a raw number.
void RogueLikeStageRewardItemController::SetData(int rewardId, int rewardCount) {
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  if (!reward) return;
  ui::SetSprite(view_.__IconImageImage.Get(), reward->MaxAtlasPath(), reward->MaxImage());
  SetText(view_.__QuantityTextTextMesh, Config::RewardsConfig::ParseRewardNumText(reward.get(), rewardCount));
}

// ---- the final box part ---------------------------------------------------------------------

RogueLikeMainUIRearCellController* RogueLikeMainUIRearCellController::Create() {
  return MakePart<RogueLikeMainUIRearCellController>(RogueLikeMainUIRearCellView::kLayout, nullptr);
}

// Only wires the buttons and draws nothing, so whoever creates the part has to call UpdateUI for
// its first state.
bool RogueLikeMainUIRearCellController::BindView() {
  if (!view_.FindChildren(transform(), true)) return false;
  // The lambda captures this reference instead of a raw pointer, so a click that arrives after the
  // part is gone does nothing.
  engine::Ref<RogueLikeMainUIRearCellController> self(this);
  auto claim = [self] {
    if (auto* c = self.Get()) c->OnClaimClick();
  };
  // Both buttons run the same claim. They are used without a null check because FindChildren has
  // just succeeded.
  view_.RewardButtonButton->onClick.Add(claim);
  view_.ConfirmButtonButton->onClick.Add(claim);
  return true;
}

// The model runs this callback each time a box window closes, before it claims the next box. With
// a loop of 100 and 250 experience, the first close draws 150/100 and the second 50/100. If
// nothing can be claimed, the callback does not run and the part stays as drawn.
void RogueLikeMainUIRearCellController::OnClaimClick() {
  engine::Ref<RogueLikeMainUIRearCellController> self(this);
  M().CheckAndClaimStageRewardBox([self] {
    if (auto* c = self.Get()) c->UpdateUI();
  });
}

// Redraws from the model. While the boxes are locked, both the confirm button and the progress
// group are hidden and the numbers are left untouched.
void RogueLikeMainUIRearCellController::UpdateUI() {
  const bool unlocked = M().IsStageRewardBoxUnlocked();
  Show(view_.__ConfirmGroupRectTransform.Get(), unlocked);
  Show(view_.__LevelProgressGroupRectTransform.Get(), unlocked);
  if (!unlocked) return;
  auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
  // A missing config counts as loop size 0, which gives an empty bar and no confirm button instead
  // of a division by zero.
  const int loop = cfg ? cfg->LoopEx() : 0;
  const int exp = M().GetCurrentStageExp();
  // Not capped at 1: 250 experience with a loop of 100 hands 2.5 to the slider, while the text
  // reads 250/100.
  const float v = loop > 0 ? static_cast<float>(exp) / static_cast<float>(loop) : 0.f;
  SetValue(view_.ProgressBarSlider, v);
  SetText(view_.__ExpTextTextMesh, std::to_string(exp) + "/" + std::to_string(loop));
  // Narrows the earlier Show, which had switched the group on for any unlocked box. It stays on
  // only when a whole box is paid for, matching the model's own test: 100/100 shows it, 99/100
  // hides it.
  Show(view_.__ConfirmGroupRectTransform.Get(), loop > 0 && v >= 1);
}

// ---- the golden coupon board ----------------------------------------------------------------

RogueLikeStageRewardDiamondKeyBoardController* RogueLikeStageRewardDiamondKeyBoardController::Create(
    engine::GameObject* parent) {
  return MakePart<RogueLikeStageRewardDiamondKeyBoardController>(RogueLikeStageRewardDiamondKeyBoardView::kLayout,
                                                                 parent);
}

// Connects the lock button and subscribes to the purchase event. The subscription comes after the
// bind check, so a part that fails to bind registers nothing.
bool RogueLikeStageRewardDiamondKeyBoardController::BindView() {
  if (!view_.FindChildren(transform(), true)) return false;
  engine::Ref<RogueLikeStageRewardDiamondKeyBoardController> self(this);
  view_.__LockMaskGroupButton->onClick.Add([self] {
    if (auto* c = self.Get()) c->OnLockClick();
  });
  // Read once at bind time. A purchase made later takes the button away by hiding the mask it sits
  // on, in ResetStateUI.
  view_.__LockMaskGroupButton->interactable = !M().IsBoughtGold();
  // The token is kept so that OnDestroy can remove exactly this listener.
  token_ = EventDispatcher::Instance()->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* c = self.Get()) c->StartRoutine(c->UnlockThenRedraw());
                                                         }));
  return true;
}

// The first draw happens here, so a creator need not call ResetStateUI itself.
void RogueLikeStageRewardDiamondKeyBoardController::Start() { ResetStateUI(); }

void RogueLikeStageRewardDiamondKeyBoardController::OnDestroy() {
  // The token is empty when BindView failed before subscribing, and MakePart then destroys the
  // object, so the check is needed.
  if (token_) EventDispatcher::Instance()->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *token_);
  token_.reset();
}

// The mask covers the board until the coupon is bought. The number comes from EnergyLimit_NotCur
// and is rewritten on each call.
void RogueLikeStageRewardDiamondKeyBoardController::ResetStateUI() {
  Show(view_.__LockMaskGroupRectTransform.Get(), !M().IsBoughtGold());
  SetText(view_.__TextTextMesh, std::to_string(M().EnergyLimit_NotCur()));
}

// Tapping the locked board only plays the lock animation; it starts no purchase.
void RogueLikeStageRewardDiamondKeyBoardController::OnLockClick() {
  ui::Play(view_.__LockImageAnimator.Get(), "MaskBound_Lock");
}

// Runs when the purchase event arrives. The model has stored the coupon by then, so the final
// redraw finds it bought and hides the mask.
engine::Routine RogueLikeStageRewardDiamondKeyBoardController::UnlockThenRedraw() {
  WaitingManager::Instance()->OpenWindow(1.5f, 2.5f);
  ui::Play(view_.__LockImageAnimator.Get(), "MaskBound_Open");
  // Waits for the length of the clip just started, so the clip name must be the same in both
  // calls. Redrawing at once would hide the mask, and the lock on it, before the opening could be
  // seen.
  co_await engine::WaitForSeconds{CommonUtils::GetAnimTime(view_.__LockImageAnimator.Get(), "MaskBound_Open")};
  ResetStateUI();
}

}  // namespace Corvane
