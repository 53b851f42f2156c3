// The store model's selling side: purchase, result, delivery and routing,
// reward callbacks, purchase analytics, prices and the store window.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

#include "analytics/BIManager.h"
#include "analytics/GameBIManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CurrencySupport.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/ProductDeliveryReady.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/StoreUIModelLink.h"
#include "economy/store/StoreUIModelSeams.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "economy/store/result/shopPurchaseController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;
using Config::ShopConfig;
namespace Protocol = CorvaneKit::Network::API::Protocol;

namespace {

// How many delivered transaction ids the save keeps.
constexpr int kDeliveredIdsKept = 200;
constexpr float kSpinnerTimeOut = 50;
const int kRemoveAdsItems[] = {184, 185, 186, 187};

// A local static is built on first use, so a delivery registered during the static initialization
// of another source file still finds the map constructed.
std::map<StoreUIModel::ProductType, StoreUIModel::ProductDelivery>& Deliveries() {
  static std::map<StoreUIModel::ProductType, StoreUIModel::ProductDelivery> deliveries;
  return deliveries;
}

std::map<int32_t, std::function<bool()>>& ReadyChecks() {
  static std::map<int32_t, std::function<bool()>> checks;
  return checks;
}


// MailModel.ParseRewardId: the position of the first reward row of the id, -1 when none.
int ParseRewardId(int rewardId) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  // Null rows are skipped but still counted, so the position stays a valid index into the full
  // table: with rows null, 7, 101 the id 101 gives 2.
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == rewardId) return static_cast<int>(i);
  return -1;
}

// Takes a position from ParseRewardId, not a reward id. The -1 for an unknown reward ends here as
// null, so the two calls can be chained without a check between them.
std::shared_ptr<Config::RewardsConfig> RewardAt(int index) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

// An empty product id finds nothing, even if a row has a blank one. When two rows share a product
// id the earlier one wins, and its type decides how the payment is delivered.
std::shared_ptr<ShopConfig> ShopRowByProductId(const std::string& productId) {
  const auto& rows = GameConfigManager::Instance()->ShopConfigs;
  if (!rows || productId.empty()) return nullptr;
  for (const auto& row : *rows)
    if (row && row->Product_Id() == productId) return row;
  return nullptr;
}

std::string ShortestDecimal(float value) {
  char buffer[32];
  // Without a precision std::to_chars writes the shortest text that reads back as the same float:
  // 4.99f gives 4.99 and 5.0f gives 5. It adds no terminating zero, so the string is built up to
  // the end pointer.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

const char* PositionName(StoreUIModel::Position position) {
  switch (position) {
    case StoreUIModel::Position::hud: return "hud";
    case StoreUIModel::Position::lobby: return "lobby";
    case StoreUIModel::Position::level: return "level";
    case StoreUIModel::Position::candy: return "candy";
  }
  return "";
}

StoreUIModel::RewardCallback Checked(StoreUIModel::RewardCallback callback) { return callback; }

// An id holds one callback per product type in each map. Registering it again removes the old
// entry and appends the new one, so a, b, then a again runs b before a. An empty callback is
// ignored and leaves an earlier registration in place.
void AddCallback(std::map<int, std::vector<std::pair<std::string, StoreUIModel::RewardCallback>>>& map,
                 const std::string& id, StoreUIModel::RewardCallback callback, int productType) {
  if (!callback) return;
  auto& list = map[productType];
  std::erase_if(list, [&](const auto& entry) { return entry.first == id; });
  list.emplace_back(id, std::move(callback));
}

// The result adapter the purchase manager calls back.
StoreLink::Result ResultToModel() {
  return [](bool success, const std::string& productId, const std::optional<std::string>& transactionId,
            int failureReason, const std::string& failureReasonName) {
    StoreUIModel::Instance()->OnPurchased(success, productId, transactionId, failureReason, failureReasonName);
  };
}

// ---- the level's store services ----

class LevelStore final : public ILevelUiStore {
 public:
  // The tab and position are converted by number, so the level interface's enums must keep the
  // same values as StoreUIModel::StoreType and StoreUIModel::Position.
  void OpenStore(Tab tab, bool popup, const BIIAPExtra& extra, Position position, int levelId,
                 BoostTypeEnum boostType) override {
    StoreUIModel::Instance()->OpenStore(popup ? UIWindowType::PopupTip : UIWindowType::Normal,
                                        static_cast<StoreUIModel::StoreType>(tab), &extra,
                                        static_cast<StoreUIModel::Position>(position), levelId, boostType);
  }
  void Purchase(int shopItemId, const BIIAPExtra& extra) override {
    StoreUIModel::Instance()->Purchase(shopItemId, &extra);
  }
  std::optional<std::string> LocalizedPrice(int shopItemId) override {
    return StoreUIModel::Instance()->GetLocalizedPrice(shopItemId);
  }
  bool HasNetwork() override { return StoreUIModel::HasNetwork(); }
};

// A list of texts as the log shows it: [ "A", "B" ], and [ ] when empty.
std::string GroupListText(const google::protobuf::RepeatedPtrField<std::string>& ids) {
  std::string text = "[ ";
  for (int i = 0; i < ids.size(); ++i) text += (i ? ", \"" : "\"") + ids.Get(i) + "\"";
  return text + (ids.empty() ? "]" : " ]");
}

}  // namespace


// An empty function removes the check. The map therefore holds no empty functions, and
// ProductDeliveryReady can call whatever it finds.
void SetProductDeliveryReady(int32_t productType, std::function<bool()> ready) {
  if (ready) ReadyChecks()[productType] = std::move(ready);
  else ReadyChecks().erase(productType);
}

// A type without a check counts as ready. This does not say that a delivery is installed;
// CanDeliver asks for both.
bool ProductDeliveryReady(int32_t productType) {
  auto it = ReadyChecks().find(productType);
  return it == ReadyChecks().end() || it->second();
}

// A type has one delivery: a second replaces the first, and an empty one uninstalls it. Without
// one, CanDeliver refuses the types outside its fixed list and their payments are kept instead of
// granted.
void StoreUIModel::SetProductDelivery(ProductType type, ProductDelivery delivery) {
  if (delivery) Deliveries()[type] = std::move(delivery);
  else Deliveries().erase(type);
}

// Decides whether a payment may be granted now, for the purchase manager's delivery check, for
// GetIPAReward and for the purchases kept in the save. It must stay in step with RouteDelivery: a
// new type needs a case there as well as an installed delivery, because GetIPAReward marks the
// transaction delivered before routing, and the default case there grants nothing.
bool StoreUIModel::CanDeliver(const ShopConfig& shopConfig) {
  switch (static_cast<ProductType>(shopConfig.ProductType())) {
    // Delivered here, through callbacks, or routed nowhere.
    case ProductType::Gem:
    case ProductType::Coin:
    case ProductType::Bundle:
    case ProductType::None1:
    case ProductType::None2:
    case ProductType::Gold:
    case ProductType::ActivityToken:
      return true;
    default: {
      auto it = Deliveries().find(static_cast<ProductType>(shopConfig.ProductType()));
      return it != Deliveries().end() && it->second && ProductDeliveryReady(shopConfig.ProductType());
    }
  }
}

bool StoreUIModel::CanDeliverProduct(const std::string& productId) {
  auto row = ShopRowByProductId(productId);
  return row && CanDeliver(*row);
}

// ---- wiring ----

void StoreUIModel::Init() {
  // LevelUiServices is given only the address, so the object is static and stays valid until the
  // program ends.
  static LevelStore levelStore;
  LevelUiServices::SetStore(&levelStore);
  CommonUtils::SetStoreProductSource(
      {[](const ShopConfig& row) { return StoreUIModel::Instance()->GetLocalizedPrice(row.Id()); },
       [](const ShopConfig& row) { return StoreLink::HasOwnedProduct(row.Product_Id()); }});
  // A paid product the game cannot grant yet stays open, not consumed.
  StoreLink::SetDeliveryCheck([](const std::string& productId) { return CanDeliverProduct(productId); });
  RemoveAdsModel::Instance().Init();
  InstallLobbyStart();
}

// ---- selling ----

void StoreUIModel::Purchase(int purchaseId, const BIIAPExtra* iAPBIPara) {
  // The record is kept in the model because the result arrives later in OnPurchased and carries no
  // placement of its own. A null argument leaves the previous record in use. The pointer can
  // already be the model's own record, since OpenStore hands that one to the window; then there is
  // nothing to copy.
  if (iAPBIPara && iAPBIPara != &m_IAPBIPara) m_IAPBIPara = *iAPBIPara;
  auto row = GameConfigManager::Instance()->GetShopConfig(purchaseId);
  const std::string productId = row ? row->Product_Id() : std::string();
  // Sent before the checks below, so a click is counted even when nothing can be sold; for an
  // unknown item the product id is empty.
  SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_CLICK, m_IAPBIPara.placement,
            BiEventRM9::MONETIZATION_EVENT_REASON_IAP_NONE, BiEventRM9::ITEM_DIAMOND, 0, productId, "",
            m_IAPBIPara.data1, m_IAPBIPara.data2, "");
  const auto catalogue = StoreLink::Catalogue();
  if (!catalogue || catalogue->empty()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_cannot_connect_to_google_play");
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  if (purchaseId < 1) return;
  if (!row) {
    engine::Debug::LogError("[store] shop item " + std::to_string(purchaseId) + " is not in the shop table");
    return;
  }
  // Opened only after the early returns above, as none of them closes it. Both paths below lead to
  // OnPurchased, which does.
  WaitingManager::Instance()->OpenWindow(kSpinnerTimeOut, 0);
  if (StoreLink::IsProductAlreadyOwned(productId)) {
    // Paid before and not delivered: deliver that payment instead of buying again.
    DeliverUnfulfilledPayments(productId);
    return;
  }
  StoreOfferServices::Get().SetAdSpecialOrder();
  StoreLink::PurchaseProduct(productId, ResultToModel());
}

// Receives the answers for new purchases and for payments delivered later. A grant needs both
// success and a transaction id; with a known shop row, every other answer takes the failure
// branch.
void StoreUIModel::OnPurchased(bool success, const std::string& productId,
                               const std::optional<std::string>& transactionId, int failureReason,
                               const std::string& failureReasonName) {
  // Only an open spinner is closed: its close breaks the lobby queue, which a
  // delivery check with nothing to deliver must not do.
  if (WaitingManager::Instance()->IsOpening()) WaitingManager::Instance()->CloseWindow();
  auto row = ShopRowByProductId(productId);
  if (!row) {
    if (success && transactionId) {
      // Paid but not deliverable now: kept in the save, delivered once the
      // shop table knows the product again (next delivery of undelivered payments).
      engine::Debug::LogError("[store] purchase of " + productId +
                              " has no shop row; kept for a later delivery");
      if (auto* cook = Economy::detail::Cook()) {
        // The entry is the product id, one space and the transaction id, for example pack_a T1.
        // DeliverUnfulfilledPayments splits it at the first space, so a product id must not
        // contain one.
        cook->UndeliveredPurchases.Add(productId + " " + *transactionId);
        CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
      }
    } else if (!productId.empty()) {
      engine::Debug::LogWarning("[store] purchase result for " + productId + " has no shop row");
    }
    return;
  }
  if (success && transactionId) {
    GetIPAReward(*row, *transactionId);
    auto& level = GameBIManager::Instance()->LevelInfo;
    level.set_inlevel_payment_amount(level.inlevel_payment_amount() + row->Price());
  } else {
    if (row->ProductType() == static_cast<int>(ProductType::BeginnerBundle))
      RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_STARTER_PACK_PURCHASE_FAIL, failureReasonName);
    // A cancel by the player is reported apart from failures; every other code is sent as a
    // failure.
    const auto reason = failureReason == StoreLink::kUserCancelled ? BiEventRM9::MONETIZATION_EVENT_REASON_IAP_CANCEL
                                                                   : BiEventRM9::MONETIZATION_EVENT_REASON_IAP_FAIL;
    SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_NOT_SUCCESS, m_IAPBIPara.placement, reason,
              BiEventRM9::ITEM_DIAMOND, 0, productId, "", m_IAPBIPara.data1, m_IAPBIPara.data2, "");
    InvokeIPARewardCallback(false, row->ProductType(), *row, m_IAPBIPara);
    InvokeIPARewardCallback(false, kEveryProductType, *row, m_IAPBIPara);
  }
  // Sent after success and failure alike, but not when the shop row is unknown. A delivered gem
  // pack has already sent it once from BuyGemShopItem.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
}

// Grants a paid purchase once for as long as its transaction id is in the kept list. The order
// matters: a repeated id leaves first, an undeliverable type is kept for later, and only then is
// the id recorded, the callbacks run, the goods routed and the save written. An empty id or the id
// 0 is not tracked, so it is neither stopped as a repeat nor kept.
void StoreUIModel::GetIPAReward(const ShopConfig& shopConfig, const std::string& transactionID) {
  auto* cook = Economy::detail::Cook();
  const bool realTransaction = !transactionID.empty() && transactionID != "0";
  if (cook && realTransaction) {
    if (cook->DeliveredTransactionIds.Contains(transactionID)) {
      engine::Debug::LogWarning("[store] transaction of " + shopConfig.Product_Id() +
                                " was delivered before; nothing granted again");
      return;
    }
  }
  if (!CanDeliver(shopConfig)) {
    // Not granted and not marked delivered: kept in the save until the
    // type's delivery is installed (next delivery of undelivered payments).
    engine::Debug::LogError("[store] " + shopConfig.Product_Id() +
                            " has no delivery installed; kept for a later delivery");
    const std::string kept = shopConfig.Product_Id() + " " + transactionID;
    // The same payment can be reported again while its type is still undeliverable; the check
    // keeps a single entry for it.
    if (cook && realTransaction && !cook->UndeliveredPurchases.Contains(kept)) {
      cook->UndeliveredPurchases.Add(kept);
      CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
    }
    return;
  }
  if (cook && realTransaction) {
    // Recorded before anything is granted, so a callback below that triggers the same transaction
    // again is turned away. With 200 ids kept, one more drops the entry at index 0.
    cook->DeliveredTransactionIds.Add(transactionID);
    while (cook->DeliveredTransactionIds.Count() > kDeliveredIdsKept) cook->DeliveredTransactionIds.RemoveAt(0);
  }
  m_IAPBIPara.productId = GetProductId(shopConfig);
  m_IAPBIPara.transactionId = transactionID;
  InvokeIPARewardCallback(true, shopConfig.ProductType(), shopConfig, m_IAPBIPara);
  InvokeIPARewardCallback(true, kEveryProductType, shopConfig, m_IAPBIPara);
  try {
    // An exception is logged and goes no further, so the offer triggers are still reset and the
    // save is still written.
    RouteDelivery(shopConfig, transactionID);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[store] delivery of ") + shopConfig.Product_Id() + " failed: " + e.what());
  }
  StoreOfferServices::Get().ResetPushBundleTrigger();
  CommonUtils::ResetOpenStoreTimesWithoutPayment();
  // The grant and its transaction id reach the disk together, before the
  // purchase manager drops its record of the payment.
  if (cook) CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
}

// Chooses who hands out the goods. Gem packs and bundles are granted by this class, None2 goes to
// the remove-ads model, and the types that call delivered go to the delivery installed for them.
// By this point GetIPAReward has passed CanDeliver and run the reward callbacks.
void StoreUIModel::RouteDelivery(const ShopConfig& row, const std::string& tid) {
  const auto type = static_cast<ProductType>(row.ProductType());
  // Passes the purchase to the delivery installed for its type and warns when there is none. The
  // text argument appears only in that warning.
  auto delivered = [&](const char* what) {
    auto it = Deliveries().find(type);
    if (it != Deliveries().end() && it->second) {
      it->second(row, tid, m_IAPBIPara);
      return true;
    }
    engine::WarnSeamUnfilled(std::string("StoreUIModel::SetProductDelivery(") + what + ")",
                          "the product is not delivered");
    return false;
  };
  switch (type) {
    case ProductType::Gem:
      BuyGemShopItem(row, tid, nullptr);
      // Recorded only for gem packs and bundles; the last recorded price decides which pack
      // GetShowShopItemsByOrder puts first.
      RecordRecharge(row.Price());
      break;
    // Nothing is routed for these types; what they bring is up to the reward callbacks that ran
    // before.
    case ProductType::Coin:
    case ProductType::None1:
      break;
    case ProductType::Bundle:
      RecordRecharge(row.Price());
      DeliverBundle(row, tid);
      shopPurchase2Controller::Open(GetShopConfigById(row.Id()));
      break;
    case ProductType::BeginnerBundle:
      // The starter pack's goods come with the delivery; the pop-up only shows them.
      shopPurchase3Controller::Open(GetShopConfigById(row.Id()));
      delivered("BeginnerBundle");
      break;
    case ProductType::None2:
      RemoveAdsModel::Instance().TryPopRewardUi(row, tid);
      break;
    case ProductType::MoreGuest: delivered("MoreGuest"); break;
    case ProductType::ActivityToken:
      // Event level bundles and the token store deliver through their
      // callbacks; only an event with its own bundle table installs a delivery.
      if (auto it = Deliveries().find(type); it != Deliveries().end() && it->second) it->second(row, tid, m_IAPBIPara);
      break;
    case ProductType::Gold:
      // CanDeliver accepts this type without an installed delivery, so a missing one is normal
      // here and gives no warning.
      if (auto it = Deliveries().find(type); it != Deliveries().end() && it->second) it->second(row, tid, m_IAPBIPara);
      break;
    case ProductType::Discount: delivered("Discount"); break;
    case ProductType::TimeLimitBundle: delivered("TimeLimitBundle"); break;
    case ProductType::PiggyBank: delivered("PiggyBank"); break;
    case ProductType::BuyEnergy: delivered("BuyEnergy"); break;
    case ProductType::MonthCard: delivered("MonthCard"); break;
    case ProductType::PushBundle: delivered("PushBundle"); break;
    case ProductType::LevelRushCard: delivered("LevelRushCard"); break;
    case ProductType::RogueLikeBuyEnergy: delivered("RogueLikeBuyEnergy"); break;
    case ProductType::FiveOffers: delivered("FiveOffers"); break;
    case ProductType::FoodFestival: delivered("FoodFestival"); break;
    case ProductType::LimitOffers: delivered("LimitOffers"); break;
    case ProductType::WeeklyDiamonds: delivered("WeeklyDiamonds"); break;
    case ProductType::UpgradePackage: delivered("UpgradePackage"); break;
    case ProductType::EndlessTreasure2022: delivered("EndlessTreasure2022"); break;
    default:
      break;
  }
}

// Credits the diamonds, reports the sale and shows the result. saleShopConfig changes only the
// product id in the analytics; the amounts and popups come from shopConfig. For example, an amount
// of 100 with multiplier 2 and an extra of 50 shown apart credits (100 + 50) * 2 = 300; the first
// popup shows 250 and its button opens a second one with 50.
void StoreUIModel::BuyGemShopItem(const ShopConfig& shopConfig, const std::string& transactionID,
                                  const ShopConfig* saleShopConfig) {
  auto& offers = StoreOfferServices::Get();
  int64_t amount = shopConfig.Amount();
  int multiplier = 1;
  // Only the Gem type is multiplied, and a multiplier below 1 counts as 1, so an offer cannot
  // shrink the pack.
  if (shopConfig.ProductType() == static_cast<int>(ProductType::Gem)) multiplier = std::max(offers.GemMultiplier(shopConfig.Id()), 1);
  int bonus = 0;
  const auto newPlayer = offers.TakeNewPlayerBonus(shopConfig.Id());
  if (newPlayer.extra > 0) {
    amount += newPlayer.extra;
    if (newPlayer.showApart) bonus = newPlayer.extra;
  }
  // Single precision, truncated toward zero, as the pack tables were tuned.
  const float product = static_cast<float>(multiplier) * static_cast<float>(amount);
  // As a float INT32_MAX becomes 2147483648, so the test catches each product too large for an
  // int, whose conversion would be undefined. Floats hold whole numbers exactly only up to
  // 16777216, so 16777217 is credited as 16777216.
  const int total = product >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int>(product);
  // The transaction id 0, which GetIPAReward does not count as a real transaction either, is
  // booked as a shop sale and not as an in-app purchase.
  RMBI::ItemChangeReasonArgs args(transactionID == "0" ? BiEventRM9::ITEM_CHANGE_REASON_SHOP_SALE
                                                       : BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = GetProductId(saleShopConfig ? *saleShopConfig : shopConfig);
  args.data2 = transactionID;
  DiamondModel::Instance()->AddDiamond(total, args, GetWay::Paid, false, nullptr);
  // The max keeps a negative total from turning into a huge unsigned value. If the reward table
  // has no id 101 the event is not sent, though the diamonds are already credited.
  SendMonetizationIAPBI(shopConfig, ParseRewardId(101), static_cast<uint32_t>(std::max(total, 0)), transactionID,
                        saleShopConfig);
  auto row = GetShopConfigById(shopConfig.Id());
  if (auto* popup = shopPurchaseController::Open(row, total - bonus); popup && bonus >= 1) {
    // The button is pressed after this method has returned, so row and bonus are captured by
    // value; the shared pointer keeps the shop row alive.
    popup->SetButtonCallback([row, bonus] { shopPurchaseController::Open(row, bonus); });
  }
  offers.AddGemBuyCount(shopConfig.Id());
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
}

// Uses the first bundle entry whose ShopItemId equals the row's id; without one it logs and grants
// nothing. Item ids and counts are parallel lists, and both loops end with the shorter one, so an
// id without a count is not granted.
void StoreUIModel::DeliverBundle(const ShopConfig& row, const std::string& tid) {
  const auto& bundles = GameConfigManager::Instance()->BundleConfigs;
  std::shared_ptr<Config::BundleConfig> bundle;
  if (bundles)
    for (const auto& b : *bundles)
      if (b && b->ShopItemId() == row.Id()) {
        bundle = b;
        break;
      }
  if (!bundle) {
    engine::Debug::LogError("[store] bundle row " + std::to_string(row.Id()) + " has no bundle table entry");
    return;
  }
  const auto& ids = bundle->BundleItemList();
  const auto& counts = bundle->BundleItemCountList();
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = row.Product_Id();
  args.data2 = tid;
  auto amountAt = [&](size_t i) {
    return static_cast<uint32_t>(std::clamp<int64_t>(counts[i], 0, UINT32_MAX));
  };
  // The first diamond entry goes out as paid diamonds with their analytics.
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    auto reward = RewardAt(ParseRewardId(ids[i]));
    if (reward && reward->Type() == static_cast<int>(Config::RewardType::Gem)) {
      // An amount above INT32_MAX is cut to it first, because the cast to int could not hold it.
      DiamondModel::Instance()->AddDiamond(static_cast<int>(std::min<uint32_t>(amountAt(i), INT32_MAX)), args,
                                           GetWay::Paid, false, &m_IAPBIPara);
      break;
    }
  }
  for (size_t i = 1; i < counts.size() && i < ids.size(); ++i)
    CommonUtils::AddReward(ParseRewardId(ids[i]), amountAt(i), args, &m_IAPBIPara, GetWay::Paid);
}

// Works in two steps: purchases kept in the save are tried at once, then the server is asked for
// open payments and the purchase manager completes them. productId goes only to the second step;
// the kept purchases are tried whichever product was asked for. Results of the second step arrive
// in OnPurchased.
void StoreUIModel::DeliverUnfulfilledPayments(const std::string& productId) {
  // Purchases paid while the shop table lacked their row.
  if (auto* cook = Economy::detail::Cook(); cook && cook->UndeliveredPurchases.Count() > 0) {
    // The loop runs over a copy, because it removes entries from the stored list.
    const auto kept = cook->UndeliveredPurchases.Items();
    for (const auto& entry : kept) {
      const auto space = entry.find(' ');
      if (space == std::string::npos) continue;
      // In pack_a T1 the space is at index 6: the first six characters name the product, and the
      // text from index 7 on is the transaction id.
      auto row = ShopRowByProductId(entry.substr(0, space));
      // Tested before the removal, so a purchase that still cannot be delivered simply keeps its
      // entry.
      if (!row || !CanDeliver(*row)) continue;
      // Removed before the grant, so the save written by GetIPAReward holds the goods, the
      // transaction id and the shortened list together.
      cook->UndeliveredPurchases.Remove(entry);
      GetIPAReward(*row, entry.substr(space + 1));
    }
  }
  APIManager::Instance()->Send<Protocol::CListUnfulfilledPayments, Protocol::SListUnfulfilledPayments>(
      Protocol::CListUnfulfilledPayments{},
      [productId](const Protocol::SListUnfulfilledPayments& reply) {
        // The manager gets the payment ids of the whole reply before it is asked to complete
        // anything.
        for (const auto& payment : reply.payments())
          StoreLink::SetUnfulfilledPaymentId(payment.product_id(), payment.payment_id());
        StoreLink::CompleteUnfulfilledPayment(productId, ResultToModel());
      },
      [productId](ErrorCode code, const std::string& message, const Protocol::SListUnfulfilledPayments*) {
        engine::Debug::LogError("[store] list unfulfilled payments error : " + Protocol::EnumValueText(code) + ", " +
                                message);
        // A payment paid on the platform is still delivered from the local
        // record (its payment id from the prepare step) when the list fails.
        StoreLink::CompleteUnfulfilledPayment(productId, ResultToModel());
      });
}

void StoreUIModel::AddOnGetIPARewardCallback(const std::string& id, RewardCallback callback, int productType) {
  AddCallback(m_onGetIPAReward, id, Checked(std::move(callback)), productType);
}

// These run when a purchase with a known shop row ends without success or without a transaction
// id; GetIPAReward does not call them.
void StoreUIModel::AddOnIPARewardFailedCallback(const std::string& id, RewardCallback callback, int productType) {
  AddCallback(m_onIPARewardFailed, id, Checked(std::move(callback)), productType);
}

void StoreUIModel::InvokeIPARewardCallback(bool success, int productType, const ShopConfig& shopConfig,
                                           BIIAPExtra& bi) {
  auto& map = success ? m_onGetIPAReward : m_onIPARewardFailed;
  auto it = map.find(productType);
  if (it == map.end()) return;
  // A copy: a callback may register another.
  const auto list = it->second;
  for (const auto& [id, callback] : list) {
    // One failing callback must not stop the callbacks after it or the delivery that follows, so
    // no exception leaves the loop.
    try {
      callback(shopConfig, bi);
    } catch (const std::exception& e) {
      engine::Debug::LogError("[store] reward callback " + id + " failed: " + e.what());
    } catch (...) {
      engine::Debug::LogError("[store] reward callback " + id + " failed");
    }
  }
}

// ---- analytics ----

void StoreUIModel::SendMonetizationIAPBI(const ShopConfig& shopConfig, int rewardsConfigIndex, uint32_t value,
                                         const std::string& transactionId, const ShopConfig* saleShopConfig) {
  // Reports a successful sale of one reward. rewardsConfigIndex is a row position as returned by
  // ParseRewardId; a caller holding a reward id uses SendMonetizationIAPBIByRewardId. For an
  // unknown row nothing is sent. Placement, data1 and data2 come from the record stored by the
  // last seller.
  const std::string productId = GetProductId(saleShopConfig ? *saleShopConfig : shopConfig);
  auto reward = RewardAt(rewardsConfigIndex);
  if (!reward) return;
  BiEventRM9::Item item = BiEventRM9::ITEM_COIN;
  switch (static_cast<Config::RewardType>(reward->Type())) {
    case Config::RewardType::Gem: item = BiEventRM9::ITEM_DIAMOND; break;
    case Config::RewardType::Coin: item = BiEventRM9::ITEM_COIN; break;
    case Config::RewardType::Energy: item = BiEventRM9::ITEM_ENERGY; break;
    case Config::RewardType::InfinityEnergy: item = BiEventRM9::ITEM_ENERGY_INFINITE; break;
    case Config::RewardType::Boost: item = BiEventRM9::ITEM_BOOST; break;
    case Config::RewardType::ActivityToken: item = BiEventRM9::ITEM_EVENT_TOKEN; break;
    // Reward types without a case above are reported as coins.
    default: item = BiEventRM9::ITEM_COIN; break;
  }
  SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, m_IAPBIPara.placement,
            BiEventRM9::MONETIZATION_EVENT_REASON_IAP_NONE, item, value, productId, transactionId, m_IAPBIPara.data1,
            m_IAPBIPara.data2, std::to_string(reward->Id()));
}

void StoreUIModel::SendMonetizationIAPBIByRewardId(const ShopConfig& shopConfig, int rewardConfigId, uint32_t value,
                                                   const std::string& transactionId,
                                                   const ShopConfig* saleShopConfig) {
  SendMonetizationIAPBI(shopConfig, ParseRewardId(rewardConfigId), value, transactionId, saleShopConfig);
}

// Takes the placement from the caller and leaves m_IAPBIPara alone, so showing a product does not
// disturb the record of a running purchase.
void StoreUIModel::SendMonetizationDisplayBI(BIIAPExtra::Placement placement, const ShopConfig& shopConfig) {
  BiEventRM9::MonetizationIAPEvent event;
  event.set_monetization_event_type(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_DISPLAY);
  event.set_placement(placement);
  event.set_product_id(GetProductId(shopConfig));
  RMBI::SendEvent(event);
}

// ---- recharge record, catalogue and prices ----

void StoreUIModel::RecordRecharge(float price) {
  if (auto* cook = Economy::detail::Cook()) cook->RechargedValues.Add(price);
}

// The price of the last recorded purchase, not a sum; 0 when nothing was recorded or there is no
// save.
float StoreUIModel::GetRechargedValue() const {
  auto* cook = Economy::detail::Cook();
  if (!cook || cook->RechargedValues.Count() == 0) return 0;
  return cook->RechargedValues[cook->RechargedValues.Count() - 1];
}

std::string StoreUIModel::GetProductId(const ShopConfig& shopConfig) { return shopConfig.Product_Id(); }

std::shared_ptr<ShopConfig> StoreUIModel::GetShopConfigById(int shopConfigId) {
  const auto& rows = GameConfigManager::Instance()->ShopConfigs;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row && row->Id() == shopConfigId) return row;
  return nullptr;
}

// Needs a row for the item, a started purchase service and a catalogue entry with the row's
// product id; if one is missing the result is empty. The catalogue is built anew on each call.
std::optional<std::string> StoreUIModel::GetLocalizedPrice(int shopItemId) const {
  const auto& dic = GameConfigManager::Instance()->ShopConfigsDic;
  auto it = dic.find(shopItemId);
  if (it == dic.end() || !it->second) return std::nullopt;
  const auto catalogue = StoreLink::Catalogue();
  if (!catalogue) return std::nullopt;
  for (const auto& product : *catalogue)
    if (product.storeId == it->second->Product_Id()) return product.localizedPrice;
  return std::nullopt;
}

std::string StoreUIModel::GetPrice(int shopItemId) const {
  const auto& dic = GameConfigManager::Instance()->ShopConfigsDic;
  auto it = dic.find(shopItemId);
  if (it == dic.end() || !it->second) return {};
  if (auto price = GetLocalizedPrice(shopItemId)) return *price;
  return "$" + ShortestDecimal(it->second->Price());
}

// One item without a platform price is enough for false; the table price that GetPrice falls back
// to does not count.
bool StoreUIModel::IsHasRemoveAdsProductInfo() const {
  return std::all_of(std::begin(kRemoveAdsItems), std::end(kRemoveAdsItems),
                     [this](int id) { return GetLocalizedPrice(id).has_value(); });
}

bool StoreUIModel::GetNoADSState() const { return RemoveAdsModel::Instance().GetNoADSState(); }

bool StoreUIModel::HasNetwork() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// ---- store window ----

UIWindow* StoreUIModel::OpenStore(UIWindowType windowType, StoreType storeType, const BIIAPExtra* iAPBIPara,
                                  Position biPos, int levelId, BoostTypeEnum boostTypeEnum) {
  BiParm parm;
  parm.storeType = storeType;
  parm.data1 = PositionName(biPos);
  parm.data2 = BiTabType(storeType);
  // The level -1 stands for none and leaves the field blank; level 12 gives the text 12.
  parm.data3 = levelId == -1 ? std::string() : std::to_string(levelId);
  parm.boostTypeEnum = boostTypeEnum;
  if (iAPBIPara && iAPBIPara != &m_IAPBIPara) m_IAPBIPara = *iAPBIPara;
  // The window gets the model's copy of the record: the seller's may be gone.
  const BIIAPExtra* extra = iAPBIPara ? &m_IAPBIPara : nullptr;
  // std::any gives its value back only under the exact type, so the window must ask for BiParm and
  // for const BIIAPExtra*. The pointer leads to the model's live record, which the next OpenStore
  // or Purchase with a record of its own overwrites.
  return UIManager::Instance()->OpenWindow(kStoreWindowPath, windowType, {std::any(parm), std::any(extra)});
}

std::string StoreUIModel::BiTabType(StoreType storeType) {
  switch (storeType) {
    case StoreType::Boost: return "boost";
    case StoreType::Purchase: return "diamond";
    case StoreType::Giftbag: return "bundle";
    default: return "";
  }
}

// A missing scene machine counts as the lobby.
StoreUIModel::Position StoreUIModel::BiDefaultPosition() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::Game ? Position::level : Position::lobby;
}

// Reorders the vector in place and returns the same one: the recommended pack, then the dearer
// ones rising, then the others falling. With a last recharge of 20 the prices 5, 10, 20, 50, 100
// become 20, 50, 100, 10, 5.
std::vector<std::shared_ptr<ShopConfig>>& StoreUIModel::GetShowShopItemsByOrder(
    std::vector<std::shared_ptr<ShopConfig>>& items) {
  if (items.empty()) return items;
  const float last = Instance()->GetRechargedValue();
  int best = -1;
  float bestDiff = 9999999;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const float d = items[i]->Price() - last;
    // While bestDiff is positive only dearer packs were found, and the first pack at or below the
    // last price replaces them even if it is further away: with a last price of 20, 25 gives way
    // to 5. From then on only a nearer pack at or below can win. The result is the dearest pack
    // not above the last price, or else the cheapest one above it.
    if (bestDiff > 0) {
      if (d <= 0 || std::fabs(d) < std::fabs(bestDiff)) {
        best = static_cast<int>(i);
        bestDiff = d;
      }
    } else if (d <= 0 && std::fabs(d) < std::fabs(bestDiff)) {
      best = static_cast<int>(i);
      bestDiff = d;
    }
  }
  if (best < 0) {
    engine::Debug::LogError("[store] no recommended diamond pack; the first is shown first");
    best = 0;
  }
  // Taken out before the sort so that it can go in front whatever its price; the copied pointer
  // keeps the row alive after the erase.
  auto recommended = items[static_cast<size_t>(best)];
  items.erase(items.begin() + best);
  const float s = recommended ? recommended->Price() : 0;
  auto price = [](const std::shared_ptr<ShopConfig>& row) { return row ? row->Price() : 0.0f; };
  // Rows of equal price keep the order they came in, and a null row counts as price 0.
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
    const bool aAbove = price(a) > s, bAbove = price(b) > s;
    if (aAbove != bAbove) return aAbove;
    return aAbove ? price(a) < price(b) : price(a) > price(b);
  });
  items.insert(items.begin(), recommended);
  return items;
}

// Once AlwaysNewStore is set no further request goes out, and nothing here clears it. Until then
// the groups are asked for again at each call, which the lobby arrival makes.
void StoreUIModel::TryGetNewStoreTest() {
  auto* cook = Economy::detail::Cook();
  if (!cook || cook->AlwaysNewStore()) return;
  APIManager::Instance()->Send<Protocol::CGetTestGroups, Protocol::SGetTestGroups>(
      Protocol::CGetTestGroups{},
      [](const Protocol::SGetTestGroups& reply) {
        const auto& ids = reply.group_ids();
        if (std::find(ids.begin(), ids.end(), "ShopUiTest_B") != ids.end()) {
          // The reply comes later, so the save is looked up again instead of using the pointer
          // from above.
          if (auto* c = Economy::detail::Cook()) c->AlwaysNewStore = true;
        }
        engine::Debug::Log("cget test groups success " + GroupListText(ids));
      },
      [](ErrorCode code, const std::string& message, const Protocol::SGetTestGroups*) {
        engine::Debug::LogError("cget test groups error : " + Protocol::EnumValueText(code) + ", " + message);
      });
}

}  // namespace Corvane
