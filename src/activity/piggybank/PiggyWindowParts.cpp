/*
 * Binds layout nodes to fields and draws the piggy bank's windows and lobby button from values the
 * callers pass in. The binding constructors pair each node path with a field; free functions such
 * as ShowMain and ShowPayout then write through those references and skip any that resolve to
 * nothing. FillWindow has a life of its own: waking takes the drop, opening stores the
 * continuation, Start reports the gain, animation events or a tap lead to the close, and
 * destruction runs the continuation. FillCount holds the running number that the counting
 * animations redraw from.
 */
#include "activity/piggybank/PiggyWindowParts.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "activity/piggybank/PiggyBankWindows.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "economy/store/StoreUIModel.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane::piggyparts {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (auto* g = go.Get()) g->SetActive(shown);
}

void PlayShake() { AudioManager::PlaySound("sfx_piggybank_shake"); }

// An already formatted text, such as TellMissing's with its number filled in, goes through
// unchanged, while `okText` is looked up unconditionally and so has to be a key. Without `okText`
// the notice data keeps its default button text.
void OpenNotice(const std::string& text, std::function<void()> ok, std::optional<std::string> okText,
                bool closeButton) {
  NoticeUIData data;
  // The notice shows its text as given: a key is localized here.
  data.DescString = text.starts_with("&key.") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
  data.OKCallback = std::move(ok);
  if (okText) data.OKButtonText = LocalizationManager::Instance().GetLocalizedString(*okText);
  data.HasCloseButton = closeButton;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// ---- main window ----

MainBindings::MainBindings() {
  Bind("PiggyBankMainUI", mAniNode);
  Bind("PiggyBankMainUI/CloseButton", CloseButton);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton", BuyButton);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton/BuyText", MoneyText1);
  Bind("PiggyBankMainUI/BottomGroup/CanNotBuyButton", CanNotBuyButton);
  Bind("PiggyBankMainUI/BottomGroup/CanNotBuyButton/CanNotBuyText", MoneyText2);
  Bind("PiggyBankMainUI/MiddleGroup/PromptButton", HelpButton);
  // One node supplies two fields: the button and the animation that ShowMain switches between its
  // states.
  Bind("PiggyBankMainUI/MiddleGroup/PiggyBankButton", PiggyBankButton, PigAnim);
  Bind("PiggyBankMainUI/MiddleGroup/PiggyBankButton/DialogGroup/NumText", HasDiamondText);
  Bind("PiggyBankMainUI/MiddleGroup/Slider", ProgresBar);
  Bind("PiggyBankMainUI/MiddleGroup/Slider/Schedule1/NumText", RewardDownText);
  Bind("PiggyBankMainUI/MiddleGroup/Slider/Schedule1/RightFlagImage", FinishDownTr);
  Bind("PiggyBankMainUI/MiddleGroup/Slider/Schedule2/NumText", RewardUpText);
  Bind("PiggyBankMainUI/MiddleGroup/DescriptionText", FullTextTr);
  Bind("PiggyBankMainUI/MiddleGroup/TimerGroup/TimerText", TimeText);
}

// The value is set without notifying, so a redraw does not set off the slider's change listeners.
void ShowProgress(const engine::Ref<engine::Slider>& bar, int hasProgress, int rewardDown, int needNum) {
  if (auto* b = bar.Get()) b->SetValueWithoutNotify(PiggyProgressValue(hasProgress, rewardDown, needNum));
}

// Both limits are inclusive. With RewardDown 100 and RewardUp 300, a fill of 99 shows the
// can't-buy button, 100 shows the buy button, and 300 also counts as full. `reached` comes from
// the caller and is not derived from `fill`, so the flag at the lower mark can differ from
// `canBuy`.
MainState ShowMain(const MainBindings& view, const PiggyBankActivityConfig& config, int fill, bool reached,
                   const std::string& price) {
  // Both buttons get the price, since which of them is visible is only settled further down.
  SetText(view.MoneyText1, price);
  SetText(view.MoneyText2, price);
  ShowProgress(view.ProgresBar, fill, config.RewardDown(), config.RewardUp());
  SetText(view.RewardUpText, std::to_string(config.RewardUp()));
  SetText(view.RewardDownText, std::to_string(config.RewardDown()));
  SetShown(view.FinishDownTr, reached);
  SetShown(view.RewardDownText, !reached);
  SetText(view.HasDiamondText, std::to_string(fill));
  MainState state;
  state.canBuy = fill >= config.RewardDown();
  SetShown(view.BuyButton, state.canBuy);
  SetShown(view.CanNotBuyButton, !state.canBuy);
  state.full = fill >= config.RewardUp();
  // The bar and the full text share one condition, so exactly one of them is switched on.
  SetShown(view.ProgresBar, !state.full);
  SetShown(view.FullTextTr, state.full);
  if (auto* anim = view.PigAnim.Get()) anim->Play(state.full ? "Disabled" : "Normal");
  return state;
}

// Sends analytics only; the fill itself is not touched. `fillBefore` must be the amount before the
// gift, and it is clamped at 0 because a negative number cast to uint64_t would become a huge one.
void ReportGift(const std::string& piggyId, int gift, int fillBefore) {
  using BiEventRM9 = RMBI::BiEventRM9;
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PIGGY_GET);
  args.data1 = piggyId;
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND, gift,
                            static_cast<uint64_t>(std::max(0, fillBefore)), args);
}

// Redraws only on frames where the count reports a new value. Text and bar both use whole
// diamonds, so 57.8 is drawn as 57 in each.
void GiftCount::Advance(const MainBindings& view, float dt, bool stopOnArrival) {
  if (!count.Advance(dt, stopOnArrival)) return;
  SetText(view.HasDiamondText, std::to_string(static_cast<int>(std::floor(count.now))));
  ShowProgress(view.ProgresBar, static_cast<int>(count.now), down, up);
}

void BuyOrTellOffline(const std::function<void()>& buy) {
  AudioManager::PlaySound("sfx_button_s");
  if (!StoreUIModel::HasNetwork()) {
    OpenNotice("&key.UI_store_common_offlineerr_text", {}, std::nullopt, false);
    return;
  }
  if (buy) buy();
}

// `missing` is put into the localized sentence before OpenNotice sees it, because a bare key would
// leave no chance to fill in the number. Without a `node` the window's own transform is tweened.
void TellMissing(UIWindow& window, engine::Transform* node, int missing) {
  engine::Ref<UIWindow> self(&window);
  engine::Ref<engine::Transform> tweened(node ? node : window.transform());
  OpenNotice(
      FillPiggyText(LocalizationManager::Instance().GetLocalizedString("&key.UI_piggybank_empty"),
                    std::to_string(missing)),
      [self, tweened] {
        // The player may confirm after the window has gone, so both references are resolved again
        // here, and nothing happens if either is lost.
        auto* target = tweened.Get();
        if (!self.Get() || !target) return;
        CommonUtils::TweenClose(target, [self] {
          // The window is checked once more after the tween; the search for the newest level goes
          // ahead even if it vanished meanwhile.
          if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
          if (ClientMgr::Instance()->WorldController) RestaurantUtils::FindLevelNewest();
        });
      },
      std::string("&key.UI_piggybank_empty_find"));
}

// ---- guide dialogue ----

LeadBindings::LeadBindings() {
  Bind("", DialogButton);
  Bind("Lead", mAniNode);
  Bind("Lead/Board/Dialog/MiddleLayout/DescriptionText", DescText);
}

// The index follows PiggyBankLeadType: page 0 gives talk1, 1 gives talk3, 2 gives finishtalk2 and
// 3 gives finishtalk1. Reordering the enum or the array alone would mix up the texts. Any other
// page yields nullptr, which the caller has to handle.
const char* LeadFirstText(int page) {
  static constexpr const char* kFirst[] = {"&key.UI_piggybank_talk1", "&key.UI_piggybank_talk3",
                                           "&key.UI_piggybank_finishtalk2", "&key.UI_piggybank_finishtalk1"};
  return page >= 0 && page < static_cast<int>(std::size(kFirst)) ? kFirst[page] : nullptr;
}

bool InActivityScene() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::Activity;
}

// The level search needs both the world scene and a world controller; elsewhere the dialogue just
// closes.
void CloseLead(UIWindow& window) {
  window.CloseWindowWithinUIMgr(true, false);
  if (SceneFsm::InWorld() && ClientMgr::Instance()->WorldController)
    RestaurantUtils::FindLevelNewest();
}

// ---- help window ----

HelpBindings::HelpBindings() {
  Bind("", DialogButton);
  Bind("PiggyBankHelp", mAniNode);
  Bind("PiggyBankHelp/TitleGroup/TimerGroup/TimerText", TimeText);
}

// ---- last-chance window ----

WarningBindings::WarningBindings() {
  Bind("PiggyBankWarning", mAniNode);
  Bind("PiggyBankWarning/Text/Text", DescText);
  Bind("PiggyBankWarning/ButtonObject/BuyButton", BuyButton);
  Bind("PiggyBankWarning/ButtonObject/CancelButton", CanNotBuyButton);
  Bind("PiggyBankWarning/ButtonObject/BuyButton/Text", MoneyText);
}

// ---- purchase reward window ----

RewardBindings::RewardBindings() {
  Bind("PiggyBankReward", Root);
  Bind("PiggyBankReward/NumText", NumText);
  Bind("PiggyBankReward/DiamondImage", GemIconTr);
  Bind("PiggyBankReward/RewardButton", CloseButton);
}

void TweenWarningOpen(const WarningBindings& view) {
  if (auto* root = view.mAniNode.Get()) CommonUtils::TweenOpen(root->transform());
}

// A null result means the window has already been told to close, so the caller must stop there.
// The pointer form of any_cast gives null on a type mismatch instead of throwing, and the argument
// has to be exactly a shared_ptr<Config::ShopConfig>.
std::shared_ptr<Config::ShopConfig> OpenedWithShopRow(UIWindow& window, const RewardBindings& view,
                                                     const UIWindow::Args& objs) {
  if (auto* root = view.Root.Get()) CommonUtils::TweenOpen(root->transform());
  const auto* shop = objs.empty() ? nullptr : std::any_cast<std::shared_ptr<Config::ShopConfig>>(&objs.front());
  if (!shop || !*shop) {
    window.CloseWindowWithinUIMgr(true, false);
    return nullptr;
  }
  return *shop;
}

void ShowPayout(const RewardBindings& view, int shown) {
  SetText(view.NumText, std::to_string(shown));
  AudioManager::PlaySound("sfx_piggybank_smash");
}

// `view` must stay valid past the close call, since the flight's starting icon is read from it
// afterwards. The callback runs before the button redraw and the two list events, so its changes
// are already made when those go out.
void CloseReward(UIWindow& window, const RewardBindings& view, int gemNum, const std::function<void()>& callback,
                 const std::function<void()>& reloadButton, int listSlot) {
  window.CloseWindowWithinUIMgr(true, false);
  FlyDiamondsToCounter(view.GemIconTr.Get(), gemNum);
  if (callback) callback();
  if (reloadButton) reloadButton();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(listSlot));
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
}

// ---- level-end fill window ----

FillWindow::Bindings::Bindings(Arrangement arrangement) {
  const std::string root = arrangement == Arrangement::UnderRoot ? "Root" : "";
  // The slash is added only when there is a root: UnderRoot looks up "Root/NumText", the other
  // arrangement plain "NumText".
  const std::string under = root.empty() ? "" : root + "/";
  Bind(root, Root);
  Bind(under + "NumText", NumText);
  Bind(under + "DiamondImage", GemIconTr);
  Bind("", CloseButton);
  Bind(root, Animator);
}

// Fill() has to be read before Drop(), which changes it. If Drop caps as AddDrop does, a fill of
// 280 with a cap of 300 and a draw of 50 gives `fillBefore_` 280 and `diamondNum_` 20, shown as
// "+20".
void FillWindow::PrivateAwake() {
  view_.FindChildren(transform(), false);
  if (auto* root = view_.Root.Get(); root && arrangement_ == Arrangement::UnderRoot) AddRelay(*root);
  OnClick(view_.CloseButton, this, &FillWindow::OnTap);
  // -1 stands for no sound to stop.
  sfxId_ = -1;
  fillBefore_ = Fill();
  // The win's drop, saved at once: skipping or closing changes nothing of it.
  diamondNum_ = Drop();
  ReloadFromData();
}

void FillWindow::ReloadFromData() { SetText(view_.NumText, "+" + std::to_string(diamondNum_)); }

// The first argument must be stored as a std::function<void()>; a bare lambda put into the
// std::any would not match, and `next_` would stay empty.
void FillWindow::OnOpenWindow(const Args& objs) {
  CommonUtils::TweenOpen(transform());
  if (!objs.empty())
    if (const auto* next = std::any_cast<std::function<void()>>(&objs.front())) next_ = *next;
}

void FillWindow::Init(LevelCollection* lc) { levelId_ = lc ? lc->LevelId : 0; }

// `levelId_` is reported here, so Init has to run before this.
void FillWindow::Start() {
  using BiEventRM9 = RMBI::BiEventRM9;
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  args.data1 = std::to_string(levelId_);
  args.data2 = PiggyId();
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND, diamondNum_,
                            static_cast<uint64_t>(std::max(0, fillBefore_)), args);
}

void FillWindow::OnAnimationCollectionPlaySound() { sfxId_ = AudioManager::PlaySound("sfx_piggybank_getreward"); }

// Once the collecting part is over, OnTap sees a button that is not interactable and ignores
// further taps.
void FillWindow::OnAnimationCollectionFinish() {
  if (auto* b = view_.CloseButton.Get()) b->interactable = false;
}

void FillWindow::OnAnimationFinish() { CloseWindowWithinUIMgr(true, false); }

// A tap skips ahead rather than closing: it silences the collecting sound and jumps to
// `kShowUpState`, leaving the close to OnAnimationFinish. Clearing `interactable` first lets the
// skip happen once.
void FillWindow::OnTap() {
  auto* button = view_.CloseButton.Get();
  if (!button || !button->interactable) return;
  auto* animator = view_.Animator.Get();
  if (animator) animator->SetEnabled(false);
  button->interactable = false;
  if (sfxId_ != -1) AudioManager::StopSoundById(sfxId_);
  sfxId_ = -1;
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(kShowUpState, 0.0f);
  }
}

// The continuation is moved out and the field cleared before the call, so it runs at most once
// even if it leads back here. The explicit nullptr matters because a moved-from std::function may
// still hold something.
void FillWindow::ExecuteNextCheck() {
  if (auto next = std::move(next_)) {
    next_ = nullptr;
    next();
  }
}

// The level's end sequence goes on however the window went.
void FillWindow::OnDestroy() { ExecuteNextCheck(); }

// ---- lobby button ----

ButtonBindings::ButtonBindings() {
  Bind("PiggyBankButton", Button);
  Bind("PiggyBankButton/Slider", ProgresBar);
  Bind("PiggyBankButton/Slider/ScheduleText", ProgresText);
  Bind("PiggyBankReminder", Reminder);
  Bind("PiggyBankButton/FullText", FullTextTr);
}

// The text rounds down while the bar takes the fraction: 57.8 of 300 reads "57/300" with the bar
// set from 57.8.
void ShowButtonValue(const ButtonBindings& view, float shown, int rewardUp) {
  SetText(view.ProgresText, std::to_string(static_cast<int>(std::floor(shown))) + "/" + std::to_string(rewardUp));
  if (auto* bar = view.ProgresBar.Get()) bar->SetValueWithoutNotify(PiggyButtonValue(shown, rewardUp));
}

// Returns whether there is a new value to draw. With `stopOnArrival` the count ends on the call
// that reaches `end`; without it, `animating` stays set until the following call, which returns
// false. A count that starts at or above `end` draws nothing.
bool FillCount::Advance(float dt, bool stopOnArrival) {
  if (!animating) return false;
  elapsed += dt;
  if (now < end) {
    // Linear over one unit of summed `dt`, whatever the distance: from 100 to 150, an `elapsed` of
    // 0.5 gives 125, and 1.2 would give 160 but is held at 150.
    now = std::min(start + elapsed * (end - start), end);
    if (stopOnArrival && now >= end) animating = false;
    return true;
  }
  animating = false;
  return false;
}

}  // namespace Corvane::piggyparts
