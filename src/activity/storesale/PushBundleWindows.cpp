/*
 * Builds and refreshes the pushed bundle's window, its reward cells and its lobby button, taking
 * what they show from PushBundleModel, the reward tables and the store's prices. Window and button
 * find the bundle afresh through LiveBundle when they need it, so neither keeps a pointer to it.
 * Both poll the model's remaining time from Update; at zero the window closes itself, while the
 * button sends an event asking the list to remove it. Views are bound in PrivateAwake or Awake,
 * which has to come before any text or icon is set.
 */
#include "activity/storesale/PushBundleWindows.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "activity/offers/PushBundleModel.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/UIManager.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::PushBundleController, PushBundleController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PushBundleButtonController, PushBundleButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PushBundleRewardCellController, PushBundleRewardCellController);

namespace Corvane {
namespace {

// One overload for each text type, so callers pass view members without caring which they are. A
// null text is skipped, so a layout lacking that child still shows the rest.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Returns what the model has for the currently active id, which may be null; callers check before
// reading.
const Config::PushBundleItemConfig* LiveBundle() {
  auto& model = PushBundleModel::Instance();
  return model.GetBundle(model.GetCurrentActivedPushBundleId());
}

// Shared by the cell and the button: builds the layout under the parent, localizes its plain
// texts, then attaches T. Null when there is no parent or the layout cannot be built, so callers
// must test the result.
template <class T>
T* Instantiate(const char* path, engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[push bundle] cannot build ") + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

// Only asks for the removal by button type; whoever listens to the event does the work.
void RemoveButton() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::PushBundle)));
}

}  // namespace

// ---- views ----

PushBundleView::PushBundleView() {
  Bind("", root);
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TimerGroup/__TimerText", __TimerText);
  Bind("Root/UpperCommodityGroup/CommodityCell/Root/QuantityGroup/__QuantityText", __QuantityText);
  Bind("Root/LowerCommodityGroup/__FirstRowContentLayout", __FirstRowContentLayout);
  Bind("Root/LowerCommodityGroup/__SecondRowContentLayout", __SecondRowContentLayout);
  Bind("Root/__BuyButton", __BuyButton);
  Bind("Root/__BuyButton/__Label", __Label);
  Bind("Root/__BuyButton/SaleGroup/__SaleNumberText", __SaleNumberText);
  Bind("Root/__BuyButton/SaleGroup/__SaleDescriptionText", __SaleDescriptionText);
}

PushBundleButtonView::PushBundleButtonView() {
  Bind("Root", Root);
  Bind("Root/__SaleFlagGroup", __SaleFlagGroup);
  Bind("Root/__SaleFlagGroup/__SaleNumberText", __SaleNumberText);
  Bind("Root/__SaleFlagGroup/__SaleDescriptionText", __SaleDescriptionText);
  Bind("Root/TimerGroup/__TimerText ", __TimerText);  // the layout's name ends with a blank
}

PushBundleRewardCellView::PushBundleRewardCellView() {
  Bind("__CommbodityIcon", __CommbodityIcon);
  Bind("__QuantityText", __QuantityText);
}

// ---- the window ----

bool PushBundleController::Open() {
  return UIManager::Instance()->OpenWindow<PushBundleController>(kPath, UIWindowType::PopupTip) != nullptr;
}

// Up to four rewards stay in the first row; from five on they split in half, the first row taking
// the odd one. With n = 5, (5 + 1) / 2 = 3, so rewards 0 to 2 go to the first row and 3 and 4 to
// the second. The limit must agree with the n > 4 test in OnOpenWindow, or cells land in a hidden
// row.
int PushBundleController::RowOf(int i, int n) { return n < 5 || i < (n + 1) / 2 ? 0 : 1; }

void PushBundleController::PrivateAwake() {
  view.FindChildren(transform());
  // The close handler tests this reference when it runs instead of relying on a bare this pointer.
  engine::Ref<PushBundleController> self(this);
  if (view.CloseButton)
    view.CloseButton->onClick.Add([self] {
      if (self) self->OnClickClose();
    });
  if (view.__BuyButton)
    view.__BuyButton->onClick.Add([] {
      // The id is read at the click, not when the window opened, so the purchase goes to the
      // bundle active at that moment.
      auto& model = PushBundleModel::Instance();
      model.Purchase(model.GetCurrentActivedPushBundleId());
    });
  ChefAvatar::Init(transform());
  UpdateTime();
}

void PushBundleController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  // The flag may still be set from an earlier closing; left so, it would block the close button
  // and the closing on timeout.
  closing_ = false;
  if (engine::Transform* root = view.Root.Get()) CommonUtils::TweenOpen(root);
  const auto* bundle = LiveBundle();
  if (!bundle) return;
  SetText(view.__Label.Get(), StoreUIModel::Instance()->GetPrice(bundle->ShopItemId()));
  SetText(view.__SaleNumberText.Get(), std::to_string(bundle->Discount()) + "%");
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  // Ids and counts are parallel lists, so the shorter one decides. Six ids with five counts give
  // total = 5: reward 0 fills the upper cell's quantity and n = 4 rewards go to the rows below.
  const size_t total = std::min(ids.size(), counts.size());
  if (total == 0) return;
  SetText(view.__QuantityText.Get(), std::to_string(counts[0]));
  engine::Transform* rows[2] = {view.__FirstRowContentLayout.Get(), view.__SecondRowContentLayout.Get()};
  const int n = static_cast<int>(total) - 1;
  if (rows[1]) rows[1]->gameObject()->SetActive(n > 4);
  // A reopened window shows its cells once.
  for (engine::Transform* row : rows)
    if (row) CommonUtils::DestroyAllChildren(row);
  // Cells placed so far in each row. It grows only for a cell that was really created, so a failed
  // one leaves no gap.
  int placed[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    const int row = RowOf(i, n);
    auto* cell = PushBundleRewardCellController::Create(rows[row]);
    if (!cell) continue;
    // Steps of 160 from -240 give x = -240, -80, 80 and 240, which centres a row of four on 0;
    // shorter rows stay left-aligned.
    cell->transform()->SetLocalPosition({static_cast<float>(-240 + 160 * placed[row]++), 0, 0});
    cell->Init(ids[static_cast<size_t>(i + 1)], counts[static_cast<size_t>(i + 1)]);
  }
}

void PushBundleController::Update() {
  // tick_ starts at 0, so the first Update refreshes the text at once; afterwards it counts down
  // from 1 between refreshes.
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

void PushBundleController::UpdateTime() {
  const int64_t left = PushBundleModel::Instance().GetLeftTime();
  SetText(view.__TimerText.Get(), CommonUtils::FormatLongToTimeStr(left, false));
  // closing_ keeps this from closing a second time on later ticks or during the tween started by
  // OnClickClose. The timeout closes directly, without that tween.
  if (left < 1 && !closing_) {
    closing_ = true;
    CloseWindowWithinUIMgr(true, false);
  }
}

void PushBundleController::OnClickClose() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<PushBundleController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, true);
  };
  // The window closes only once the tween calls back; without a panel to animate it closes
  // immediately.
  if (engine::Transform* root = view.Root.Get()) CommonUtils::TweenClose(root, std::move(close));
  else close();
}

// ---- reward cell ----

PushBundleRewardCellController* PushBundleRewardCellController::Create(engine::Transform* parent) {
  return Instantiate<PushBundleRewardCellController>(kPath, parent);
}

void PushBundleRewardCellController::Awake() { view.FindChildren(transform(), false); }

void PushBundleRewardCellController::Init(int rewardId, int num) {
  // The cell already holds its place in the row by now, so an unknown id leaves it there as the
  // layout made it.
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  if (!reward) return;
  SetText(view.__QuantityText.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), num));
  if (view.__CommbodityIcon) {
    view.__CommbodityIcon->SetSprite(reward->AtlasPath(), reward->Image());
    view.__CommbodityIcon->SetNativeSize();
  }
}

// ---- lobby button ----

PushBundleButtonController* PushBundleButtonController::Create(engine::Transform* parent) {
  // Without a live bundle there is nothing to offer, so callers get null and no layout is built.
  if (!LiveBundle()) return nullptr;
  return Instantiate<PushBundleButtonController>(kPath, parent);
}

void PushBundleButtonController::Awake() {
  view.FindChildren(transform(), false);
  if (view.Root) view.Root->onClick.Add([] { PushBundleController::Open(); });
  if (const auto* bundle = LiveBundle()) SetText(view.__SaleNumberText.Get(), std::to_string(bundle->Discount()) + "%");
  UpdateTime();
}

void PushBundleButtonController::Update() {
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

void PushBundleButtonController::UpdateTime() {
  const int64_t left = PushBundleModel::Instance().GetLeftTime();
  SetText(view.__TimerText.Get(), CommonUtils::FormatLongToTimeStr(left, false));
  // No flag guards this, so the event goes out again on each refresh for as long as the button is
  // still being updated.
  if (left < 1) RemoveButton();
}

}  // namespace Corvane
