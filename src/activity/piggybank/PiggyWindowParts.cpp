#include "activity/piggybank/PiggyWindowParts.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "activity/piggybank/PiggyBankWindows.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane::piggyparts {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (auto* g = go.Get()) g->SetActive(shown);
}

// ---- purchase reward window ----

RewardBindings::RewardBindings() {
  Bind("PiggyBankReward", Root);
  Bind("PiggyBankReward/NumText", NumText);
  Bind("PiggyBankReward/DiamondImage", GemIconTr);
  Bind("PiggyBankReward/RewardButton", CloseButton);
}

bool RewardBindings::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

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
  const std::string under = root.empty() ? "" : root + "/";
  Bind(root, Root);
  Bind(under + "NumText", NumText);
  Bind(under + "DiamondImage", GemIconTr);
  Bind("", CloseButton);
  Bind(root, Animator);
}

bool FillWindow::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void FillWindow::PrivateAwake() {
  view_.FindChildren(transform(), false);
  if (auto* root = view_.Root.Get(); root && arrangement_ == Arrangement::UnderRoot) AddRelay(*root);
  OnClick(view_.CloseButton, this, &FillWindow::OnTap);
  sfxId_ = -1;
  fillBefore_ = Fill();
  // The win's drop, saved at once: skipping or closing changes nothing of it.
  diamondNum_ = Drop();
  ReloadFromData();
}

void FillWindow::ReloadFromData() { SetText(view_.NumText, "+" + std::to_string(diamondNum_)); }

void FillWindow::OnOpenWindow(const Args& objs) {
  CommonUtils::TweenOpen(transform());
  if (!objs.empty())
    if (const auto* next = std::any_cast<std::function<void()>>(&objs.front())) next_ = *next;
}

void FillWindow::Init(LevelCollection* lc) { levelId_ = lc ? lc->LevelId : 0; }

void FillWindow::Start() {
  using BiEventRM9 = RMBI::BiEventRM9;
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  args.data1 = std::to_string(levelId_);
  args.data2 = PiggyId();
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND, diamondNum_,
                            static_cast<uint64_t>(std::max(0, fillBefore_)), args);
}

void FillWindow::OnAnimationCollectionPlaySound() { sfxId_ = AudioManager::PlaySound("sfx_piggybank_getreward"); }

void FillWindow::OnAnimationCollectionFinish() {
  if (auto* b = view_.CloseButton.Get()) b->interactable = false;
}

void FillWindow::OnAnimationFinish() { CloseWindowWithinUIMgr(true, false); }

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

bool ButtonBindings::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

void ShowButtonValue(const ButtonBindings& view, float shown, int rewardUp) {
  SetText(view.ProgresText, std::to_string(static_cast<int>(std::floor(shown))) + "/" + std::to_string(rewardUp));
  if (auto* bar = view.ProgresBar.Get()) bar->SetValueWithoutNotify(PiggyButtonValue(shown, rewardUp));
}

bool FillCount::Advance(float dt, bool stopOnArrival) {
  if (!animating) return false;
  elapsed += dt;
  if (now < end) {
    now = std::min(start + elapsed * (end - start), end);
    if (stopOnArrival && now >= end) animating = false;
    return true;
  }
  animating = false;
  return false;
}

}  // namespace Corvane::piggyparts
