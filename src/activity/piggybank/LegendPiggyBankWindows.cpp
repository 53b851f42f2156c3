/*
 * Shows the raid to the player: the lobby button, the raid's windows and the cells of the purchase
 * reward. The controllers bind their view when they awake, read their state from the legend and
 * piggy bank models and keep no raid state of their own; the ones with a timer poll the time left
 * about once a second and close or swap themselves out at zero. A raid start runs through
 * LegendPiggyBankRewardAniController, whose FinishSequence swaps the lobby button, opens the main
 * window and lets the world check queue go on. After a purchase the reward window closes the main
 * window, and its cells send their rewards flying when they are destroyed.
 */
#include "activity/piggybank/LegendPiggyBankWindows.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyWindowParts.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/main/MainUIController.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/widgets/SliderAnimations.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/checks/WorldCheckModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankButtonController, LegendPiggyBankButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankMainUIController, LegendPiggyBankMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankHelpController, LegendPiggyBankHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankLeadController, LegendPiggyBankLeadController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankWarningController, LegendPiggyBankWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankRewardAniController, LegendPiggyBankRewardAniController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankRewardAniEventController, LegendPiggyBankRewardAniEventController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankRewardController, LegendPiggyBankRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LegendPiggyBankRewardCellController, LegendPiggyBankRewardCellController);

namespace Corvane {

namespace {

using List = MainUIActivityButtonListController;
// The legend button has no slot of its own but stands in the piggy bank's, so the list events and
// scrolling here name that button type.
constexpr int kPiggySlot = static_cast<int>(List::ButtonType::PiggyBank);
constexpr int kDiamondReward = 101;
constexpr float kFlyToButtonSeconds = 0.5f;  // the raid piggy's flight into the lobby list

LegendPiggyBankActivityModel* Legend() { return LegendPiggyBankActivityModel::Instance(); }
PiggyBankActivityModel* Piggy() { return PiggyBankActivityModel::Instance(); }

using piggyparts::OnClick;
using piggyparts::SetText;

// A tap on `button` closes `window` while it lives.
template <class W>
void CloseOnClick(const engine::Ref<engine::Button>& button, W* window, bool worldCheckContinue) {
  // The click handler holds a Ref instead of the raw pointer, so a click that arrives after the
  // window is gone finds null and does nothing. `worldCheckContinue` is handed on to the close
  // call: the main window passes true, the help and lead windows pass false.
  if (auto* b = button.Get()) {
    engine::Ref<W> self(window);
    b->onClick.Add([self, worldCheckContinue] {
      if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, worldCheckContinue);
    });
  }
}

// Accepts null, so a binding that was not found in a theme's layout costs that one element and not
// the whole redraw.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Gives the object behind a reference, whether it refers to the object itself or to a component on
// it; an empty reference gives null, which SetShown accepts.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& c) {
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return c.Get();
  else
    return c.Get() ? c->gameObject() : nullptr;
}

// The diamonds' reward id: 101, or the first diamond row of a table without it.
int DiamondRewardId() {
  const auto& rewards = GameConfigManager::Instance()->GetAllRewardsConfig();
  if (rewards.count(kDiamondReward)) return kDiamondReward;
  for (const auto& [id, row] : rewards)
    if (row && row->Type() == 1) return id;
  // Reached when the table has no diamond row at all. A cell whose id has no row keeps the icon
  // and text of its layout, as LegendPiggyBankRewardCellController::Init returns early.
  return kDiamondReward;
}

// The old button is removed before the update goes out, so the list can fill the slot to match the
// present raid state. Called when the raid's time is up and when the purchase reward is closed.
void SwapPiggySlot() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(kPiggySlot));
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
}

// A negative time is shown as zero.
std::string Time(int64_t ms) { return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, ms), false); }

// Puts the theme's folder in front of the window name, so one controller class serves every theme.
// The result may be null and has to be checked before use, as
// LegendPiggyBankRewardController::Open does.
template <class W>
W* OpenAt(const std::string& name, UIWindowType type, const UIWindow::Args& args = {}) {
  // No theme: the window is asked for by its bare name.
  return UIManager::Instance()->OpenWindow<W>(Legend()->GetUIPath() + name, type, args);
}

}  // namespace

// The bound is included: 300000 ms, a full five minutes, is not yet ending soon, 299999 ms is.
// Zero counts as ending soon too.
bool LegendRaidEndingSoon(int64_t leftMs) { return leftMs <= LegendPiggyBankActivityModel::kEndingSoonMs; }

// ---- lobby button ----

LegendPiggyBankButtonController::Bindings::Bindings() {
  // The paths are relative to the layout's root and have to match the object names in each theme's
  // layout. One path may appear in several calls, each filling further references to the same
  // object.
  Bind("", RectTransform, Animation);
  Bind("PiggyBankButton", PiggyBankButtonTransform);
  Bind("PiggyBankButton/CharacterRoot/__NormalState", __NormalStateRectTransform);
  Bind("PiggyBankButton/CharacterRoot/__ExtraState", __ExtraStateRectTransform);
  Bind("PiggyBankButton/Slider", SliderTransform);
  Bind("PiggyBankButton/__TimerText", __TimerTextTransform, __TimerTextRectTransform);
  Bind("PiggyBankButton/__TimerTextEnd", __TimerTextEndTransform, __TimerTextEndRectTransform);
  Bind("PiggyBankButton", PiggyBankButtonButton);
  Bind("PiggyBankButton/CharacterRoot/__NormalState", __NormalStateTransform);
  Bind("PiggyBankButton/CharacterRoot/__ExtraState", __ExtraStateTransform);
  Bind("PiggyBankButton/Slider", SliderSlider);
  Bind("PiggyBankButton/Slider/ScheduleText", ScheduleText);
  Bind("PiggyBankButton/__TimerText", __TimerTextTextMesh);
  Bind("PiggyBankButton/__TimerTextEnd", __TimerTextEndTextMesh);
}

LegendPiggyBankButtonController* LegendPiggyBankButtonController::Create(engine::Transform* parent) {
  // IsRaidActived stays false for a raid that is armed but has not played its animation, so the
  // legend button cannot appear before the start.
  if (!parent || !Legend()->IsRaidActived(Piggy()->GetActivedPiggyId())) return nullptr;
  const std::string path = Legend()->GetResPath() + "LegendPiggyBankButton";
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("LegendPiggyBankButtonController: cannot build " + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<LegendPiggyBankButtonController>();
}

std::string LegendPiggyBankButtonController::Key() { return Legend()->ActivityId; }

// The button belongs at the top while a raid runs or once the piggy is full: with a RewardUp of
// 500 a fill of 500 counts and 499 does not. Without a configuration the fill cannot be judged and
// the answer is false.
bool LegendPiggyBankButtonController::IsTop() {
  if (Legend()->IsRaidActived(Piggy()->GetActivedPiggyId())) return true;
  const PiggyBankActivityConfig* config = Piggy()->GetConfig();
  return config && Piggy()->GetFill() >= config->RewardUp();
}

void LegendPiggyBankButtonController::Awake() {
  // Binding comes first, since the click handler and Refresh both work on the bound references.
  view_.FindChildren(transform(), true);
  if (auto* b = view_.PiggyBankButtonButton.Get()) b->onClick.Add([] { LegendPiggyBankMainUIController::Open(); });
  Refresh();
  EventDispatcher::Instance()->AddEventListener(LegendPiggyBankRaidStateUpdateEvent::kName, this,
                                                &LegendPiggyBankButtonController::OnRaidState);
  // Tells OnDestroy that there is a listener to remove; a button destroyed before Awake has none.
  listening_ = true;
}

void LegendPiggyBankButtonController::OnDestroy() {
  if (listening_)
    EventDispatcher::Instance()->RemoveEventListener(LegendPiggyBankRaidStateUpdateEvent::kName, this,
                                                     &LegendPiggyBankButtonController::OnRaidState);
}

void LegendPiggyBankButtonController::OnRaidState(BaseEvent&) { RedrawRaidState(); }

void LegendPiggyBankButtonController::Refresh() {
  // The amount on display catches up with the piggy's real amount and is never lowered here. This
  // has to happen before the redraw, which shows LastDiamondData. A raid state event redraws
  // without this step.
  if (auto data = Piggy()->GetOneData(); data && data->LastDiamondData() < data->DiamondData())
    data->LastDiamondData = data->DiamondData();
  RedrawRaidState();
}

// Switches between two faces: the raid face with its timer, and the normal face with the progress
// slider. During a raid the progress is hidden, so the method returns before computing it.
void LegendPiggyBankButtonController::RedrawRaidState() {
  const bool raid = Legend()->IsPlayedRaidAnimation(Piggy()->GetActivedPiggyId());
  SetShown(ObjectOf(view_.__ExtraStateTransform), raid);
  SetShown(ObjectOf(view_.__TimerTextTextMesh), raid);
  SetShown(ObjectOf(view_.__NormalStateTransform), !raid);
  SetShown(ObjectOf(view_.SliderSlider), !raid);
  if (raid) return;
  const PiggyBankActivityConfig* config = Piggy()->GetConfig();
  auto data = Piggy()->GetOneData();
  const int shown = data ? data->LastDiamondData() : 0;
  const int up = config ? config->RewardUp() : 0;
  SetText(view_.ScheduleText, std::to_string(shown) + "/" + std::to_string(up));
  // A capacity of 0 gives an empty bar instead of a division by zero. A small fill is lifted so
  // that it can be seen: 10 of 500 is 0.02 and is drawn as 0.07, while 0 stays 0 and 600 of 500 is
  // cut to 1.
  float value = up > 0 ? static_cast<float>(shown) / static_cast<float>(up) : 0.0f;
  if (value > 0 && value < 0.07f) value = 0.07f;
  if (auto* slider = view_.SliderSlider.Get()) slider->SetValueWithoutNotify(std::min(value, 1.0f));
}

void LegendPiggyBankButtonController::UpdateTime() {
  const int64_t left = Legend()->GetCurrentRaidLeftTime(Piggy()->GetActivedPiggyId());
  // The two texts are alternatives, of which exactly one is meant to show: 300000 ms left uses the
  // plain one, 299999 ms the ending one.
  const bool ending = LegendRaidEndingSoon(left);
  SetShown(ObjectOf(view_.__TimerTextTextMesh), !ending);
  SetShown(ObjectOf(view_.__TimerTextEndTextMesh), ending);
  SetText(ending ? view_.__TimerTextEndTextMesh : view_.__TimerTextTextMesh, Time(left));
  // The time left is 0 for whatever ended the raid, be it its life, the piggy, the event or a
  // purchase, so this one test covers them all.
  if (left < 1) SwapPiggySlot();
}

void LegendPiggyBankButtonController::Update() {
  tickTime_ -= engine::Time::DeltaTime();
  if (tickTime_ > 0) return;
  // The counter is set back to 1 and the overshoot dropped: with frames of 0.3 s it fires after
  // 1.2 s. The countdown does not drift from this, because each tick reads the time left afresh.
  tickTime_ = 1;
  UpdateTime();
}

// ---- main window ----

LegendPiggyBankMainUIExtraGiftGroupView::LegendPiggyBankMainUIExtraGiftGroupView() {
  // These paths are relative to one gift group, so the same view class serves all four groups of
  // the main window.
  Bind("__IconImage", __IconImageImage);
  Bind("__NumText", __NumTextTextMesh);
  Bind("LabelImage/__MoreText", __MoreTextTextMesh);
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform);
  Bind("__NumText", __NumTextTransform, __NumTextRectTransform);
  Bind("LabelImage/__MoreText", __MoreTextTransform, __MoreTextRectTransform);
}

LegendPiggyBankMainUIController::Bindings::Bindings() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("PiggyBankMainUI/CloseButton", CloseButtonTransform);
  Bind("PiggyBankMainUI/MiddleGroup/TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform);
  Bind("PiggyBankMainUI/MiddleGroup/ShowGroup/ArrowImage/__NumberText", __NumberTextTransform,
       __NumberTextRectTransform);
  Bind("PiggyBankMainUI/MiddleGroup/ShowGroup/ArrowImage/__MoreText", __MoreTextTransform, __MoreTextRectTransform);
  Bind("PiggyBankMainUI/MiddleGroup/PromptButton", PromptButtonTransform);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/FirstGiftGroup/__IconImage", __IconImageTransform,
       __IconImageRectTransform);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/FirstGiftGroup/__NumText", __NumTextTransform, __NumTextRectTransform);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton", BuyButtonTransform);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton/__BuyText", __BuyTextTransform, __BuyTextRectTransform);
  Bind("PiggyBankMainUI/BottomGroup/CanNotBuyButton", CanNotBuyButtonTransform);
  Bind("PiggyBankMainUI/CloseButton", CloseButtonButton);
  Bind("PiggyBankMainUI/MiddleGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("PiggyBankMainUI/MiddleGroup/ShowGroup/ArrowImage/__NumberText", __NumberTextTextMesh);
  Bind("PiggyBankMainUI/MiddleGroup/ShowGroup/ArrowImage/__MoreText", __MoreTextTextMesh);
  Bind("PiggyBankMainUI/MiddleGroup/PromptButton", PromptButtonButton);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/FirstGiftGroup/__IconImage", __IconImageImage);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/FirstGiftGroup/__NumText", __NumTextTextMesh);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/**ExtraGiftGroup1", xxExtraGiftGroup1Transform);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/**ExtraGiftGroup2", xxExtraGiftGroup2Transform);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/**ExtraGiftGroup3", xxExtraGiftGroup3Transform);
  Bind("PiggyBankMainUI/MiddleGroup/GiftGroup/**ExtraGiftGroup4", xxExtraGiftGroup4Transform);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton", BuyButtonButton);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton/__BuyText", __BuyTextText);
  Bind("PiggyBankMainUI/BottomGroup/CanNotBuyButton", CanNotBuyButtonButton);
}

bool LegendPiggyBankMainUIController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  // The window's own references are bound first, because the group transforms found here are the
  // roots for the four group views.
  bool bound = BindAll(root, resetPosition);
  // In the loop over these pairs FindChildren stands before `&& bound`, so that a failed group
  // does not keep the later ones from being bound.
  const std::pair<engine::Transform*, LegendPiggyBankMainUIExtraGiftGroupView*> groups[] = {
      {xxExtraGiftGroup1Transform.Get(), &xxExtraGiftGroup1View},
      {xxExtraGiftGroup2Transform.Get(), &xxExtraGiftGroup2View},
      {xxExtraGiftGroup3Transform.Get(), &xxExtraGiftGroup3View},
      {xxExtraGiftGroup4Transform.Get(), &xxExtraGiftGroup4View},
  };
  // A missing group is already logged above; its view stays unbound.
  for (auto [group, view] : groups)
    if (group) bound = view->FindChildren(group, false) && bound;
  return bound;
}

LegendPiggyBankMainUIController* LegendPiggyBankMainUIController::Open() {
  return OpenAt<LegendPiggyBankMainUIController>("LegendPiggyBankMainUI", UIWindowType::Fixed);
}

// Does nothing when the window is not open. The reward window calls this as it awakes, so the
// offer does not stay up behind the reward.
void LegendPiggyBankMainUIController::Close() {
  if (auto* window = UIManager::Instance()->GetUIWindow<LegendPiggyBankMainUIController>())
    window->CloseWindowWithinUIMgr(true, false);
}

void LegendPiggyBankMainUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The order of these pointers is the order in which OnOpenWindow hands out the gifts. They point
  // into view_ and live as long as this window.
  _giftGroup = {&view_.xxExtraGiftGroup1View, &view_.xxExtraGiftGroup2View, &view_.xxExtraGiftGroup3View,
                &view_.xxExtraGiftGroup4View};
  CloseOnClick(view_.CloseButtonButton, this, true);
  if (auto* b = view_.PromptButtonButton.Get()) b->onClick.Add([] { LegendPiggyBankHelpController::Open(); });
  if (auto* b = view_.BuyButtonButton.Get())
    b->onClick.Add([] {
      // The window stays open during the purchase; it is closed by the reward window, or by
      // UpdateTime when the raid is over.
      Piggy()->Purchase();
    });
}

void LegendPiggyBankMainUIController::OnOpenWindow(const Args&) {
  const PiggyBankActivityConfig* config = Piggy()->GetConfig();
  // Shows the piggy's full capacity and not its present fill, as that is what a purchase pays
  // during a raid.
  SetText(view_.__NumTextTextMesh, config ? std::to_string(config->RewardUp()) : std::string());
  SetText(view_.__BuyTextText, Piggy()->GetCurrentPrice());
  const int piggyId = Piggy()->GetActivedPiggyId();
  const std::map<int, int> rewards = Legend()->GetRaidRewards(piggyId);
  // Gifts are placed in ascending order of reward id, since they come from a std::map. Two gifts
  // fill the first two groups and hide the other two; a fifth gift would find no group.
  auto it = rewards.begin();
  for (LegendPiggyBankMainUIExtraGiftGroupView* group : _giftGroup) {
    const bool shown = it != rewards.end();
    SetShown(group->gameObject.Get(), shown);
    if (!shown) continue;
    // A reward without a table row has no icon or number format to take, so just its bare count is
    // written.
    if (auto row = GameConfigManager::Instance()->GetRewardConfig(it->first)) {
      CommonUtils::SetRewardIconAndCount(group->__IconImageImage.Get(), it->first, it->second);
      SetText(group->__NumTextTextMesh, Config::RewardsConfig::ParseRewardNumText(row.get(), it->second));
    } else {
      SetText(group->__NumTextTextMesh, std::to_string(it->second));
    }
    ++it;
  }
  const LegendPiggyBankConfig* legend = LegendPiggyBankActivityModel::Configs().GetActivityConfig();
  const LegendPiggyBankRaidConfig* raid =
      legend ? LegendPiggyBankActivityModel::Configs().GetRaidConfig(legend->RewardType(), piggyId) : nullptr;
  // The percentage is taken as configured, not computed from the gifts: a ShowMore of 30 reads
  // "+30%".
  if (raid) SetText(view_.__NumberTextTextMesh, "+" + std::to_string(raid->ShowMore()) + "%");
}

void LegendPiggyBankMainUIController::UpdateTime() {
  const int64_t left = Legend()->GetCurrentRaidLeftTime(Piggy()->GetActivedPiggyId());
  SetText(view_.__TimerTextTextMesh, Time(left));
  // The time left also falls to 0 when the raid is bought or its event closes, so the window does
  // not keep offering a raid that has ended.
  if (left < 1) CloseWindowWithinUIMgr(true, false);
}

void LegendPiggyBankMainUIController::Update() {
  tickTime_ -= engine::Time::DeltaTime();
  if (tickTime_ > 0) return;
  tickTime_ = 1;
  UpdateTime();
}

// ---- help ----

LegendPiggyBankHelpController::Bindings::Bindings() {
  Bind("", Button, RectTransform, Image, Canvas);
  Bind("PiggyBankHelp/TitleGroup/TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform,
       __TimerTextTextMesh);
}

LegendPiggyBankHelpController* LegendPiggyBankHelpController::Open() {
  return OpenAt<LegendPiggyBankHelpController>("LegendPiggyBankHelp", UIWindowType::PopupTip);
}

void LegendPiggyBankHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  CloseOnClick(view_.Button, this, false);
}

void LegendPiggyBankHelpController::Update() {
  tickTime_ -= engine::Time::DeltaTime();
  if (tickTime_ > 0) return;
  tickTime_ = 1;
  // This countdown comes from the piggy bank and not from the raid, unlike the main window's, so
  // the help may stay open after the raid has ended.
  const int64_t left = static_cast<int64_t>(Piggy()->GetActivityRewardLeftTime());
  SetText(view_.__TimerTextTextMesh, Time(left));
  if (left < 1) CloseWindowWithinUIMgr(true, false);
}

// ---- dialog and last call ----

LegendPiggyBankLeadController::Bindings::Bindings() {
  Bind("", Button, Animator);
}

LegendPiggyBankLeadController* LegendPiggyBankLeadController::Open() {
  return OpenAt<LegendPiggyBankLeadController>("LegendPiggyBankLead", UIWindowType::PopupTip);
}

// A tap on the window's own button closes it, and the close does not ask the world checks to go
// on.
void LegendPiggyBankLeadController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  ChefAvatar::Init(transform());
  CloseOnClick(view_.Button, this, false);
}

LegendPiggyBankWarningController::Bindings::Bindings() {
  Bind("PiggyBankWarning/ButtonObject/CancelButton", CancelButtonButton);
  Bind("PiggyBankWarning/ButtonObject/BuyButton", BuyButtonButton);
  Bind("PiggyBankWarning/ButtonObject/BuyButton/Text", BuyText);
}

LegendPiggyBankWarningController* LegendPiggyBankWarningController::Open() {
  return OpenAt<LegendPiggyBankWarningController>("LegendPiggyBankWarning", UIWindowType::PopupTip);
}

void LegendPiggyBankWarningController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.BuyButtonButton, this, &LegendPiggyBankWarningController::OnBuy);
  OnClick(view_.CancelButtonButton, this, &LegendPiggyBankWarningController::OnCancel);
}

void LegendPiggyBankWarningController::OnOpenWindow(const Args&) {
  // The price is written at each opening and not once in PrivateAwake, so a window that is opened
  // again shows the current one.
  SetText(view_.BuyText, Piggy()->GetCurrentPrice());
}

void LegendPiggyBankWarningController::OnBuy() {
  // The window closes before the purchase begins and passes false for the world checks, so they
  // are not resumed on top of the purchase.
  CloseWindowWithinUIMgr(true, false);
  Piggy()->Purchase();
}

void LegendPiggyBankWarningController::OnCancel() {
  // Declining passes true, unlike buying: nothing else is about to happen, so the world checks may
  // go on.
  CloseWindowWithinUIMgr(true, true);
}

// ---- raid-start animation ----

LegendPiggyBankRewardAniController::Bindings::Bindings() {
  Bind("", RectTransform, Button, Image, Animator, Canvas);
  Bind("__ExtraState", __ExtraStateRectTransform);
  Bind("__ProgressBar", __ProgressBarTransform, __ProgressBarRectTransform);
  Bind("__ExtraState", __ExtraStateTransform);
  Bind("__ProgressBar", __ProgressBarSlider);
}

LegendPiggyBankRewardAniController* LegendPiggyBankRewardAniController::Open() {
  return OpenAt<LegendPiggyBankRewardAniController>("LegendPiggyBankRewardAni", UIWindowType::Normal);
}

void LegendPiggyBankRewardAniController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  // The bar's animation component is added when the layout does not bring one. Without a bar
  // progress_ stays empty and OnOpenWindow skips the filling.
  if (engine::Transform* bar = view_.__ProgressBarTransform.Get())
    progress_ = bar->gameObject()->GetOrAddComponent<SliderProgressAnimation>();
  // The relay sits on the window's own object and receives the animation events there; it needs
  // `parent` set to pass them on.
  gameObject()->AddComponent<LegendPiggyBankRewardAniEventController>()->parent = this;
}

void LegendPiggyBankRewardAniController::OnOpenWindow(const Args&) {
  const PiggyBankActivityConfig* config = Piggy()->GetConfig();
  const int up = config ? config->RewardUp() : 0;
  // A piggy with 400 of 500 starts the bar at 0.8. An overfull piggy, or a capacity of 0, starts
  // it at 1, which also avoids dividing by zero.
  const float from = up > 0 ? std::min(1.0f, static_cast<float>(Piggy()->GetFill()) / static_cast<float>(up)) : 1.0f;
  if (auto* bar = view_.__ProgressBarSlider.Get()) bar->SetValueWithoutNotify(from);
  // From the piggy's fill to full in 3.5 s, at the slider animation's constant speed.
  if (SliderProgressAnimation* progress = progress_.Get()) progress->Play(from, 1.0f, 3.5f);
}

void LegendPiggyBankRewardAniController::OnAnimationCollectionPlaySound() {
  AudioManager::PlaySound("sfx_piggybank_getreward");
}

void LegendPiggyBankRewardAniController::OnAnimationCollectionFinish() {
  // A second finish event must not start a second sequence, which would swap the button, open the
  // main window and resume the world checks twice.
  if (finishing_) return;
  finishing_ = true;
  StartRoutine(FinishSequence());
}

engine::Routine LegendPiggyBankRewardAniController::FinishSequence() {
  // The button list is looked up anew at each use, because the lobby window may disappear during
  // one of the waits and a kept pointer would dangle.
  auto list = [] {
    MainUIController* hud = MainUIController::GetUIWindow();
    return hud ? hud->MainUIActivityButtonListController.Get() : nullptr;
  };
  // Brings the piggy slot into view before the flight, since the position of its button is where
  // the flight ends.
  if (auto* l = list()) l->ScrollToButton(List::ButtonType::PiggyBank, {});
  co_await engine::WaitForSeconds{0.02};
  // Without a lobby or a piggy button there is nowhere to fly to; the flight is left out, but the
  // swap, the main window and the closing still follow.
  if (auto* l = list(); l && l->GetButton(List::ButtonType::PiggyBank)) {
    // The legend piggy flies into the piggy button's place, shrinking to half its size.
    if (engine::Transform* moved = view_.__ExtraStateTransform.Get()) {
      const engine::Vector3 fromPosition = moved->Position();
      const engine::Vector3 fromScale = moved->LocalScale();
      const engine::Vector3 toScale{0.5f, 0.5f, 1.0f};
      float elapsed = 0;
      while (true) {
        // The target is read again in each frame, so the flight follows a list that is still
        // scrolling and breaks off when the button or the moved piggy is gone.
        IMainUIScrollListButton* button = list() ? list()->GetButton(List::ButtonType::PiggyBank) : nullptr;
        engine::Transform* target = button ? button->ButtonTransform() : nullptr;
        if (!target || !view_.__ExtraStateTransform.Get()) break;
        // The blend runs from 0 to 1 over half a second and is capped there: after 0.25 s it is
        // 0.5, so a piggy that began at scale 1 is drawn at 0.75.
        const float t = std::min(1.0f, elapsed / kFlyToButtonSeconds);
        const engine::Vector3 to = target->Position();
        moved->SetPosition(fromPosition + (to - fromPosition) * t);
        moved->SetLocalScale(fromScale + (toScale - fromScale) * t);
        // Left only after the position and scale for 1 were applied, so a completed flight ends
        // exactly on the button.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
      }
      // Fills the flight up to 0.51 s in all: one that broke off after 0.2 s waits another 0.31 s.
      // The branch without a piggy to move waits the full 0.51 s, so the swap comes at about the
      // same moment.
      if (elapsed < 0.51f) co_await engine::WaitForSeconds{0.51 - elapsed};
    } else {
      co_await engine::WaitForSeconds{0.51};
    }
  }
  // The same two events as in SwapPiggySlot, but with the end of a frame between them, so the
  // removal takes effect before the list is told to update.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(kPiggySlot));
  co_await engine::EndOfFrame{};
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  // The main window is opened while this one still stands.
  LegendPiggyBankMainUIController::Open();
  co_await engine::EndOfFrame{};
  // The slot was refilled since the first scroll, so the list is moved to its new button, one
  // frame end after the update.
  if (auto* l = list()) l->ScrollToButton(List::ButtonType::PiggyBank, {});
  // Fetched before the window closes, so that nothing of this controller is used afterwards. The
  // close passes false and the queue is resumed by the explicit call, which comes last and happens
  // once.
  WorldCheckModel* queue = WorldCheckModel::Instance();
  CloseWindowWithinUIMgr(true, false);
  queue->RecoveryContinue();
}

void LegendPiggyBankRewardAniEventController::OnAnimationCollectionPlaySound() {
  // The Ref is empty once the window is gone, so a late animation event is dropped.
  if (auto* p = parent.Get()) p->OnAnimationCollectionPlaySound();
}
void LegendPiggyBankRewardAniEventController::OnAnimationCollectionFinish() {
  if (auto* p = parent.Get()) p->OnAnimationCollectionFinish();
}

// ---- purchase reward ----

LegendPiggyBankRewardController::Bindings::Bindings() {
  Bind("", RectTransform, Image, Canvas);
  Bind("PiggyBankReward/RewardButton", RewardButtonTransform);
  Bind("PiggyBankReward/__RewardContent", __RewardContentRectTransform);
  Bind("PiggyBankReward/RewardButton", RewardButtonButton);
  Bind("PiggyBankReward/__RewardContent", __RewardContentTransform);
}

LegendPiggyBankRewardController* LegendPiggyBankRewardController::Open(const Config::ShopConfig& shopConfig,
                                                                       int piggyId) {
  auto* window = OpenAt<LegendPiggyBankRewardController>("LegendPiggyBankReward", UIWindowType::PopupTip);
  // Init runs on the opened window because it puts its cells under the content object that
  // PrivateAwake has bound.
  if (window) window->Init(shopConfig, piggyId);
  return window;
}

void LegendPiggyBankRewardController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  OnClick(view_.RewardButtonButton, this, &LegendPiggyBankRewardController::OnClose);
  // The main window still offers the piggy that has just been bought, so it is closed as the
  // reward appears.
  LegendPiggyBankMainUIController::Close();
}

void LegendPiggyBankRewardController::OnOpenWindow(const Args&) { AudioManager::PlaySound("sfx_piggybank_smash"); }

// Has to run before LegendPiggyBankActivityModel::OnPurchased marks the raid bought, as
// GetRaidRewards returns nothing from then on and the gifts would be left out of the window.
void LegendPiggyBankRewardController::Init(const Config::ShopConfig& shopConfig, int piggyId) {
  shopId_ = shopConfig.Id();
  shown_.clear();
  const std::string configId = Piggy()->GetConfigIdByShopConfigId(shopConfig.Id());
  // A shop record that belongs to no piggy gives no configuration, and the diamond cell then shows
  // 0.
  const PiggyBankActivityConfig* config = configId.empty() ? nullptr : Piggy()->GetConfig(configId);
  // The diamonds come first, at the piggy's full capacity, then the gifts by ascending id: a
  // capacity of 500 and a gift of three pieces of reward 201 give the cells (101, 500) and (201,
  // 3).
  shown_.emplace_back(DiamondRewardId(), config ? config->RewardUp() : 0);
  for (const auto& [id, amount] : Legend()->GetRaidRewards(piggyId)) shown_.emplace_back(id, amount);
  for (const auto& [id, amount] : shown_)
    if (auto* cell = LegendPiggyBankRewardCellController::Create(view_.__RewardContentTransform.Get())) cell->Init(id, amount);
}

void LegendPiggyBankRewardController::OnClose() {
  CloseWindowWithinUIMgr(true, false);
  // The slot is swapped only when the player closes the reward, so the lobby's button changes
  // after the window and not behind it.
  SwapPiggySlot();
}

// ---- reward cell ----

LegendPiggyBankRewardCellController::Bindings::Bindings() {
  Bind("", RectTransform);
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform);
  Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform);
  Bind("__IconImage", __IconImageImage);
  Bind("__QuantityText", __QuantityTextTextMesh);
}

LegendPiggyBankRewardCellController* LegendPiggyBankRewardCellController::Create(engine::Transform* parent) {
  // A window whose content object was not bound passes null here and gets no cells.
  if (!parent) return nullptr;
  const std::string path = Legend()->GetResPath() + "LegendPiggyBankRewardCell";
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("LegendPiggyBankRewardCellController: cannot build " + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<LegendPiggyBankRewardCellController>();
}

void LegendPiggyBankRewardCellController::Awake() {
  view_.FindChildren(transform(), true);
  bound_ = true;
}

void LegendPiggyBankRewardCellController::Init(int rewardId, int num) {
  // Init may be reached before Awake has run; the references it fills must be bound by then, so it
  // binds them itself.
  if (!bound_) {
    view_.FindChildren(transform(), true);
    bound_ = true;
  }
  // Kept even when the reward has no table row, because OnDestroy needs the id and the amount for
  // the flight.
  rewardId_ = rewardId;
  rewardNum_ = num;
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  if (!row) return;
  CommonUtils::SetRewardIconAndCount(view_.__IconImageImage.Get(), rewardId, num);
  SetText(view_.__QuantityTextTextMesh, Config::RewardsConfig::ParseRewardNumText(row.get(), num));
}

void LegendPiggyBankRewardCellController::OnDestroy() {
  // The reward flies from the icon; once it lands the currency bar shows the
  // diamonds the purchase paid.
  auto row = GameConfigManager::Instance()->GetRewardConfig(rewardId_);
  const bool diamonds = row && row->Type() == 1;
  // Without a bound icon the flight starts from the cell's own position.
  engine::Transform* from = view_.__IconImageImage ? view_.__IconImageImage->transform() : transform();
  const engine::Vector3 at = from->Position();
  // The landing callback captures just the flag, as the cell no longer exists when it runs. The
  // dispatcher may be gone by then too, hence the HasInstance test, and the diamond count is read
  // at the landing so that the bar gets the balance of that moment.
  ui::EffectManager::Instance()->FlyReward(rewardId_, rewardNum_, {at.x, at.y}, 0.5f, [diamonds] {
    if (diamonds && EventDispatcher::HasInstance())
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  });
}

}  // namespace Corvane
