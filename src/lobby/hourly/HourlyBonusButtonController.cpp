/*
 * Keeps the lobby entry in step with HourlyBonusModel and turns a tap into a collect or a window.
 * Update gathers frame time in Tick and calls Refresh about once a second, while the refresh event
 * goes through ReloadUi to update the count at once. IsOnCollect marks that the ready display is
 * already up, and the red point set by Refresh decides what a tap does. The guide feeds its tap
 * into the same click handler, so guided and plain collects end in OnCollect.
 */
#include "lobby/hourly/HourlyBonusButtonController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "lobby/hourly/HourlyBonusTexts.h"
#include "protocol/Protocol.h"
#include "sdk/Utils.h"
#include "ui/Notice4Controller.h"
#include "ui/UIManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(HourlyBonusButtonController);

namespace {

// Bound children may be missing, so a null label is skipped.
void ShowText(LocalizeText* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

int HourlyBonusButtonController::DiamondFoodSingleMaxCount() const {
  return HourlyBonusModel::Instance()->SmallMagicFoodMaxCount();
}

HourlyBonusButtonController::Bindings::Bindings() {
  Bind("CakeBg/CandynumberText", HasNumLabel);
  Bind("CakeBg/CandyTime", TimeLabel);
  Bind("CakeBg", CandyButton);
  Bind("CakeBg/CandyButton/CakeReminder", RedPoint);
  Bind("CakeBg/Automatic", Automatic);
}

bool HourlyBonusButtonController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void HourlyBonusButtonController::Start() {
  // The entry stays where the lobby put it; a missing child is logged by the binding.
  view_.FindChildren(transform(), false);
  // The rest of the class works on these public fields, not on view_, so they must be filled
  // before anything below runs.
  HasNumLabel = view_.HasNumLabel;
  TimeLabel = view_.TimeLabel;
  CandyButton = view_.CandyButton;
  RedPoint = view_.RedPoint;
  Automatic = view_.Automatic;
  if (Automatic) Automatic->SetActive(false);
  if (CandyButton) CandyButton->onClick.Add([this] { OnClickCandyButton(); });
  EventDispatcher::Instance()->AddEventListener(HourlyBonusTexts::kRefreshBoostStore, this,
                                                &HourlyBonusButtonController::OnRefreshBoost);
  // Lets OnDestroy remove the listener only if Start got as far as adding it.
  listening_ = true;
  ReloadUi();
  StartGuider();
}

void HourlyBonusButtonController::OnDestroy() {
  // HasInstance is asked first because the dispatcher may already be gone at shutdown.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(HourlyBonusTexts::kRefreshBoostStore, this,
                                                     &HourlyBonusButtonController::OnRefreshBoost);
  listening_ = false;
}

void HourlyBonusButtonController::OnRefreshBoost(BaseEvent&) { ReloadUi(); }

void HourlyBonusButtonController::Update() { Tick(engine::Time::DeltaTime()); }

// upTime starts at 0, so the first frame refreshes and leaves about -1, and the next refresh comes
// a second later. Subtracting 1 instead of resetting carries the overshoot on and keeps the
// average at one second.
void HourlyBonusButtonController::Tick(float deltaTime) {
  upTime += deltaTime;
  if (!(upTime > 0)) return;
  upTime -= 1;
  Refresh();
}

// The count is set separately because Refresh returns early while the ready display is up.
void HourlyBonusButtonController::ReloadUi() {
  SetRewardNumUi();
  Refresh();
}

void HourlyBonusButtonController::Refresh() {
  auto* model = HourlyBonusModel::Instance();
  const int held = model->BoostsHeld();
  const int cap = DiamondFoodSingleMaxCount();
  const int64_t remaining = model->GetRefreshTime();
  // The cap wins over the clock: with the boosts full, the label says so even if the wait is over.
  if (held >= cap || remaining > 0) {
    // Not offered now. The ready display is entered afresh next time, also
    // when the bonus was collected elsewhere (the window) meanwhile.
    IsOnCollect = false;
    if (RedPoint) RedPoint->SetActive(false);
    ShowText(TimeLabel.Get(), held >= cap ? HourlyBonusTexts::Localized(HourlyBonusTexts::kFull)
                                          : HourlyBonusTexts::Countdown(remaining));
    return;
  }
  // The ready display is built once on entering the state; later ticks have nothing to change.
  if (IsOnCollect) return;
  IsOnCollect = true;
  if (RedPoint) RedPoint->SetActive(true);
  SetRewardNumUi();
  ShowText(TimeLabel.Get(), HourlyBonusTexts::Localized(HourlyBonusTexts::kCollect));
}

// When due and below the cap the label shows the batch, such as "3"; otherwise held against cap,
// such as "2/5".
void HourlyBonusButtonController::SetRewardNumUi() {
  auto* model = HourlyBonusModel::Instance();
  const int held = model->BoostsHeld();
  const int cap = DiamondFoodSingleMaxCount();
  if (model->IsReady() && held < cap) {
    ShowText(HasNumLabel.Get(), std::to_string(model->GetRewardNum()));
  } else {
    ShowText(HasNumLabel.Get(), std::to_string(held) + "/" + std::to_string(cap));
  }
}

void HourlyBonusButtonController::OnClickCandyButton() {
  // The tap follows what the player sees: the red point decides, without asking the model again.
  if (RedPoint && RedPoint->ActiveSelf()) {
    auto* notice = UIManager::Instance()->OpenWindow<Notice4Controller>(Notice4Controller::kPath, UIWindowType::Normal);
    // Nothing has been collected yet, so a notice that fails to open loses no reward.
    if (!notice) return;
    std::shared_ptr<engine::Sprite> icon;
    auto boost = Config::FindFirst(GameConfigManager::Instance()->BoostConfigs, &Config::BoostConfig::Id,
                                   HourlyBonusModel::kBoostId);
    if (boost) icon = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite("StoreAtlas/StoreAtlas", boost->Image());
    // The notice can outlive this entry, so its callback holds a Ref and tests it before use.
    engine::Ref<HourlyBonusButtonController> self(this);
    notice->SetData(icon, HourlyBonusModel::Instance()->GetRewardNum(),
                    HourlyBonusTexts::Localized(HourlyBonusTexts::kNoticeTitle),
                    [self] {
                      if (self) {
                        self->OnCollect();
                      } else {
                        // The lobby went while the notice was open: collect all the same.
                        HourlyBonusModel::Instance()->GetReward(false);
                        // The queue must be resumed on this path too, in the same order as in
                        // OnCollect.
                        HourlyBonusServices::Queue().RecoveryContinue();
                        HourlyBonusServices::Queue().ContinueCheck();
                      }
                    },
                    HourlyBonusModel::kBoostId);
    AudioManager::PlaySound("sfx_purchase_success");
    return;
  }
  UIManager::Instance()->OpenWindow(HourlyBonusTexts::kWindowPath, UIWindowType::Normal);
}

// Clearing IsOnCollect first lets the next Refresh judge the state anew. The count changes at once
// here, while this method leaves the red point and the time label to Refresh.
void HourlyBonusButtonController::OnCollect() {
  IsOnCollect = false;
  HourlyBonusModel::Instance()->GetReward(false);
  SetRewardNumUi();
  // Reported only for the first collect after the guide began, since the flag is cleared right
  // after.
  if (isOnGuide) RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_FTE_TAP_CLAIM_CANDY);
  isOnGuide = false;
  HourlyBonusServices::Queue().RecoveryContinue();
  HourlyBonusServices::Queue().ContinueCheck();
}

// Runs the guide only if the model offers the icon and this step has not been finished before.
void HourlyBonusButtonController::StartGuider() {
  if (!HourlyBonusModel::Instance()->ShouldShowHourlyBonusIcon()) return;
  if (LevelUiServices::Guides().IsWorldGuideFinished(kGuideStep)) return;
  StartRoutine(GuideRoutine());
}

engine::Routine HourlyBonusButtonController::GuideRoutine() {
  auto& guides = LevelUiServices::Guides();
  // Starts only when the current step is 0. The step is then claimed before the wait, so a guide
  // making the same check during this frame finds it taken.
  if (guides.WorldGuideCurrentStep() != 0) co_return;
  guides.SetWorldGuideCurrentStep(kGuideStep);
  co_await engine::EndOfFrame{};
  isOnGuide = true;
  WorldGuideData data;
  data.step = kGuideStep;
  data.target = CandyButton ? CandyButton->gameObject() : nullptr;
  // The guide may call back after the entry is gone, hence the Ref.
  data.callbackInside = [self = engine::Ref<HourlyBonusButtonController>(this)] {
    if (self) self->OnClickCandyButton();
  };
  data.tutorialId = kGuideTutorial;
  data.hasCircle = true;
  LevelUiServices::Guides().TryShowWorldGuide(data, false);
}

}  // namespace Corvane
