/*
 * Runs the bundle sale pop-up: the views tie layout nodes to fields by path, and the controller
 * fills both commodities when the window wakes, then refreshes the timer about once a second.
 * Bundle rows are fetched by index both when filling and on a buy press, so each of these paths
 * handles a missing row by itself. A press ends in the store's Purchase call.
 * ShowHalloween2021BundleRewards stands apart from the window: it turns a bundle into the common
 * reward pop-up and needs the event's main window, not this one.
 */
#include "activity/halloween2021/Halloween2021Sale.h"

#include <string>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021MainWindow.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021SaleController, Halloween2021SaleController);

namespace Corvane {

namespace {

using namespace easter2020ui;
namespace Define = Halloween2021Define;

// Gives the row at a zero-based index, or null when the index is negative or past the end: with
// one row in the table, Bundle(0) gives it and Bundle(1) gives null.
std::shared_ptr<Halloween2021BundleConfig> Bundle(int index) {
  const auto& list = Halloween2021Model::ConfigManager().BundleConfigList;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

constexpr const char* kMainWindow = "Activities/Halloween2021/Halloween2021MainUI";

// The index counts from zero, the layout's nodes from one: Commodity(0) is
// "Root/CommodityGroup/Commodity1". The result has no closing slash, so callers add it before a
// child's path.
std::string Commodity(int index) { return "Root/CommodityGroup/Commodity" + std::to_string(index + 1); }

}  // namespace

Halloween2021SaleController* Halloween2021SaleController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021SaleController>(kLayout, UIWindowType::PopupTip, {isAuto});
}

// The result holds references to this view's own fields and must not outlive it. The values are
// matched by position, and several have the same types: with the number and count fields swapped
// it would still compile, but bind the wrong texts.
Halloween2021SaleDesignView::CommodityFields Halloween2021SaleDesignView::Unsuffixed(
    engine::Ref<engine::Transform>* vfx) {
  return {vfx, __NumberTextTransform, __NumberTextRectTransform, __NumberTextTextMesh,
          __CountTextTransform, __CountTextRectTransform, __CountTextTextMesh, BuyButtonTransform, BuyButtonButton,
          __PriceTextTransform, __PriceTextRectTransform, __PriceTextText, CanNotBuyButtonTransform,
          CanNotBuyButtonButton};
}

// The child names other than the count's are fixed here, so a design's layout has to use them.
// Paths are joined as plain strings, which is why `at` must bring its own slash.
void Halloween2021SaleDesignView::BindCommodity(const std::string& at, const char* countPath,
                                                const CommodityFields& f) {
  if (f.vfx) Bind(at + "Halloween2021_vfx_Background_002", *f.vfx);
  BindText(at + "SaleBG/__NumberText", f.numberTransform, f.numberRect, f.number);
  BindText(at + countPath, f.countTransform, f.countRect, f.count);
  Bind(at + "BuyButton", f.buyTransform, f.buy);
  BindText(at + "BuyButton/__PriceText", f.priceTransform, f.priceRect, f.price);
  Bind(at + "CanNotBuyButton", f.canNotBuyTransform, f.canNotBuy);
}

// The unsuffixed fields go to Commodity1 and the suffixed ones to Commodity2. Fill and the button
// wiring in PrivateAwake rely on this split.
Halloween2021SaleView::Halloween2021SaleView() {
  BindTimer("Root/ControlGroup/TimerGroup/__TimerText");
  BindClose("Root/ControlGroup/CloseButton");
  BindCommodity(Commodity(0) + "/", "__CountText", Unsuffixed(nullptr));
  BindCommodity(Commodity(1) + "/", "__CountText",
                {nullptr, __NumberTextTransform_ad2fd30e, __NumberTextRectTransform_ad2fd30e,
                 __NumberTextTextMesh_ad2fd30e, __CountTextTransform_03746a14, __CountTextRectTransform_03746a14,
                 __CountTextTextMesh_03746a14, BuyButtonTransform_8982ac98, BuyButtonButton_8982ac98,
                 __PriceTextTransform_b9dcdd31, __PriceTextRectTransform_b9dcdd31, __PriceTextText_b9dcdd31,
                 CanNotBuyButtonTransform_35323b4f, CanNotBuyButtonButton_35323b4f});
  for (size_t i = 0; i < CommodityTransform.size(); ++i) {
    const std::string c = "Root/CommodityGroup/Commodity" + std::to_string(i + 1);
    Bind(c, CommodityTransform[i]);
    Bind(c + "/SaleBG/Lable", LableTextMesh[i]);
    Bind(c + "/PackItemGroup", PackItemGroupTransform[i]);
  }
}

Halloween2021SaleCellView::Halloween2021SaleCellView() {
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  Bind("__NumText", __NumTextTransform, __NumTextRectTransform, __NumTextTextMesh);
}

// The order matters: the configuration is taken and the view's fields are found before the buttons
// are wired and Fill reads them.
void Halloween2021SaleController::PrivateAwake() {
  _activityModel = Halloween2021Model::Instance();
  _configManager = &Halloween2021Model::ConfigManager();
  _view.FindChildren(transform(), true);
  // The click handlers keep this handle and test it before the call, so a press that arrives after
  // the window is gone does nothing.
  engine::Ref<Halloween2021SaleController> self(this);
  // A button the layout lacks was logged by the binding.
  auto wire = [self](const engine::Ref<engine::Button>& button, void (Halloween2021SaleController::*fn)()) {
    if (!button) return;
    button->onClick.Add([self, fn] {
      if (self) (self.Get()->*fn)();
    });
  };
  wire(_view.CloseButtonButton, &Halloween2021SaleController::OnCloseClick);
  wire(_view.BuyButtonButton_8982ac98, &Halloween2021SaleController::OnSale02BtnClick);
  wire(_view.BuyButtonButton, &Halloween2021SaleController::OnSale01BtnClick);
  const size_t bundles = _configManager->BundleConfigList.size();
  if (bundles < kBundles)
    engine::Debug::LogError("Halloween2021Sale: configuration error: the bundle table has " + std::to_string(bundles) +
                            " rows, the sale shows two; the missing ones are hidden");
  // Runs for both slots even when rows are missing, because hiding an unused slot is also Fill's
  // work.
  for (int i = 0; i < kBundles; ++i) Fill(i);
  AudioManager::PlaySound(Define::SFX_HALLOWEEN_TOKEN_BUNDLE_POP);
}

// Writes one commodity from its bundle row. It adds item cells without emptying the group first,
// so it is meant to run once per slot and window.
void Halloween2021SaleController::Fill(int index) {
  const size_t at = static_cast<size_t>(index);
  auto bundle = Bundle(index);
  // Switched before the early return, so a slot without a row is hidden and not left as laid out.
  if (engine::Transform* commodity = _view.CommodityTransform[at].Get())
    commodity->gameObject()->SetActive(bundle != nullptr);
  if (!bundle) return;
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  const bool first = index == 0;
  auto put = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  // With counts 5, 2, 3 this text shows "5", and the 2 and the 3 go to the cells below. An empty
  // list shows "0".
  put(first ? _view.__CountTextTextMesh : _view.__CountTextTextMesh_03746a14,
      counts.empty() ? "0" : std::to_string(counts.front()));
  auto shop = GameConfigManager::Instance()->GetShopConfig(bundle->ShopItemId());
  // Without a shop row the price stays empty while the rest is still filled; Buy later refuses the
  // press for the same reason.
  put(first ? _view.__PriceTextText : _view.__PriceTextText_b9dcdd31,
      shop ? CommonUtils::GetLocalizedPriceString(shop.get()) : "");
  if (!shop)
    engine::Debug::LogError("Halloween2021Sale: bundle " + std::to_string(bundle->Id()) + " names no shop row " +
                            std::to_string(bundle->ShopItemId()));
  put(_view.LableTextMesh[at],
      LocalizationManager::Instance().GetLocalizedStringWithFormat(Define::KEY_ACTIVITY_CAKEPACK_SHOPOFF,
                                                                   bundle->Discount()));
  put(first ? _view.__NumberTextTextMesh : _view.__NumberTextTextMesh_ad2fd30e, bundle->Discount());
  engine::Transform* group = _view.PackItemGroupTransform[at].Get();
  if (!group) return;
  // The first reward is the tokens, shown as the count; the others as cells.
  for (size_t i = 1; i < ids.size() && i < counts.size(); ++i) {
    // A cell needs both an id and a count: three ids with two counts give one cell, for the second
    // reward.
    engine::GameObject* cell = activityui::MakeLayout(
        nullptr, Define::PATH_HALLOWEEN2021SALECELL,
        std::string("Halloween2021Sale: the cell layout does not load: ") + Define::PATH_HALLOWEEN2021SALECELL);
    // The layout is the same for each cell, so after one failed load the rest are not tried.
    if (!cell) return;
    CommonUtils::AddChild(group, cell->transform());
    Halloween2021SaleCellView view;
    view.FindChildren(cell->transform(), false);
    CommonUtils::SetRewardIconAndCountAuto(view.__IconImageImage.Get(), ids[i], counts[i], nullptr, false, -1, "");
    // The count is raised to at least 0 before the cast, since -1 as an unsigned 32-bit number
    // would read 4294967295.
    put(view.__NumTextTextMesh,
        Config::RewardsConfig::ParseRewardNumTextByRewardId(ids[i], static_cast<uint32_t>(std::max(0, counts[i]))));
  }
}

// The countdown starts at 0, so the first frame already writes the timer. It is set back to 1
// without carrying the overshoot: with frames of 0.3 s the next refresh comes after four frames,
// or 1.2 s.
void Halloween2021SaleController::Update() {
  time -= engine::Time::DeltaTime();
  if (time > 0) return;
  time = 1;
  if (_view.__TimerTextTextMesh) _view.__TimerTextTextMesh->SetText(_activityModel->GetActivityLeftTimeString());
  if (!_activityModel->IsActivityOpened()) CloseWindowWithinUIMgr(true, false);
}

void Halloween2021SaleController::Buy(int index) {
  AudioManager::PlaySound("sfx_button_s");
  // Asked again here because the event can end between two timer refreshes, while the window is
  // still up.
  if (!_activityModel->IsActivityOpened()) {
    NoticeUIData data;
    data.HasCloseButton = false;
    data.HasCancelButton = false;
    data.DescString = Localized(Define::KEY_ACTIVITY_ACTIVITYOVER_TITLE);
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  auto bundle = Bundle(index);
  auto shop = bundle ? GameConfigManager::Instance()->GetShopConfig(bundle->ShopItemId()) : nullptr;
  // One test covers both cases, since the shop row also stays null when the bundle is missing.
  if (!shop) {
    engine::Debug::LogError("Halloween2021Sale: bundle " + std::to_string(index + 1) + " has no shop row; nothing bought");
    return;
  }
  const BIIAPExtra extra = Halloween2021ActivityBI::ClickBuyControldiceBundleMonetization();
  StoreUIModel::Instance()->Purchase(shop->Id(), &extra);
}

void Halloween2021SaleController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

// Builds two maps, counts by reward id and fly targets by reward type. Two rewards of one type
// therefore share one target, the one written last.
void ShowHalloween2021BundleRewards(const Halloween2021BundleConfig& bundle) {
  if (!UIManager::Instance()->IsWindowOpen(kMainWindow)) return;
  const auto* main =
      UIManager::Instance()->GetUIWindow<Halloween2021MainUIController>(Halloween2021MainUIController::AssetPath4UIWindow);
  const auto& ids = bundle.RewardItemList();
  const auto& counts = bundle.RewardItemCountList();
  CommonGetRewardController::RewardDic rewards;
  CommonGetRewardController::DestPosDic targets;
  using Config::RewardType;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    // Repeated ids are added up: the same id with counts 2 and 3 gives one entry of 5. This comes
    // before the row lookup, so a reward without a row is still shown, only without a target.
    rewards[ids[i]] += counts[i];
    auto reward = GameConfigManager::Instance()->GetRewardConfig(ids[i]);
    if (!reward) continue;
    const auto type = static_cast<RewardType>(reward->Type());
    // Zero means no target: types not listed below keep it and get no position.
    int target = 0;
    switch (type) {
      case RewardType::Energy: target = Define::REWARD_ENERGY_ID; break;
      case RewardType::InfinityEnergy: target = Define::REWARD_INFINITY_ENERGY_ID; break;
      case RewardType::Gem: target = Define::REWARD_DIAMOND_ID; break;
      case RewardType::ActivityToken: target = Define::REWARD_ACTIVITYTOKEN_ID; break;
      case RewardType::Boost:
      // The size test guards ids[2]; in a bundle of two rewards a boost keeps target 0.
      case RewardType::UnlimitedBoost: target = ids.size() > 2 ? ids[2] : 0; break;
      default: break;
    }
    if (target == 0 || !main) continue;
    targets[type] = main->GetFlyRewardTargetPos(target);
  }
  CommonGetRewardController::Open(rewards, targets);
}

}  // namespace Corvane
