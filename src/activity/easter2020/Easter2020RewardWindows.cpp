#include "activity/easter2020/Easter2020RewardWindows.h"

#include <algorithm>
#include <any>
#include <functional>
#include <utility>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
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
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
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

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
std::string Path(const char* layout) { return std::string(Easter2020ActivityModel::kFolder) + "/" + layout; }

template <class W>
W* Popup(const char* layout) {
  return UIManager::Instance()->OpenWindow<W>(Path(layout), UIWindowType::PopupTip);
}

std::string RewardText(const std::vector<int>& types, const std::vector<int>& counts) {
  std::string out;
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    auto row = GameConfigManager::Instance()->GetRewardConfig(types[i]);
    if (!row) continue;
    if (!out.empty()) out += "  ";
    out += Localized(row->Name()) + " x" + std::to_string(counts[i]);
  }
  return out;
}

}  // namespace

// ---- stage gift, egg and golden coupon windows ---------------------------------------------------------

Easter2020GiftRewardController* Easter2020GiftRewardController::Open(int stageId) {
  auto* window = Popup<Easter2020GiftRewardController>("Easter2020GiftReward");
  if (window) window->Init(stageId);
  return window;
}

Easter2020GiftRewardController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__RewardText", RewardText);
  Bind("ROOT/__ConfirmButton", ConfirmButton);
}
bool Easter2020GiftRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020GiftRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.ConfirmButton.Get(), [this] { OnCloseClick(); });
}

void Easter2020GiftRewardController::Init(int stageId) {
  stageId_ = stageId;
  Easter2020ActivityBI::ShowStageRewards(stageId);
  for (const auto& stage : M().Config().Stages())
    if (stage && stage->Id() == stageId)
      SetText(_view.RewardText.Get(), RewardText(stage->RewardType(), stage->RewardCount()));
  claimed_ = M().ClaimStage(stageId);
}

void Easter2020GiftRewardController::OnCloseClick() {
  const int stageId = stageId_;
  const bool claimed = claimed_;
  TweenCloseThen(this, _view.ROOT.Get(), [stageId, claimed] {
    if (claimed) M().AfterClaimStage(stageId);
  });
}

Easter2020EggLevelRewardController* Easter2020EggLevelRewardController::Open(int eggLevel) {
  auto* window = Popup<Easter2020EggLevelRewardController>("Easter2020EggLevelReward");
  if (window) window->Init(eggLevel);
  return window;
}

Easter2020EggLevelRewardController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/Bells/__BellText", BellText);
  Bind("ROOT/__RewardText", RewardText);
  Bind("ROOT/__ConfirmButton", ConfirmButton);
}
bool Easter2020EggLevelRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020EggLevelRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.ConfirmButton.Get(), [this] { OnConfirm(); });
}

void Easter2020EggLevelRewardController::Init(int eggLevel) {
  auto egg = M().GetLevelPassBonusConfig(eggLevel);
  if (!egg) return;
  int bells = egg->RewardTokenCount();
  if (M().IsMultiLevelPassBonus(eggLevel)) bells *= M().GetMultiSnow();
  SetText(_view.BellText.Get(), std::to_string(bells));
  SetText(_view.RewardText.Get(), RewardText(egg->RewardType(), egg->RewardCount()));
}

void Easter2020EggLevelRewardController::OnConfirm() {
  if (done_) return;
  done_ = true;
  TweenCloseThen(this, _view.ROOT.Get(), [] { M().ClaimLevelPassBonus(); });
}

Easter2020GoldenPropsRewardController* Easter2020GoldenPropsRewardController::Open(int cardId) {
  auto* window = Popup<Easter2020GoldenPropsRewardController>(kLayout);
  if (window) window->SetData(cardId);
  return window;
}

Easter2020GoldenPropsRewardController::View::View() {
  Bind("ROOT/MiddleGroup/RewardGroup/Reward1/__Image", RewardImage);
  Bind("ROOT/MiddleGroup/RewardGroup/Reward1/__Text", RewardText);
}
bool Easter2020GoldenPropsRewardController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020GoldenPropsRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  AudioManager::PlaySound("sfx_bell_use");
}

void Easter2020GoldenPropsRewardController::SetData(int cardId) {
  CardId = cardId;
  auto card = M().Config().GetCardConfig(cardId);
  if (!card || card->GoldenTicketRewardType().empty()) return;
  auto reward = GameConfigManager::Instance()->GetRewardConfig(card->GoldenTicketRewardType().front());
  if (!reward) return;
  if (_view.RewardImage) _view.RewardImage->SetSprite("UICommon/UICommon", reward->Image());
  const auto& counts = card->GoldenTicketRewardCount();
  const int count = counts.empty() ? 0 : std::max(0, counts.front());
  SetText(_view.RewardText.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), static_cast<int64_t>(count)));
}

void Easter2020GoldenPropsRewardController::OnAnimationOver() { CloseWindowWithinUIMgr(true, false); }

Easter2020GoldenCouponActiveNoticeController* Easter2020GoldenCouponActiveNoticeController::Open() {
  Easter2020ActivityBI::ShowGoldenCoupon();
  return Popup<Easter2020GoldenCouponActiveNoticeController>("Easter2020GoldenCouponActiveNotice");
}

Easter2020GoldenCouponActiveNoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__CloseButton", CloseButton);
  Bind("ROOT/__ActiveText", ActiveText);
  Bind("ROOT/__BuyButton", BuyButton);
  Bind("ROOT/__BuyButton/__PriceText", PriceText);
}
bool Easter2020GoldenCouponActiveNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020GoldenCouponActiveNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.BuyButton.Get(), [this] { OnBuyClick(); });
  WireButton(_view.CloseButton.Get(), [this] { TweenCloseThen(this, _view.ROOT.Get()); });
}

void Easter2020GoldenCouponActiveNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
  auto r = M().GetStorage();
  const bool active = r && r->GoldenCouponState();
  SetActive(Go(_view.BuyButton), !active);
  SetActive(_view.ActiveText.Get(), active);
  SetText(_view.PriceText.Get(), M().GetGoldenCouponPrice());
}

void Easter2020GoldenCouponActiveNoticeController::OnBuyClick() {
  auto cfg = M().EventConfig();
  auto r = M().GetStorage();
  if (!cfg || (r && r->GoldenCouponState())) return;
  Easter2020ActivityBI::ClickBuyGoldenCoupon();
  const BIIAPExtra extra = Easter2020ActivityBI::ClickBuyGoldenCouponMonetization();
  StoreUIModel::Instance()->Purchase(cfg->PassShopId(), &extra);
  TweenCloseThen(this, _view.ROOT.Get());
}

void Easter2020GoldenPropsGetNoticeController::Open() {
  Popup<Easter2020GoldenPropsGetNoticeController>("Easter2020GoldenPropsGetNotice");
}

Easter2020GoldenPropsGetNoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__ConfirmButton", ConfirmButton);
}
bool Easter2020GoldenPropsGetNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020GoldenPropsGetNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.ConfirmButton.Get(), [this] { TweenCloseThen(this, _view.ROOT.Get()); });
}

void InstallEaster2020RewardWindows() {
  static const bool events = [] {
    engine::AnimationEvents::Register<Easter2020GoldenPropsRewardController>(
        "OnAnimationOver", &Easter2020GoldenPropsRewardController::OnAnimationOver);
    return true;
  }();
  (void)events;
}

}  // namespace Corvane
