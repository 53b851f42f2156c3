/*
 * Shows the result of a purchase and, on the tap, moves on to what follows it. Open packs the shop
 * row, and for a diamond pack the amount, into the window arguments; OnOpenWindow unpacks them
 * into fields and calls the virtual LoadUi. The two derived windows replace only LoadUi, where
 * they find their content by the shop item id and build reward lines under ContentNode.
 * OnButtonClick serves all three and copies what it needs out of the window before closing it.
 */
#include "economy/store/result/shopPurchaseController.h"

#include <algorithm>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT(shopPurchaseController);
ENGINE_REGISTER_COMPONENT(shopPurchase2Controller);
ENGINE_REGISTER_COMPONENT(shopPurchase3Controller);
ENGINE_REGISTER_COMPONENT(shopPurchaseRewardCellController);

using Corvane::Config::ShopConfig;

namespace {

constexpr const char* kStoreAtlas = "StoreAtlas/StoreAtlas";
constexpr const char* kCommonAtlas = "UICommon/UICommon";
constexpr const char* kStoreDiamondPath = "Store/Mymoney/CurrencyImage";
// The lobby main window, whose top bar counts the diamonds while it is open.
constexpr const char* kLobbyWindowPath = "Common/MainUI";
constexpr float kFlyTime = 1.2f;

// "N0": whole number with group separators.
std::string N0(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right, so an insert never shifts a position still to come: 1234567 gets a comma
  // at 4, then at 1, giving 1,234,567. Stopping above 0 keeps 100000 from starting with a comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

// The first row with the id wins. index receives the row's position in the table, which is not its
// id and is what ParseRewardNumText is given. On a miss index stays untouched, so callers preset
// it to -1.
std::shared_ptr<Corvane::Config::RewardsConfig> RewardById(int id, int* index = nullptr) {
  const auto& rows = Corvane::GameConfigManager::Instance()->RewardsConfigs;
  if (rows)
    for (size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i] && (*rows)[i]->Id() == id) {
        if (index) *index = static_cast<int>(i);
        return (*rows)[i];
      }
  return nullptr;
}

// The row goes in first even when null, and the amount follows only if there is one; OnOpenWindow
// relies on this order and count. any_cast needs the exact type, so the row must be stored as a
// shared_ptr to ShopConfig and the amount as an int.
template <class T>
T* OpenAs(const char* path, const std::shared_ptr<ShopConfig>& row, std::optional<int> amount) {
  Corvane::UIWindow::Args args{std::any(row)};
  if (amount) args.emplace_back(*amount);
  return Corvane::UIManager::Instance()->OpenWindow<T>(path, Corvane::UIWindowType::Fixed, args);
}

}  // namespace

shopPurchaseController::Bindings::Bindings() {
  Bind("IconImage", IconImage);
  Bind("Text", Text);
  Bind("Button", Button);
  Bind("Content", Content);
}

bool shopPurchaseController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

shopPurchaseRewardCellView::shopPurchaseRewardCellView() {
  Bind("__Image", __Image);
  Bind("__Text", __Text);
}

bool shopPurchaseRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- diamond pack ----

shopPurchaseController* shopPurchaseController::Open(const std::shared_ptr<ShopConfig>& row, int amount) {
  return OpenAs<shopPurchaseController>(kPath, row, amount);
}

void shopPurchaseController::PrivateAwake() {
  Bindings view;
  view.FindChildren(transform(), false);
  ImageIconImage = view.IconImage;
  TextText = view.Text;
  ButtonButton = view.Button;
  ContentNode = view.Content;
  if (auto* button = ButtonButton.Get()) {
    // The listener's reference is looked up at the tap, so a tap arriving after the window is gone
    // does nothing.
    engine::Ref<shopPurchaseController> self = this;
    button->onClick.Add([self] {
      if (auto* c = self.Get()) c->OnButtonClick();
    });
  }
}

void shopPurchaseController::OnOpenWindow(const Args& objs) {
  if (objs.empty()) return;
  Corvane::AudioManager::PlaySound("sfx_purchase_success");
  // Cleared first, so an argument of another type leaves no row from an earlier opening; each
  // LoadUi copes with a null row.
  shopConfig = nullptr;
  if (const auto* row = std::any_cast<std::shared_ptr<ShopConfig>>(&objs[0])) shopConfig = *row;
  if (objs.size() == 2)
    if (const auto* n = std::any_cast<int>(&objs[1])) amount = *n;
  LoadUi();
}

void shopPurchaseController::LoadUi() {
  if (shopConfig && ImageIconImage) ImageIconImage->SetSprite(kStoreAtlas, shopConfig->Image());
  if (TextText) TextText->SetText(N0(amount));
}

void shopPurchaseController::OnButtonClick() {
  // Everything the tap needs, before the window is gone.
  auto row = shopConfig;
  // Moved out and then set to null, because a moved-from std::function has no specified content. A
  // second tap therefore cannot run the callback again.
  auto callback = std::move(Callback);
  Callback = nullptr;
  engine::Vector3 from{};
  if (ImageIconImage) from = ImageIconImage->transform()->Position();
  CloseWindowWithinUIMgr(true, false);
  Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments("");

  // The counter in the open store window comes first. The lobby's icon is asked for only if that
  // gives no target, which also covers a store window without the child path.
  engine::Transform* target = nullptr;
  auto* manager = Corvane::UIManager::Instance();
  if (Corvane::UIWindow* store = manager->Cached(Corvane::StoreUIModel::kStoreWindowPath); store && store->mIsOpen)
    target = store->transform()->Find(kStoreDiamondPath);
  if (!target)
    if (Corvane::UIWindow* lobby = manager->Cached(kLobbyWindowPath); lobby && lobby->mIsOpen)
      target = ui::EffectManager::Instance()->LobbyDiamondIcon();
  auto* diamonds = Corvane::DiamondModel::Instance();
  // With nothing to fly to, or no row to take the number from, the counter is told the current
  // total at once.
  if (!target || !row) {
    EventDispatcher::Instance()->DispatchEventImmediate(
        std::make_shared<DiamondChangeEvent>(diamonds->DiamondNumber(), 0));
  } else {
    const engine::Vector3 to = target->Position();
    // The flight uses the row's amount, not the amount field, which the bundle and starter windows
    // are not given. The total is read inside the callback, so it is the one current when the
    // flight reports back, and the callback holds nothing of the closed window.
    ui::EffectManager::Instance()->FlyDiamonds({from.x, from.y}, {to.x, to.y}, kFlyTime, row->Amount(), [] {
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DiamondChangeEvent>(Corvane::DiamondModel::Instance()->DiamondNumber(), 1));
    });
  }
  if (callback) callback();
}

// ---- bundle ----

shopPurchase2Controller* shopPurchase2Controller::Open(const std::shared_ptr<ShopConfig>& row) {
  return OpenAs<shopPurchase2Controller>(kPath, row, std::nullopt);
}

void shopPurchase2Controller::LoadUi() {
  if (!shopConfig) return;
  std::shared_ptr<Corvane::Config::BundleConfig> bundle;
  if (const auto& rows = Corvane::GameConfigManager::Instance()->BundleConfigs)
    for (const auto& b : *rows)
      if (b && b->ShopItemId() == shopConfig->Id()) {
        bundle = b;
        break;
      }
  // Without a bundle the window keeps its layout content, but the button still closes it and runs
  // the callback.
  if (!bundle) {
    engine::Debug::LogError("shopPurchase2: no bundle of shop item " + std::to_string(shopConfig->Id()));
    return;
  }
  if (ImageIconImage && ImageIconImage->SetSprite(kStoreAtlas, bundle->Icon())) ImageIconImage->SetNativeSize();
  const auto& ids = bundle->BundleItemList();
  const auto& counts = bundle->BundleItemCountList();
  if (TextText && !counts.empty()) TextText->SetText(N0(counts[0]));
  // Entry 0 is already shown as the main number, so lines start at 1. The shorter list sets the
  // end: 4 ids with 3 counts give lines for entries 1 and 2.
  for (size_t i = 1; i < ids.size() && i < counts.size(); ++i) {
    int index = -1;
    auto reward = RewardById(ids[i], &index);
    auto* cell = shopPurchaseRewardCellController::Create(ContentNode.Get());
    if (!cell) break;
    // The count is clamped before narrowing to 32 bits: -5 becomes 0, and 5000000000 becomes
    // 4294967295 instead of wrapping to 705032704.
    cell->Init(Corvane::Config::RewardsConfig::ParseRewardNumText(
                   index, static_cast<uint32_t>(std::clamp<int64_t>(counts[i], 0, UINT32_MAX))),
               nullptr);
    if (auto* image = cell->view.__Image.Get(); reward && image) image->SetSprite(kCommonAtlas, reward->Image());
  }
}

// ---- starter pack ----

shopPurchase3Controller* shopPurchase3Controller::Open(const std::shared_ptr<ShopConfig>& row) {
  return OpenAs<shopPurchase3Controller>(kPath, row, std::nullopt);
}

namespace {
// A function-local static is built on first use, so the source can be installed even during static
// initialisation.
shopPurchase3Controller::SaleBundleIdSource& SaleBundleIds() {
  static shopPurchase3Controller::SaleBundleIdSource source;
  return source;
}
}  // namespace

void shopPurchase3Controller::SetSaleBundleIdSource(SaleBundleIdSource source) { SaleBundleIds() = std::move(source); }

void shopPurchase3Controller::LoadUi() {
  if (!shopConfig) return;
  // Sent before the starter pack is looked up, so the pop-up is reported even when that lookup
  // fails.
  RMBI::BiEventRM9::OpsEvent ops;
  if (SaleBundleIds()) ops.set_event_id(SaleBundleIds()(shopConfig->Id()));
  else engine::WarnSeamUnfilled("shopPurchase3Controller::SetSaleBundleIdSource", "the event id stays empty");
  ops.set_event_type(RMBI::BiEventRM9::OPS_EVENT_TYPE_SALE);
  ops.set_event_action(RMBI::BiEventRM9::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS);
  ops.set_data1("lobby");
  RMBI::SendEvent(ops);

  SpecialOfferConfig = nullptr;
  if (const auto& rows = Corvane::GameConfigManager::Instance()->SpecialOfferConfigs)
    for (const auto& o : *rows)
      if (o && o->ShopItemId() == shopConfig->Id()) {
        SpecialOfferConfig = o;
        break;
      }
  if (!SpecialOfferConfig) {
    engine::Debug::LogError("shopPurchase3: no starter pack of shop item " + std::to_string(shopConfig->Id()));
    return;
  }
  if (ImageIconImage && ImageIconImage->SetSprite(kStoreAtlas, SpecialOfferConfig->Icon()))
    ImageIconImage->SetNativeSize();
  const auto& ids = SpecialOfferConfig->RewardItemList();
  const auto& counts = SpecialOfferConfig->RewardItemCountList();
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    int index = -1;
    auto reward = RewardById(ids[i], &index);
    if (!reward) continue;
    // Gems go to the main text instead of a line; with several gem entries the last one stays on
    // show.
    if (reward->Type() == static_cast<int>(Corvane::Config::RewardType::Gem)) {
      if (TextText) TextText->SetText(std::to_string(counts[i]));
      continue;
    }
    auto* cell = shopPurchaseRewardCellController::Create(ContentNode.Get());
    if (!cell) break;
    // Negative counts are raised to 0 first, as casting -1 to unsigned would give 4294967295.
    cell->Init(Corvane::Config::RewardsConfig::ParseRewardNumText(index, static_cast<uint32_t>(std::max(counts[i], 0))),
               nullptr);
    if (auto* image = cell->view.__Image.Get()) image->SetSprite(kCommonAtlas, reward->Image());
  }
}

// ---- reward line ----

shopPurchaseRewardCellController* shopPurchaseRewardCellController::Create(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kPath, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("shopPurchase: cannot build ") + kPath);
    return nullptr;
  }
  Corvane::UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<shopPurchaseRewardCellController>();
}

void shopPurchaseRewardCellController::Awake() {
  view.FindChildren(transform(), false);  // the content list places the line
}

// Both LoadUi callers pass a null icon and set the sprite from the atlas themselves; null leaves
// the image as it is.
void shopPurchaseRewardCellController::Init(const std::string& numText, const std::shared_ptr<engine::Sprite>& icon) {
  if (auto* text = view.__Text.Get()) text->SetText(numText);
  if (auto* image = view.__Image.Get(); image && icon) image->SetSprite(icon);
}
