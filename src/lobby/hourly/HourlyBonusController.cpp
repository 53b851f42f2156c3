/*
 * Runs the hourly-bonus window, where the player watches the wait, pays diamonds to skip it, or
 * upgrades the bonus level. Two refresh paths share the view: Refresh redraws what depends on
 * level and diamonds after opening, a purchase or the refresh event, while RefreshTimer, driven by
 * Tick, redraws the wait and the get-it-now button. IsOnCollect keeps the due state from being
 * redrawn on each tick, so code that changes the state clears it first. Purchases go through
 * HourlyBonusModel, and a shortage of diamonds leads to the store.
 */
#include "lobby/hourly/HourlyBonusController.h"

#include <string>

#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/hourly/HourlyBonusButtonController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/hourly/HourlyBonusTexts.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(HourlyBonusController);

namespace {

// This and the helpers below skip unbound nodes, so one missing child does not stop the rest of
// the window from updating.
void SetText(const engine::Ref<LocalizeText>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetColor(const engine::Ref<LocalizeText>& label, const ::Color& colour) {
  if (label) label->SetColor(colour);
}
template <class C>
void Show(const engine::Ref<C>& node, bool shown) {
  if (node) node->gameObject()->SetActive(shown);
}
// Changes only whether the button reacts; showing or hiding it is a separate call to Show.
void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
  if (button) button->interactable = enabled;
}
// The text colour a label had in its layout, for a price the player can pay.
::Color LayoutColour(const engine::Ref<LocalizeText>& label) {
  if (label) {
    if (auto* text = label->UiText()) return ::Color(text->color.r, text->color.g, text->color.b, text->color.a);
  }
  // White stands in when the label or its text is missing.
  return ::Color(1, 1, 1, 1);
}

}  // namespace

int HourlyBonusController::DiamondFoodSingleMaxCount() const {
  return HourlyBonusModel::Instance()->SmallMagicFoodMaxCount();
}

void HourlyBonusController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  if (engine::Transform* root = transform()->Find("HourlyBonus")) _root = root;
  // These texts show what the code sets.
  for (auto* label : {&_view._txt_TimerText, &_view._txt_CandyNumberText, &_view._txt_CurrcentLevelAttributeText,
                      &_view._txt_NextLevelAttributeText, &_view._txt_CurrcentLevelAttributeText_1,
                      &_view._txt_NextLevelAttributeText_1, &_view._txt_CurrentLevelText, &_view._txt_NumberText,
                      &_view._txt_NumberText_1})
    if (*label) (*label)->SetTerm({});
  // The colours must be read before the first Tick, which may already paint the price in the
  // shortage colour.
  priceColour_ = LayoutColour(_view._txt_NumberText);
  upgradeColour_ = LayoutColour(_view._txt_NumberText_1);
  _placeholders = _view.tf_FillLevelPositionPoint;
  _levels = _view.tf_FillLevel;
  if (_view._btn_CloseButton) _view._btn_CloseButton->onClick.Add([this] { OnClickCloseButton(); });
  if (_view._btn_UpgradeButton) _view._btn_UpgradeButton->onClick.Add([this] { OnClickUpgrade(); });
  if (_view._btn_GetItNowButton) _view._btn_GetItNowButton->onClick.Add([this] { OnClickGetItNow(); });
  // These two only display a state, so they never react to a tap.
  Enable(_view._btn_LevelMaxButton, false);
  Enable(_view._btn_GetItNowButtonDisabled, false);
  // Tick(0) refreshes at once and leaves 1, so the next two frames refresh as well before the pace
  // settles at about one refresh per second.
  upTime = 2;
  Tick(0);
  EventDispatcher::Instance()->AddEventListener(HourlyBonusTexts::kRefreshBoostStore, this,
                                                &HourlyBonusController::OnRefreshBoost);
  listening_ = true;
}

void HourlyBonusController::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(HourlyBonusTexts::kRefreshBoostStore, this,
                                                     &HourlyBonusController::OnRefreshBoost);
  listening_ = false;
}

// The timer part is not touched here; it follows on the next due tick.
void HourlyBonusController::OnRefreshBoost(BaseEvent&) { Refresh(); }

void HourlyBonusController::OnOpenWindow(const Args&) {
  // The flag stays set after a close, so it is reset here or the close button would be dead on a
  // reopened window.
  closing_ = false;
  if (_root) CommonUtils::TweenOpen(_root.Get());
  Refresh();
}

void HourlyBonusController::OnClickCloseButton() {
  // A second tap during the closing animation is ignored, so the window is closed once.
  if (closing_) return;
  closing_ = true;
  // The animation may finish after the window is gone, so its callback tests a Ref.
  engine::Ref<HourlyBonusController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true);
  };
  // With no root node to animate, the window closes at once.
  if (_root) {
    CommonUtils::TweenClose(_root.Get(), close);
  } else {
    close();
  }
}

void HourlyBonusController::Update() { Tick(engine::Time::DeltaTime()); }

void HourlyBonusController::Tick(float deltaTime) {
  upTime += deltaTime;
  if (!(upTime > 0)) return;
  upTime -= 1;
  RefreshTimer();
}

// Chooses among three states, in this order: full, due and waiting. Full comes first, so a
// finished wait does not offer a collect at the cap. Full and waiting clear IsOnCollect, so the
// due display is built afresh the next time.
void HourlyBonusController::RefreshTimer() {
  auto* model = HourlyBonusModel::Instance();
  const int held = model->BoostsHeld();
  const int cap = DiamondFoodSingleMaxCount();
  const int64_t remaining = model->GetRefreshTime();
  if (held >= cap) {
    IsOnCollect = false;
    SetText(_view._txt_TimerText, HourlyBonusTexts::Localized(HourlyBonusTexts::kFull));
    Show(_view.tf_Icon, false);
    Show(_view._txt_NumberText, false);
    Enable(_view._btn_GetItNowButton, false);
    Show(_view._btn_GetItNowButton, false);
    Show(_view._btn_GetItNowButtonDisabled, true);
    return;
  }
  if (remaining <= 0) {
    // The due display does not change from tick to tick, so it is built only on entering the
    // state.
    if (IsOnCollect) return;
    IsOnCollect = true;
    Show(_view.tf_Icon, false);
    Show(_view._txt_NumberText, false);
    Enable(_view._btn_GetItNowButton, true);
    Show(_view._btn_GetItNowButton, true);
    Show(_view._btn_GetItNowButtonDisabled, false);
    RefreshCandyNumber();
    SetText(_view._txt_TimerText, HourlyBonusTexts::Localized(HourlyBonusTexts::kCollect));
    return;
  }
  IsOnCollect = false;
  SetText(_view._txt_TimerText, HourlyBonusTexts::Countdown(remaining));
  Show(_view.tf_Icon, true);
  Show(_view._txt_NumberText, true);
  Enable(_view._btn_GetItNowButton, true);
  Show(_view._btn_GetItNowButton, true);
  Show(_view._btn_GetItNowButtonDisabled, false);
  // The price comes from the time still left, so it is worked out again on each tick of the wait.
  const int price = model->GetItNowDiamondNumber(remaining);
  // Holding exactly the price counts as enough: 12 diamonds for a price of 12 keep the layout
  // colour.
  SetColor(_view._txt_NumberText, DiamondModel::Instance()->DiamondNumber() < price ? EColor::NOT_HAS_COINS
                                                                                     : priceColour_);
  SetText(_view._txt_NumberText, std::to_string(price));
}

void HourlyBonusController::Refresh() {
  auto* model = HourlyBonusModel::Instance();
  const int level = model->GetHourlyBonusLevel();
  const int max = model->GetMaxLevel();
  const bool top = level >= max;
  const Config::HourlyBonusConfig cur = model->GetOneTaskCfg(level);
  // At the top level the current row stands in for the next one, so no further level is looked up;
  // the next-level nodes it would fill are hidden below.
  const Config::HourlyBonusConfig next = top ? cur : model->GetNextLevelConfig();
  Show(_view._btn_UpgradeButton, !top);
  Show(_view._btn_LevelMaxButton, top);
  // The cost of an upgrade is stored in the row of the level it leads to.
  SetColor(_view._txt_NumberText_1, DiamondModel::Instance()->DiamondNumber() < next.CostDiamond()
                                        ? EColor::NOT_HAS_COINS
                                        : upgradeColour_);
  SetText(_view._txt_NumberText_1, std::to_string(next.CostDiamond()));
  SetText(_view._txt_CurrcentLevelAttributeText, std::to_string(cur.ProduceCount()));
  SetText(_view._txt_NextLevelAttributeText, std::to_string(next.ProduceCount()));
  SetText(_view._txt_CurrcentLevelAttributeText_1, std::to_string(cur.SmallMagicFoodMaxCount()));
  SetText(_view._txt_NextLevelAttributeText_1, std::to_string(next.SmallMagicFoodMaxCount()));
  Show(_view.tf_ToImage, !top);
  Show(_view.tf_NextGroup, !top);
  Show(_view.tf_ToImage_1, !top);
  Show(_view.tf_NextGroup_1, !top);
  SetText(_view._txt_CurrentLevelText, "Lv." + std::to_string(level));
  // At level 3 the first three fill nodes show and the notice moves to the third placeholder,
  // index 2. _levels is indexed by the placeholder count, so it must hold at least as many
  // entries.
  for (int i = 0; i < static_cast<int>(_placeholders.size()); ++i) {
    if (level == i + 1 && _view.tf_LevelNotice && _placeholders[i])
      _view.tf_LevelNotice->SetLocalPosition(_placeholders[i]->LocalPosition());
    Show(_levels[i], i < level);
  }
  RefreshCandyNumber();
}

void HourlyBonusController::RefreshCandyNumber() {
  SetText(_view._txt_CandyNumberText, std::to_string(HourlyBonusModel::Instance()->BoostsHeld()) + "/" +
                                          std::to_string(DiamondFoodSingleMaxCount()));
}

// The placement tells analytics which button led to the store, and data1 carries the current bonus
// level.
void HourlyBonusController::OpenDiamondStore(int placement) {
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(placement);
  extra.data1 = std::to_string(HourlyBonusModel::Instance()->GetHourlyBonusLevel());
  // The store's analytics position "candy" (3) sits beside lobby and level.
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, false, extra,
                                     static_cast<ILevelUiStore::Position>(kStorePositionCandy), -1,
                                     BoostTypeEnum::E_None);
}

void HourlyBonusController::OnClickUpgrade() {
  // Every refusal by the model leads to the store, whatever its cause.
  if (!HourlyBonusModel::Instance()->UpLevel()) {
    OpenDiamondStore(kUpgradePlacement);
    return;
  }
  AudioManager::PlaySound("sfx_purchase_success");
  Refresh();
  // The lobby entry shows the cap too, which may change with the level, so it is reloaded at once
  // if it exists.
  if (auto* button = engine::FindObjectOfType<HourlyBonusButtonController>()) button->ReloadUi();
}

void HourlyBonusController::OnClickGetItNow() {
  auto* model = HourlyBonusModel::Instance();
  // The button's state is refreshed only about once a second, so a tap can still arrive after the
  // boosts became full; the player then gets an explanation.
  if (model->IsFull()) {
    NoticeUIData data;
    data.DescString = HourlyBonusTexts::Localized(HourlyBonusTexts::kFullTip);
    data.HasCloseButton = false;
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  int price = 0;
  switch (model->GetItNow(&price)) {
    case HourlyBonusModel::GetItNowResult::Full:
      return;
    case HourlyBonusModel::GetItNowResult::NotEnoughDiamonds:
      OpenDiamondStore(kGetItNowPlacement);
      return;
    case HourlyBonusModel::GetItNowResult::Collected:
      break;
  }
  AudioManager::PlaySound("sfx_purchase_success");
  // Cleared so that the Tick below redraws the button and text even if the due display was up.
  IsOnCollect = false;
  Refresh();
  upTime = 1;  // the timer shows the new wait at once
  Tick(0);
  auto boost = Config::FindFirst(GameConfigManager::Instance()->BoostConfigs, &Config::BoostConfig::Id,
                                 HourlyBonusModel::kBoostId);
  // The flight is only decoration: the reward is already booked, so a missing config row or end
  // point just skips it.
  if (boost && _view.tf_StartFly && _view.tf_EndFly) {
    const engine::Vector3 from = _view.tf_StartFly->Position();
    const engine::Vector3 to = _view.tf_EndFly->Position();
    ui::EffectManager::Instance()->FlySprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite("UICommon/UICommon", boost->Image()),
                                         {from.x, from.y}, {to.x, to.y}, 0.8f, {}, 0.8f, 0);
  }
}

}  // namespace Corvane
