/*
 * Shows the first piggy bank: the main window, its dialogue, help and last-chance windows, the
 * fill window after a level and the lobby button. The classes keep little state and read the
 * piggy, its fill and its price from the model's singleton, while the piggyparts helpers do much
 * of the drawing. A tap on the button opens the main window unless the legend raid takes it;
 * ReloadFromData draws the window and notes whether the dialogue is due, and OnOpenWindow then
 * opens it. Buying goes back through the model's Purchase. Most steps also send an analytics
 * event, and the free functions turn fills into slider values and texts.
 */
#include "activity/piggybank/PiggyBankWindows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/main/MainUIController.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/map/RestaurantUtils.h"

// The second argument is the name a class is registered under, here without the namespace. A
// component class added to this code needs a line of its own.
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankMainUIController, PiggyBankMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankLeadController, PiggyBankLeadController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankHelpController, PiggyBankHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankWarningController, PiggyBankWarningController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankRewardAniController, PiggyBankRewardAniController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankRewardAniActivityController, PiggyBankRewardAniActivityController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankAnimationEvent, PiggyBankAnimationEvent);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankRewardController, PiggyBankRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PiggyBankButtonController, PiggyBankButtonController);

namespace Corvane {

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using List = MainUIActivityButtonListController;

PiggyBankActivityModel* Model() { return PiggyBankActivityModel::Instance(); }

using piggyparts::OnClick;
using piggyparts::OpenNotice;
using piggyparts::SetShown;
using piggyparts::SetText;

// The event type is fixed, so both event types that the model receives are reported as the plain
// piggy bank and are told apart by the event id alone. Callers mostly put the piggy's id in data1
// and its fill in data2.
void SendOps(BiEventRM9::OpsEventAction action, const std::string& data1 = {}, const std::string& data2 = {},
             bool isAuto = false) {
  BiEventRM9::OpsEvent ops;
  ops.set_event_id(Model()->ActivityId);
  ops.set_event_type(BiEventRM9::OPS_EVENT_TYPE_PIGGY_BANK);
  ops.set_event_action(action);
  ops.set_data1(data1);
  ops.set_data2(data2);
  ops.set_is_auto(isAuto);
  RMBI::SendEvent(ops);
}

}  // namespace

// ---- helpers ----

std::string FillPiggyText(const std::string& text, const std::string& value) {
  // Replaces every "%s" and "{0}" with the same value: "Get {0}" with "50" gives "Get 50". The
  // value is appended to a separate string and not scanned again, so a placeholder inside it stays
  // as it is. At the end of the text compare() looks only at the characters left, so a lone "%" is
  // copied unchanged.
  std::string out;
  out.reserve(text.size() + value.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "%s") == 0) {
      out += value;
      i += 2;
    } else if (text.compare(i, 3, "{0}") == 0) {
      out += value;
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The slider is split at the buying threshold: up to rewardDown it fills the first 0.6, from there
// to needNum the rest. With rewardDown 600 and needNum 1000, a fill of 300 gives 0.3, 600 gives
// 0.6 and 800 gives 0.6 + 200/400 * 0.4 = 0.8. A positive fill under 7% of needNum is drawn as
// 0.07 so that it can be seen; 0 stays 0. Thresholds of 0 or less are never divided by.
float PiggyProgressValue(int hasProgress, int rewardDown, int needNum) {
  const float has = static_cast<float>(hasProgress);
  float value = 0;
  if (hasProgress > 0 && needNum > 0 && has / static_cast<float>(needNum) < 0.07f)
    value = 0.07f;
  else if (hasProgress > rewardDown)
    value = needNum > rewardDown ? 0.6f + (has - rewardDown) / static_cast<float>(needNum - rewardDown) * 0.39999998f
                                 : 1.0f;  // no stretch above the threshold: a fill past it is full
  else
    value = rewardDown > 0 ? has / static_cast<float>(rewardDown) * 0.6f : 0.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

void FlyDiamondsToCounter(engine::Transform* from, int diamonds) {
  auto* fx = ui::EffectManager::Instance();
  // The icon is asked for only while the lobby window exists; without it the fallback below runs.
  engine::Transform* icon = MainUIController::GetUIWindow() ? fx->LobbyDiamondIcon() : nullptr;
  if (!icon || !from) {
    // No counter to fly to: it shows the new total at once.
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
    return;
  }
  // The positions are copied now and the callback captures nothing, so neither transform is needed
  // once the flight has begun. The callback reads the diamond total when it runs, so a change made
  // during the flight is included.
  const engine::Vector3 a = from->Position();
  const engine::Vector3 b = icon->Position();
  fx->FlyDiamonds({a.x, a.y}, {b.x, b.y}, 1.2f, diamonds, [] {
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
  });
}

// Unlike PiggyProgressValue this is a plain share of rewardUp, without a bend at the buying
// threshold. Of 1000, a fill of 30 is raised from 0.03 to 0.07, 500 gives 0.5 and 1200 is cut to
// 1. Without a positive rewardUp any positive fill counts as full.
float PiggyButtonValue(float shown, int rewardUp) {
  if (rewardUp <= 0) return shown > 0 ? 1.0f : 0.0f;
  float value = shown / static_cast<float>(rewardUp);
  if (shown > 0 && value < 0.07f) value = 0.07f;
  return std::clamp(value, 0.0f, 1.0f);
}

// ---- main window ----

PiggyBankMainUIView::PiggyBankMainUIView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  // Each path is matched as text against the window's node tree, so a node renamed or moved there
  // needs the same change here.
  Bind("PiggyBankMainUI/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("PiggyBankMainUI/MiddleGroup/PiggyBankButton", PiggyBankButtonTransform, PiggyBankButtonButton);
  Bind("PiggyBankMainUI/MiddleGroup/PromptButton", PromptButtonTransform, PromptButtonButton);
  Bind("PiggyBankMainUI/MiddleGroup/Slider", SliderTransform, SliderSlider);
  Bind("PiggyBankMainUI/BottomGroup/BuyButton", BuyButtonTransform, BuyButtonButton);
  Bind("PiggyBankMainUI/BottomGroup/CanNotBuyButton", CanNotBuyButtonTransform, CanNotBuyButtonButton);
}

PiggyBankMainUIController* PiggyBankMainUIController::Open(bool isAuto, std::function<void()> next) {
  // The view and the model each hold the window's path; the build stops if the two texts ever
  // differ, so code that uses the model's path means the same window.
  static_assert(std::string_view(PiggyBankMainUIView::AssetPath4UIWindow) == PiggyBankActivityModel::kMainPath);
  auto* window = UIManager::Instance()->OpenWindow<PiggyBankMainUIController>(PiggyBankMainUIView::AssetPath4UIWindow,
                                                                              UIWindowType::PopupTip);
  if (window) window->SetData(isAuto, std::move(next));
  return window;
}

void PiggyBankMainUIController::OnOpenWindow(const Args&) {
  // leadDue_ is set by ReloadFromData and cleared before the dialogue opens, so one reload leads
  // to one dialogue at most.
  if (!leadDue_) return;
  leadDue_ = false;
  auto record = Model()->GetStorageActivityData();
  // Read before the flag is set below, otherwise the first meeting would already count as a later
  // one. Without a record the player gets the FirstOpen page and nothing is remembered.
  const bool metBefore = record && record->IsOpenFirstOldMan();
  PiggyBankLeadController::Open(metBefore ? PiggyBankLeadController::NewPiggyBank : PiggyBankLeadController::FirstOpen);
  if (record) record->IsOpenFirstOldMan = true;
}

void PiggyBankMainUIController::SetData(bool isAuto, std::function<void()> next) {
  // Open calls this after the window exists, so a window that failed to open is not reported as
  // shown.
  SendOps(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()), isAuto);
  next_ = std::move(next);
}

void PiggyBankMainUIController::ReloadFromData() {
  const PiggyBankActivityConfig* config = Model()->GetConfig();
  auto data = Model()->GetOneData();
  // Without a piggy or its saved data the view and leadDue_ keep what they had.
  if (!config || !data) return;
  const int fill = data->DiamondData();
  engine::Debug::Log("piggy bank main window: piggy " + config->Id() + " holds " + std::to_string(fill) + " of " +
                     std::to_string(config->RewardUp()));
  piggyparts::ShowMain(view_, *config, fill, Model()->GetRewardDiamondNumber() > 0, Model()->GetCurrentPrice());
  // The dialogue opens once this window is on screen, so that it shows above it.
  leadDue_ = !data->OldManOpenState() && Model()->GetOneDataEndTime() >= 1 && fill < config->RewardUp();
}

void PiggyBankMainUIController::Update() {
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  // MainSecond may report that the window has closed; the gift count must not go on working on its
  // view after that.
  if (piggyparts::MainSecond(*Model(), *this, view_, tickTime_, dt, false) == piggyparts::Second::Closed) return;
  // The count stops in the frame it arrives.
  gift_.Advance(view_, dt, true);
}

void PiggyBankMainUIController::OnBtnBuy() {
  // Sent before the connection is checked, so a tap that ends in the offline message is counted
  // too.
  SendOps(BiEventRM9::OPS_EVENT_ACTION_PLAY, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()));
  piggyparts::BuyOrTellOffline([] {
    // The piggy is looked up when the callback runs, and nothing is bought if there is none by
    // then.
    if (const PiggyBankActivityConfig* config = Model()->GetConfig()) Model()->Purchase(config->ShopItemId());
  });
}

void PiggyBankMainUIController::OnBtnCanNotBuy() {
  // The same action as in OnBtnBuy; the fill sent along shows whether the piggy could be bought.
  SendOps(BiEventRM9::OPS_EVENT_ACTION_PLAY, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()));
  if (const PiggyBankActivityConfig* config = Model()->GetConfig())
    piggyparts::TellMissing(*this, transform(), config->RewardDown() - Model()->GetFill());
}

// ---- dialogue ----

void PiggyBankLeadController::OnPage() {
  if (Page() == NewPiggyBank) SendOps(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, Model()->GetNowConfigId());
}

// ---- help ----

void PiggyBankHelpController::OnBound() { SendOps(BiEventRM9::OPS_EVENT_ACTION_POP_HELP); }

// ---- last chance ----

void PiggyBankWarningController::OnBound() {
  SendOps(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()));
}

// The events answer the question whether to quit, so buying is reported as QUIT_NO and cancelling
// as QUIT_YES.
void PiggyBankWarningController::OnBuying() {
  SendOps(BiEventRM9::OPS_EVENT_ACTION_QUIT_NO, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()));
}

void PiggyBankWarningController::OnCancelling() {
  SendOps(BiEventRM9::OPS_EVENT_ACTION_QUIT_YES, Model()->GetNowConfigId(), std::to_string(Model()->GetFill()));
}

// ---- level-end fill window ----

bool PiggyBankRewardAniController::ShouldOpen() {
  // The window has a point only while the piggy can still grow, so both the reward number and the
  // fill must be below RewardUp. At 1000 of 1000 this is false, and the level end can offer the
  // win to the 2022 edition.
  PiggyBankActivityModel* model = Model();
  if (!model->IsActivityOpened()) return false;
  const PiggyBankActivityConfig* config = model->GetConfig();
  return config && model->GetRewardDiamondNumber() < config->RewardUp() && model->GetFill() < config->RewardUp();
}

PiggyBankRewardAniController* PiggyBankRewardAniController::Open(std::function<void()> next, LevelCollection* level) {
  return piggyparts::OpenFillWindow<PiggyBankRewardAniController>(PiggyBankActivityModel::kRewardAniPath,
                                                                  std::move(next), level);
}

void PiggyBankRewardAniController::AddRelay(engine::GameObject& root) {
  // The animation events are registered for the relay class and not for this window, so the relay
  // needs `parent` to pass them on.
  root.AddComponent<PiggyBankAnimationEvent>()->parent = this;
}

int PiggyBankRewardAniController::Fill() { return Model()->GetFill(); }

int PiggyBankRewardAniController::Drop() { return Model()->AddRandomDiamondData(0); }

std::string PiggyBankRewardAniController::PiggyId() { return Model()->GetNowConfigId(); }

// ---- purchase reward ----

// ---- lobby button ----

void PiggyBankButtonController::OnShown() { SendOps(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, "lobby"); }

void PiggyBankButtonController::OnBtnPiggyBank() {
  // The raid gets the tap first; when it reports that it plays its animation, the main window
  // stays closed.
  if (LegendPiggyBankActivityModel::Instance()->TryPlayCollectFullAnimation(Model()->GetActivedPiggyId(), true)) return;
  PiggyBankMainUIController::Open(false);
}

}  // namespace Corvane
