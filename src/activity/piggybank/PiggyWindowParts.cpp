#include "activity/piggybank/PiggyWindowParts.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "activity/piggybank/PiggyBankWindows.h"
#include "app/EventDispatcher.h"
#include "engine/ui/Graphic.h"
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
