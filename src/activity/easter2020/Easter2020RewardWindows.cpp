/*
 * Shows the event's reward popups and turns taps and animation events into claims, purchases and
 * closings. An Open function creates its window through Popup and, for an egg or a card, passes
 * the number on afterwards; Init and SetData write into views that PrivateAwake binds, so waking
 * has to come first. What is shown comes from the event model behind M() and from the common
 * reward table. Closing runs through a tween guarded by a flag, except in the golden props reward,
 * which closes directly on its animation event. InstallEaster2020RewardWindows has to run before
 * the clips play, because the egg window's buttons and the golden props reward's closing wait for
 * those events.
 */
#include "activity/easter2020/Easter2020RewardWindows.h"

#include <algorithm>
#include <any>
#include <functional>
#include <utility>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/seasonal/SeasonalGiftRewardSteps.h"
#include "activity/seasonal/SeasonalGoldenTicketWindowSteps.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020GiftRewardController, Easter2020GiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020EggLevelRewardController, Easter2020EggLevelRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020GoldenCouponActiveNoticeController,
                             Easter2020GoldenCouponActiveNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020GoldenPropsGetNoticeController, Easter2020GoldenPropsGetNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020GoldenPropsRewardController, Easter2020GoldenPropsRewardController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using State = Easter2020ActivityModelHelper::ActivityState;

// The instance is dereferenced without a check, so the model must exist before any window here
// opens.
Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
using easter2020windows::Path;
using easter2020windows::Popup;

// Starts the window's appear clip; false when the layout has none.
bool PlayAppear(engine::Animator* animator, const char* state) { return animator && animator->Play(state, 0.0f); }

}  // namespace

// ---- views ----------------------------------------------------------------------------------

Easter2020EggLevelRewardEggView::Easter2020EggLevelRewardEggView() { Bind("", Node); }
bool Easter2020EggLevelRewardEggView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020EggLevelRewardRewardView::Easter2020EggLevelRewardRewardView() {
  Bind("__Image", Image);
  Bind("__Text", Text);
  Bind("__MultipleState", MultipleState);
  // The text lies under the __MultipleState node, so switching that node off hides the multiplier
  // text with it.
  Bind("__MultipleState/__MultipleText", MultipleText);
}
bool Easter2020EggLevelRewardRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020EggLevelRewardView::Easter2020EggLevelRewardView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/MiddleGroup/__EggGroup", EggGroup);
  // The layout counts eggs from 1 and the array from 0: **Egg1 goes to Eggs[0] and **Egg8 to
  // Eggs[7]. The reward cells below follow the same rule.
  for (int n = 1; n <= kEggs; ++n) Bind("ROOT/MiddleGroup/__EggGroup/**Egg" + std::to_string(n), Eggs[n - 1]);
  for (int n = 1; n <= kRewards; ++n) Bind("ROOT/MiddleGroup/RewardGroup/**Reward" + std::to_string(n), Rewards[n - 1]);
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButton);
}
bool Easter2020EggLevelRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020GoldenCouponActiveNoticeView::Easter2020GoldenCouponActiveNoticeView() {
  // The panel node is spelled "Root" in this layout and "ROOT" in the other windows' paths; each
  // path has to follow its own layout.
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/BottomGroup/CostButton", CostButton);
  Bind("Root/BottomGroup/CostButton/__Text", CostText);
  Bind("Root/BottomGroup/__AlreadyActivatedButton", AlreadyActivatedButton);
}
bool Easter2020GoldenCouponActiveNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020GoldenPropsGetNoticeView::Easter2020GoldenPropsGetNoticeView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BottomGroup/ConfirmButton", ConfirmButton);
}
bool Easter2020GoldenPropsGetNoticeView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020GoldenPropsRewardRewardView::Easter2020GoldenPropsRewardRewardView() {
  Bind("__Image", Image);
  Bind("__Text", Text);
}
bool Easter2020GoldenPropsRewardRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020GoldenPropsRewardView::Easter2020GoldenPropsRewardView() {
  Bind("ROOT/MiddleGroup/RewardGroup/**Reward1", Reward1);
}
bool Easter2020GoldenPropsRewardView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Easter2020EggLevelCell1View::Easter2020EggLevelCell1View() {
  // One node fills three fields here, its button, image and animator, so renaming it in the layout
  // loses all three together.
  Bind("__NormalState", NormalStateButton, NormalStateImage, NormalStateAnimator);
  Bind("__NormalState/__Easter2020MainUITipReward", Easter2020MainUITipReward);
  Bind("__ClaimableState", ClaimableStateButton, ClaimableStateImage, ClaimableStateAnimator);
  Bind("__ClaimedState", ClaimedState);
  Bind("__MultipleState", MultipleStateImage, MultipleStateAnimator);
  Bind("__MultipleState/__MultipleText", MultipleText);
}
bool Easter2020EggLevelCell1View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- stage gift ---------------------------------------------------------------------------------

template class SeasonalGiftRewardWindow<Easter2020GiftRewardController, Easter2020ActivityModel,
                                        Easter2020GiftRewardView>;

void Easter2020GiftRewardController::ReportOpen(int stageID) { Easter2020ActivityBI::ShowStageRewards(stageID); }

Easter2020ActivityModel& Easter2020GiftRewardController::SnowActivityModel() { return M(); }
// The configuration is reached through the event model, so it too needs the model to exist.
Easter2020ActivityConfigManager& Easter2020GiftRewardController::SnowActivityConfigManager() { return M().Config(); }
GalleryConfigManager& Easter2020GiftRewardController::_configManager() { return *GalleryConfigManager::Instance(); }
void Easter2020GiftRewardController::OnCloseClick() { OnClick(); }

// ---- egg ----------------------------------------------------------------------------------------

Easter2020EggLevelRewardController* Easter2020EggLevelRewardController::Open(int eggLevel) {
  auto* window = Popup<Easter2020EggLevelRewardController>(kLayout);
  // A popup that could not be made is passed on to the caller as null, without Init.
  if (window) window->Init(eggLevel);
  return window;
}

void Easter2020EggLevelRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // Each cell view is rooted at its own reward node. A node the layout lacks leaves its cell
  // unbound, which FillItem notices by the missing gameObject.
  for (int j = 0; j < Easter2020EggLevelRewardView::kRewards; ++j)
    if (_view.Rewards[j]) _cells[j].FindChildren(_view.Rewards[j].Get(), false);
  // The callbacks hold a Ref and test it on each tap, so a tap that arrives when the window is
  // gone does nothing.
  engine::Ref<Easter2020EggLevelRewardController> self(this);
  auto click = [self] {
    if (self) self->OnConfirm();
  };
  WireButton(_view.ConfirmButton.Get(), click);
  WireButton(_view.Button.Get(), click);
  // Both buttons go off before the clip is started. The order matters: without a clip
  // OnAnimationOver is called right below and turns them on, and switching them off after that
  // would leave the window with no way to confirm.
  SetInteractable(_view.ConfirmButton.Get(), false);
  SetInteractable(_view.Button.Get(), false);
  if (!PlayAppear(_view.Animator.Get(), kAppear)) {
    engine::Debug::LogWarning("Easter2020EggLevelReward: no egg-open animation; the egg can be taken at once");
    OnAnimationOver();
  }
}

void Easter2020EggLevelRewardController::Init(int eggLevel) {
  EggLevel = eggLevel;
  LevelPassBonusConfig = M().GetLevelPassBonusConfig(eggLevel);
  // Without a bonus row the id is 0, which matches no egg because the comparison below counts from
  // 1. A row with id 3 shows Eggs[2] alone; id 0 hides all the eggs.
  const int id = LevelPassBonusConfig ? LevelPassBonusConfig->Id() : 0;
  for (size_t n = 0; n < _view.Eggs.size(); ++n) SetActive(Go(_view.Eggs[n]), static_cast<int>(n) + 1 == id);
  // FillItem and the bell block only switch cells on, so all are hidden first; otherwise a second
  // Init with fewer rewards would keep cells of the previous egg.
  for (const auto& cell : _view.Rewards) SetActive(Go(cell), false);
  if (!LevelPassBonusConfig) return;
  // First cell free for items. Bells, when there are any, take cell 0 and move the items up by
  // one: two items then land in cells 1 and 2, without bells in cells 0 and 1.
  size_t start = 0;
  if (LevelPassBonusConfig->RewardTokenCount() >= 1) {
    start = 1;
    auto& bell = _cells[0];
    SetActive(bell.gameObject.Get(), true);
    // The badge depends on the egg level stored above. Its text is written either way and simply
    // stays hidden while the badge is off.
    SetActive(bell.MultipleState.Get(), M().IsMultiLevelPassBonus(EggLevel));
    if (bell.Image) AtlasUtils::SetAtlas(bell.Image.Get(), M().GetAtlasPath(), "Easter2020_icon_currency_1");
    SetText(bell.MultipleText.Get(), std::string("X").append(std::to_string(M().GetMultiSnow())));
    // The plain amount: the claim applies the multiplier.
    SetText(bell.Text.Get(), std::to_string(LevelPassBonusConfig->RewardTokenCount()));
  }
  const auto& types = LevelPassBonusConfig->RewardType();
  const auto& counts = LevelPassBonusConfig->RewardCount();
  // Types and counts are paired by index and cut at the shorter list: three types with two counts
  // show two items.
  for (size_t i = 0; i < types.size() && i < counts.size() && i < _cells.size(); ++i) {
    // The loop condition bounds i alone, not the shifted index. With six cells and bells, items 0
    // to 4 fill cells 1 to 5, and item 5 would need cell 6, so the loop ends there.
    if (start + i >= _cells.size()) break;
    FillItem(_cells[start + i], types[i], counts[i]);
  }
}

void Easter2020EggLevelRewardController::FillItem(Easter2020EggLevelRewardRewardView& cell, int rewardId, int count) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // A reward id without a row, or a cell the layout lacks, is skipped. The cell stays hidden and
  // later items keep their own places, so the row of cells then has a gap.
  if (!row || !cell.gameObject) return;
  cell.gameObject->SetActive(true);
  if (cell.Image) AtlasUtils::SetCommonAtlas(cell.Image.Get(), row->Image(), true);
  SetActive(Go(cell.MultipleText), false);
  SetText(cell.Text.Get(), Config::RewardsConfig::ParseRewardNumText(row.get(), static_cast<int64_t>(count)));
}

// Reached through the clip's event, or straight from PrivateAwake when no clip plays. Calling it
// again changes nothing.
void Easter2020EggLevelRewardController::OnAnimationOver() {
  SetInteractable(_view.ConfirmButton.Get(), true);
  SetInteractable(_view.Button.Get(), true);
}

void Easter2020EggLevelRewardController::OnConfirm() {
  // Two buttons lead here and the window stays up during its closing tween, so the flag is set
  // before the tween starts; a second tap would otherwise start another close and another claim.
  if (done_) return;
  done_ = true;
  // The claim is the callback of the closing tween, not part of the tap. It captures nothing from
  // the window and passes no egg number: EggLevel decides what is displayed, while the model
  // decides which bonus is claimed.
  TweenCloseThen(this, _view.ROOT.Get(), [] { M().ClaimLevelPassBonus(); });
}

// ---- golden coupon notice -----------------------------------------------------------------------

const char* Easter2020GoldenCoupon::PurchasedEvent() { return BuyGoldenCouponRefreshUIEvent::kName; }
std::string Easter2020GoldenCoupon::PriceText() { return M().GetGoldenCouponPrice(); }

bool Easter2020GoldenCoupon::Owned() {
  auto r = M().GetStorage();
  // Without a storage record the coupon counts as not owned, so the notice takes its buying face.
  return r && r->GoldenCouponState();
}

bool Easter2020GoldenCoupon::CanBuy() { return M().EventConfig() != nullptr; }

void Easter2020GoldenCoupon::Buy() {
  // The tap is reported before the network check, so offline taps are counted as well.
  Easter2020ActivityBI::ClickBuyGoldenCoupon();
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text");
    data.HasCloseButton = false;
    NoticeController::OpenCommonConfirmWindow(data);
    return;
  }
  auto cfg = M().EventConfig();
  // Leaving here comes before the monetization report, so that report is made only when a purchase
  // request follows.
  if (!cfg) return;
  // The notice stays open: the delivered coupon closes it.
  const BIIAPExtra extra = Easter2020ActivityBI::ClickBuyGoldenCouponMonetization();
  StoreUIModel::Instance()->Purchase(cfg->PassShopId(), &extra);
}

Easter2020GoldenCouponActiveNoticeController* Easter2020GoldenCouponActiveNoticeController::Open() {
  // Reported before the popup is created, so the showing is counted even if no window results.
  Easter2020ActivityBI::ShowGoldenCoupon();
  return Popup<Easter2020GoldenCouponActiveNoticeController>(kLayout);
}

void Easter2020GoldenCouponActiveNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Easter2020GoldenCouponActiveNoticeController> self(this);
  WireButton(_view.CloseButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  WireButton(_view.CostButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
  // Has to follow FindChildren, since the face is chosen by switching the bound nodes.
  Refresh();
}

void Easter2020GoldenCouponActiveNoticeController::Refresh() {
  // For an owned coupon the price text is passed as null, so no label is handed over for a price
  // that no longer applies. ShowTicketState then works on the nodes bound here.
  BindTicket(Go(_view.CostButton), Go(_view.AlreadyActivatedButton),
             Easter2020GoldenCoupon::Owned() ? nullptr : _view.CostText.Get());
  ShowTicketState();
}

void Easter2020GoldenCouponActiveNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  ListenUntilDestroyed();
  TweenIn(_view.Root.Get());
}

void Easter2020GoldenCouponActiveNoticeController::OnCloseWindow(bool destroy) {
  // Listening stops before the base class closes the window, so a coupon delivered from then on no
  // longer reaches AfterPurchase.
  StopListening();
  UIWindow::OnCloseWindow(destroy);
}

void Easter2020GoldenCouponActiveNoticeController::OnCloseClick() {
  // Both the close button and a delivered purchase come through here, possibly one during the
  // other's tween. The flag is never reset, so one window instance starts its closing once.
  if (closing_) return;
  closing_ = true;
  TweenCloseThen(this, _view.Root.Get());
}

// ---- golden props notice ------------------------------------------------------------------------

Easter2020GoldenPropsGetNoticeController* Easter2020GoldenPropsGetNoticeController::Open() {
  return Popup<Easter2020GoldenPropsGetNoticeController>(kLayout);
}

void Easter2020GoldenPropsGetNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  AudioManager::PlaySound("sfx_bell_get");
  engine::Ref<Easter2020GoldenPropsGetNoticeController> self(this);
  auto confirm = [self] {
    if (self) self->OnConfirm();
  };
  WireButton(_view.ConfirmButton.Get(), confirm);
  // The whole window closes it too, once its appear animation has ended.
  WireButton(_view.Button.Get(), confirm);
  // Only the whole-window button waits for the animation, so a stray tap cannot dismiss the notice
  // early. The confirm button is left on from the start and can close the window even if the
  // animation event does not come.
  SetInteractable(_view.Button.Get(), false);
}

void Easter2020GoldenPropsGetNoticeController::OnAnimationFinished() { SetInteractable(_view.Button.Get(), true); }

void Easter2020GoldenPropsGetNoticeController::OnConfirm() {
  // Either button may be tapped again while the panel is tweening out; only the first tap starts
  // the closing.
  if (closing_) return;
  closing_ = true;
  TweenCloseThen(this, _view.ROOT.Get());
}

// ---- golden props reward ------------------------------------------------------------------------

Easter2020GoldenPropsRewardController* Easter2020GoldenPropsRewardController::Open(int cardId) {
  auto* window = Popup<Easter2020GoldenPropsRewardController>(kLayout);
  if (window) window->SetData(cardId);
  return window;
}

void Easter2020GoldenPropsRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  if (_view.Reward1) _reward.FindChildren(_view.Reward1.Get(), false);
  AudioManager::PlaySound("sfx_bell_use");
}

// CardId is stored before any check, so it is set even when nothing can be drawn. A missing card,
// an empty reward list or an unknown reward leaves the layout's own icon and text in place. Only
// the first golden reward of the card is shown.
void Easter2020GoldenPropsRewardController::SetData(int cardId) {
  CardId = cardId;
  auto card = M().Config().GetCardConfig(cardId);
  if (!card || card->GoldenTicketRewardType().empty()) return;
  auto reward = GameConfigManager::Instance()->GetRewardConfig(card->GoldenTicketRewardType().front());
  if (!reward) return;
  if (_reward.Image) AtlasUtils::SetCommonAtlas(_reward.Image.Get(), reward->Image());
  const auto& counts = card->GoldenTicketRewardCount();
  // The first count belongs to the first reward type. Counts of 5 and 2 give 5; an empty list or a
  // negative first count gives 0.
  const int count = counts.empty() ? 0 : std::max(0, counts.front());
  SetText(_reward.Text.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), static_cast<int64_t>(count)));
}

// The window has no button, so this event is what closes it; there is no closing tween and
// therefore no flag to guard one.
void Easter2020GoldenPropsRewardController::OnAnimationOver() { CloseWindowWithinUIMgr(true, false); }

void InstallEaster2020RewardWindows() {
  // A function-local static is initialised once, so the registrations run on the first call and
  // later calls do nothing.
  static const bool events = [] {
    // The string has to equal the function name stored in the clip. Registration is per class,
    // which is why two windows can both use "OnAnimationOver" without meeting.
    engine::AnimationEvents::Register<Easter2020EggLevelRewardController>(
        "OnAnimationOver", &Easter2020EggLevelRewardController::OnAnimationOver);
    engine::AnimationEvents::Register<Easter2020GoldenPropsGetNoticeController>(
        "OnAnimationFinished", &Easter2020GoldenPropsGetNoticeController::OnAnimationFinished);
    engine::AnimationEvents::Register<Easter2020GoldenPropsRewardController>(
        "OnAnimationOver", &Easter2020GoldenPropsRewardController::OnAnimationOver);
    return true;
  }();
  (void)events;
}

}  // namespace Corvane
