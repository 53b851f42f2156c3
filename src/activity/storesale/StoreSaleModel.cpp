/*
 * Decides which gem packs carry a store sale and what a purchase or wheel spin under it brings.
 * Server rows, cached as JSON, pass through ParseActivityServerData into SaleConfigs, one entry a
 * pack, while buy counts, claimed coupons and drawn spins live in the saved record of the pack and
 * its sale instance. GetStoreSaleType settles an entry's time and opening conditions, and the open
 * checks add the buy count and the claim. Code that changes entries, counts or claims has to call
 * SetRedPoint and UpdateDataEvent afterwards, or the lobby and store keep showing the old state.
 */
#include "activity/storesale/StoreSaleModel.h"

#include <utility>

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "activity/ActivityModel.h"
#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/StarterPackModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "assets/AssetConfigController.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "net/APIManager.h"
#include "net/MessageText.h"
#include "protocol/EnumText.h"
#include "sdk/Utils.h"
#include "protocol/shop.proto.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageShopRecords.h"
#include "ui/NoticeController.h"

namespace Corvane {
namespace {

namespace Protocol = CorvaneKit::Network::API::Protocol;
using Type = StoreSaleGemType;
constexpr int kGemProduct = static_cast<int>(StoreUIModel::ProductType::Gem);

// A function-local static is built on first use, so setting the opener works even during another
// file's static initialisation. It stays empty until set, and callers test it before calling.
StoreSaleModel::WindowOpener& Opener() {
  static StoreSaleModel::WindowOpener opener;
  return opener;
}
StoreSaleModel::WheelOpener& Wheel() {
  static StoreSaleModel::WheelOpener opener;
  return opener;
}

// Reads the digits from left to right, so "120" goes 1, 12, 120. Any other character makes the
// whole result 0, as do an empty text and a missing asset controller.
uint64_t VersionCode() {
  auto* assets = CorvaneKit::Asset::AssetConfigController::Instance();
  if (!assets) return 0;
  uint64_t value = 0;
  for (char c : assets->VersionCode) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

// These types open only after the player has claimed their coupon; HandselMultiples needs no
// claim.
bool IsCouponType(Type t) { return t == Type::SecondDiscount || t == Type::BuyGetFree || t == Type::BuyGetSpin; }

// CommonUtils::AddReward is given a position in the reward table, while the wheel's slots carry
// reward ids. Null rows are passed over but still count towards the position; -1 means no such id
// or no table.
int RewardIndexOfId(int rewardId) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == rewardId) return static_cast<int>(i);
  return -1;
}

void ShowContactSupport() {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_notice_order_resend_contactus");
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace

const char* StoreSaleTypeName(StoreSaleGemType type) {
  switch (type) {
    case Type::HandselMultiples: return "HandselMultiples";
    case Type::SecondDiscount: return "SecondDiscount";
    case Type::BuyGetFree: return "BuyGetFree";
    case Type::BuyGetSpin: return "BuyGetSpin";
    default: return "Normal";
  }
}

// ---- one entry ----

std::shared_ptr<CorvaneKit::Storage::StorageStoreSaleItem> StoreSaleConfigModel::GetStorageData() const {
  // The record is found by pack and sale instance together, so a new instance on the same pack
  // does not take over the buy count, claim or drawn spin of the former one. A Normal entry has no
  // record, so callers have to expect null.
  if (RawType == Type::Normal) return nullptr;
  auto* cook = Offers::Cook();
  return cook ? cook->StoreSaleEntry(ShopItemId, StoreSaleInsId) : nullptr;
}

// The type in force now: RawType while the sale runs, otherwise Normal. Both bounds are exclusive:
// with a start of 1000 and an end of 2000 it runs from 1001 to 1999. With ignoreEndTime it still
// counts at 2000 and later, which lets a late purchase be settled, but the start, ManualEnd and
// the opening conditions hold all the same.
StoreSaleGemType StoreSaleConfigModel::GetStoreSaleType(bool ignoreEndTime) {
  if (RawType == Type::Normal) return Type::Normal;
  const uint64_t now = Offers::ServerNowMs();
  const bool endOk = ignoreEndTime || now < EndTime;
  bool openOk = false;
  auto saved = GetStorageData();
  if (saved && saved->IsIgnoreOpenType()) {
    openOk = true;
  } else if (ActivityModel::Instance()->CheckOpenType(OpenType, OpenTypeParam, "商城打折礼包") &&
             StoreSaleModel::Instance().IsOpenCommonCondition()) {
    // The opening conditions need to be met just once. From then on the saved flag answers for
    // this sale instance, so a player who later stops matching the open type keeps the sale.
    if (saved) saved->IsIgnoreOpenType = true;
    openOk = true;
  }
  return endOk && openOk && !ManualEnd && StartTime < now ? RawType : Type::Normal;
}

// Parses the wheel's slots on first success and keeps them with the entry; a failed parse is not
// remembered and is tried again at the next call. Null means no text, bad JSON, no "spin" array or
// no usable slot.
const std::map<int, StoreSaleBuyGetSpinSpinConfig>* StoreSaleConfigModel::GetSpinConfig() {
  if (Config.empty()) return nullptr;
  if (spin_) return &*spin_;
  // With exceptions switched off, malformed text gives a discarded value, which fails the object
  // test below instead of throwing.
  const auto root = nlohmann::json::parse(Config, nullptr, false);
  if (!root.is_object()) return nullptr;
  auto list = root.find("spin");
  if (list == root.end() || !list->is_array()) return nullptr;
  std::map<int, StoreSaleBuyGetSpinSpinConfig> slots;
  std::vector<int> order;
  auto number = [](const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  for (const auto& s : *list) {
    if (!s.is_object()) continue;
    StoreSaleBuyGetSpinSpinConfig slot{number(s, "Id"), number(s, "Type"), number(s, "Position"), number(s, "Value"),
                                       number(s, "Weight")};
    // The map sorts by Id, so the server's order is kept apart for the weighted draw. A repeated
    // Id keeps its first place in that order but takes the values of the last row, and it is not
    // drawn twice.
    if (!slots.contains(slot.Id)) order.push_back(slot.Id);
    slots[slot.Id] = slot;
  }
  if (slots.empty()) return nullptr;
  spin_ = std::move(slots);
  spinOrder_ = std::move(order);
  return &*spin_;
}

// The times are unsigned, so the comparison has to come before the subtraction; an ended sale
// would otherwise give a huge number instead of 0.
int64_t StoreSaleConfigModel::GetActivityLeftTime() const {
  const uint64_t now = Offers::ServerNowMs();
  return EndTime > now ? static_cast<int64_t>(EndTime - now) : 0;
}

std::string StoreSaleConfigModel::GetActivityLeftTimeString() const {
  return CommonUtils::FormatLongToTimeStr(GetActivityLeftTime(), false);
}

// ---- the model ----

StoreSaleModel& StoreSaleModel::Instance() {
  static StoreSaleModel model;
  return model;
}

void StoreSaleModel::SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }
void StoreSaleModel::SetWheelOpener(WheelOpener opener) { Wheel() = std::move(opener); }

// The openers given to SetWindowOpener and SetWheelOpener are not cleared.
void StoreSaleModel::ResetForTests() {
  SaleConfigs.clear();
  activityCheckDatas.clear();
  initedData = false;
  m_ActivityData.clear();
  m_ActivityDataFetchedTime = "0";
  autoOpened.clear();
}

// A cached reply that is still valid and parses spares the request, and it is applied only if no
// data was taken in during this run. An empty or unreadable cache falls through to the server.
void StoreSaleModel::RequestActivityInfosFromServer() {
  if (CommonUtils::IsLocalConfigValid(m_ActivityDataFetchedTime, 0)) {
    Protocol::SGetShopConfig cached;
    if (!m_ActivityData.empty() && google::protobuf::util::JsonStringToMessage(m_ActivityData, &cached).ok()) {
      if (!initedData) ParseActivityServerData(cached);
      return;
    }
  }
  Protocol::CGetShopConfig request;
  request.set_platform(Protocol::PLATFORM_GOOGLE);
  request.set_version(VersionCode());
  CorvaneKit::Network::API::APIManager::Instance()->Send<Protocol::CGetShopConfig, Protocol::SGetShopConfig>(
      request,
      [](const Protocol::SGetShopConfig& reply) {
        auto& model = StoreSaleModel::Instance();
        // The reply is applied before it is turned into JSON, so the sales work even when that
        // fails; the cache then keeps its former text and time.
        model.ParseActivityServerData(reply);
        std::string json;
        if (!google::protobuf::util::MessageToJsonString(reply, &json).ok()) return;
        model.m_ActivityData = std::move(json);
        model.m_ActivityDataFetchedTime = std::to_string(CorvaneKit::Utils::TotalSeconds());
      },
      [](Protocol::ErrorCode code, const std::string& text, const Protocol::SGetShopConfig* reply) {
        engine::Debug::LogWarning("获取商城打折礼包数据 error, error code : " + Protocol::EnumValueText(code) +
                                  ", string : " + text +
                                  ", message : " + (reply ? CorvaneKit::Network::API::MessageText(*reply) : ""));
      });
}

StoreSaleGemType StoreSaleModel::GetStoreSaleGemTypeFromStrType(const std::string& text) {
  if (text == "HANDSEL_MULTIPLES") return Type::HandselMultiples;
  if (text == "SECOND_DISCOUNT") return Type::SecondDiscount;
  if (text == "BUY_GET_FREE") return Type::BuyGetFree;
  if (text == "BUY_GET_SPIN") return Type::BuyGetSpin;
  return Type::Normal;
}

// Numbers other than 1 and 2 give None, which GetDisplayItem passes over as long as a running
// entry has a style.
StoreSaleGemDisplayStyle StoreSaleModel::GetStoreSaleGemDisplayStyleFromIntType(int number) {
  if (number == 2) return StoreSaleGemDisplayStyle::RedPoint;
  if (number == 1) return StoreSaleGemDisplayStyle::Button;
  return StoreSaleGemDisplayStyle::None;
}

// Each type needs its own numbers: StoreSaleData1 for all, StoreSaleData2 for the three coupon
// types and StoreSaleData3, the discounted item's id, for SecondDiscount. A zero is logged as an
// error. A sale ended by hand also gives false, but without a log.
bool StoreSaleModel::GemSaleCheckData(const StoreSaleConfigModel& e) {
  const char* fault = nullptr;
  if (e.StoreSaleData1 == 0) {
    fault = "Data1不应该为空";
  } else if (e.RawType == Type::SecondDiscount && e.StoreSaleData2 == 0) {
    fault = "Data2不应该为空";
  } else if (e.RawType == Type::SecondDiscount && e.StoreSaleData3 == 0) {
    fault = "Data3不应该为空";
  } else if ((e.RawType == Type::BuyGetFree || e.RawType == Type::BuyGetSpin) && e.StoreSaleData2 == 0) {
    fault = "Data2不应该为空";
  }
  if (fault) {
    engine::Debug::LogError(std::string("商城打折礼包: 打折类型") + StoreSaleTypeName(e.RawType) + fault);
    return false;
  }
  return !e.ManualEnd;
}

std::shared_ptr<StoreSaleConfigModel> StoreSaleModel::InitConfigs(const Protocol::ShopSaleConfig& r) {
  auto e = std::make_shared<StoreSaleConfigModel>();
  e->ShopItemId = static_cast<int>(r.shop_item_id());
  e->StoreSaleInsId = r.shop_sale_ins_id();
  e->StartTime = r.start_time();
  e->EndTime = r.end_time();
  e->ManualEnd = r.manual_end();
  e->StoreSaleData1 = r.shop_sale_data1();
  e->StoreSaleData2 = r.shop_sale_data2();
  e->StoreSaleData3 = r.shop_sale_data3();
  e->OpenType = r.open_type();
  e->OpenTypeParam = r.open_param();
  e->Config = r.config();
  e->RawType = GetStoreSaleGemTypeFromStrType(r.shop_sale_type());
  e->DisplayStyle = GetStoreSaleGemDisplayStyleFromIntType(r.display_style());
  // A rejected row stays as an entry of type Normal instead of being dropped, so that it still
  // replaces the pack's former entry and ends a sale that was running.
  if (!GemSaleCheckData(*e)) e->RawType = Type::Normal;
  return e;
}

// Merges a reply into SaleConfigs: packs it does not mention keep their entries. A row counts as
// unchanged when instance id, start, end and manual end are all the same; its entry then stays,
// along with any wheel slots already parsed.
void StoreSaleModel::ParseActivityServerData(const Protocol::SGetShopConfig& reply) {
  initedData = true;
  for (const Protocol::ShopSaleConfig& r : reply.shop_sale_configs()) {
    const int id = static_cast<int>(r.shop_item_id());
    auto it = activityCheckDatas.find(id);
    if (it != activityCheckDatas.end() && it->second.InsId == r.shop_sale_ins_id() &&
        it->second.StartTime == r.start_time() && it->second.EndTime == r.end_time() &&
        it->second.ManualEnd == r.manual_end())
      continue;
    activityCheckDatas[id] = {r.shop_sale_ins_id(), r.start_time(), r.end_time(), r.manual_end()};
    auto entry = InitConfigs(r);
    bool replaced = false;
    for (auto& existing : SaleConfigs)
      if (existing->ShopItemId == id) {
        // The new entry takes the old one's place in the list, which matters because GetOne and
        // GetCouponItem return the first match. Raw pointers handed out for the old entry must not
        // be used after this.
        existing = entry;
        replaced = true;
        break;
      }
    if (!replaced) SaleConfigs.push_back(entry);
  }
  // The red point is set before the events go out, so listeners that read it find the new value.
  SetRedPoint();
  UpdateDataEvent();
}

StoreSaleConfigModel* StoreSaleModel::Entry(int shopItemId) {
  for (auto& e : SaleConfigs)
    if (e->ShopItemId == shopItemId) return e.get();
  return nullptr;
}

// Null only for ids that are no gem product. A gem pack without a sale gets the shared blank_
// entry, reset on each such call, so two such results point to the same object; use the result at
// once and don't store it.
StoreSaleConfigModel* StoreSaleModel::GetGemSaleConfig(int shopItemId) {
  auto row = GameConfigManager::Instance()->GetShopConfig(shopItemId);
  if (!row || row->ProductType() != kGemProduct) return nullptr;
  if (auto* e = Entry(shopItemId)) return e;
  blank_ = StoreSaleConfigModel{};
  blank_.ShopItemId = shopItemId;
  return &blank_;
}

// For an entry of type Normal this logs an error and returns null, so callers should make sure
// first that the pack has a sale.
std::shared_ptr<CorvaneKit::Storage::StorageStoreSaleItem> StoreSaleModel::GetBuyData(int shopItemId) {
  auto* e = GetGemSaleConfig(shopItemId);
  if (!e) return nullptr;
  if (e->RawType == Type::Normal) {
    engine::Debug::LogError("商城打折礼包: 普通活动不应该获得购买信息");
    return nullptr;
  }
  return e->GetStorageData();
}

// Store sales wait until both the starter pack and the new-player offer are over: each has to be
// dead and unable to open.
bool StoreSaleModel::IsOpenCommonCondition() {
  auto& pack = StarterPackModel::Instance();
  auto& chef = NewChefModel::Instance();
  return pack.IsDead() && !pack.CheckIfCanOpen(false) && chef.IsDead() && !chef.CheckIfCanOpen();
}

// Good for one purchase: the first raises the buy count to 1 and closes it.
bool StoreSaleModel::IsHandselMultiplesOpen(int id, bool ignoreEndTime) {
  if (!IsOpenCommonCondition()) return false;
  auto* e = GetGemSaleConfig(id);
  if (!e || e->GetStoreSaleType(ignoreEndTime) != Type::HandselMultiples) return false;
  auto saved = e->GetStorageData();
  return saved && saved->BuyCount() < 1;
}

// Takes the gem pack's id or the discounted item's. With StoreSaleData1 at 2 it is open at counts
// 0 and 1 and closed from 2 on, that is, after the discounted purchase. The coupon has to be
// claimed.
bool StoreSaleModel::IsSecondDiscountOpen(int id, bool ignoreEndTime) {
  if (!IsOpenCommonCondition()) return false;
  auto* e = GetGemSaleConfig(GetOriginalShopItemId(id));
  if (!e || e->GetStoreSaleType(ignoreEndTime) != Type::SecondDiscount) return false;
  auto saved = e->GetStorageData();
  return saved && saved->BuyCount() <= e->StoreSaleData1 - 1 && saved->IsClaimCard();
}

bool StoreSaleModel::IsBuyGetFreeOpen(int id, bool ignoreEndTime) { return IsOpen(Type::BuyGetFree, id, ignoreEndTime); }
bool StoreSaleModel::IsBuyGetSpinOpen(int id, bool ignoreEndTime) { return IsOpen(Type::BuyGetSpin, id, ignoreEndTime); }

bool StoreSaleModel::IsOpen(StoreSaleGemType type, int id, bool ignoreEndTime) {
  switch (type) {
    case Type::HandselMultiples: return IsHandselMultiplesOpen(id, ignoreEndTime);
    case Type::SecondDiscount: return IsSecondDiscountOpen(id, ignoreEndTime);
    case Type::BuyGetFree:
    case Type::BuyGetSpin: {
      if (!IsOpenCommonCondition()) return false;
      auto* e = GetGemSaleConfig(id);
      if (!e || e->GetStoreSaleType(ignoreEndTime) != type) return false;
      auto saved = e->GetStorageData();
      // The paid purchases and the rewards share one count. With StoreSaleData1 at 3 and
      // StoreSaleData2 at 1 the sale is open at counts 0 to 3 and closed at 4. The sum is taken in
      // 64 bits so that large server values cannot overflow.
      return saved && saved->IsClaimCard() &&
             static_cast<int64_t>(saved->BuyCount()) < static_cast<int64_t>(e->StoreSaleData1) + e->StoreSaleData2;
    }
    default: return false;
  }
}

bool StoreSaleModel::SaleIsOpen(int id) {
  if (!IsOpenCommonCondition()) return false;
  auto* e = GetGemSaleConfig(id);
  if (!e) return false;
  // The type in force picks the rule; Normal falls to the default case of IsOpen and gives false.
  return IsOpen(e->GetStoreSaleType(false), id, false);
}

bool StoreSaleModel::HasGemSaleLive() {
  for (auto& e : SaleConfigs)
    if (SaleIsOpen(e->ShopItemId)) return true;
  return false;
}

// True when the next purchase is the discounted one: with StoreSaleData1 at 2 that is at a count
// of 1, since 1 + 1 equals 2.
bool StoreSaleModel::IsSecondDiscountDiscount(int id, bool ignoreEndTime) {
  const int base = GetOriginalShopItemId(id);
  if (!IsSecondDiscountOpen(base, ignoreEndTime)) return false;
  auto saved = GetBuyData(base);
  return saved && GetGemSaleConfig(base)->StoreSaleData1 == saved->BuyCount() + 1;
}

// The paid part has to be complete first: with 3 to buy and 1 free, counts 0 to 2 give false and
// count 3 gives true. At 4 the open check has already turned it down.
bool StoreSaleModel::IsBuyGetFreeFree(int id, bool ignoreEndTime) {
  const int base = GetOriginalShopItemId(id);
  if (!IsBuyGetFreeOpen(base, ignoreEndTime)) return false;
  auto* e = GetGemSaleConfig(base);
  auto saved = GetBuyData(base);
  return saved && saved->BuyCount() >= e->StoreSaleData1 && saved->BuyCount() <= e->StoreSaleData1 + e->StoreSaleData2;
}

// Counts like IsBuyGetFreeFree, with a wheel spin in place of the free pack.
bool StoreSaleModel::IsBuyGetSpinSpin(int id, bool ignoreEndTime) {
  const int base = GetOriginalShopItemId(id);
  if (!IsBuyGetSpinOpen(base, ignoreEndTime)) return false;
  auto* e = GetGemSaleConfig(base);
  auto saved = GetBuyData(base);
  return saved && saved->BuyCount() >= e->StoreSaleData1 && saved->BuyCount() <= e->StoreSaleData1 + e->StoreSaleData2;
}

// A gem pack's id is its own answer. Any other id is looked up as the discounted item of an open
// SecondDiscount sale, ignoring the end time so that a late delivery still finds its pack. Returns
// 0, with an error logged, when none matches.
int StoreSaleModel::GetOriginalShopItemId(int id) {
  auto row = GameConfigManager::Instance()->GetShopConfig(id);
  if (row && row->ProductType() == kGemProduct) return id;
  for (auto& e : SaleConfigs)
    if (e->StoreSaleData3 == id && IsSecondDiscountOpen(e->ShopItemId, true)) return e->ShopItemId;
  engine::Debug::LogError("补单商品" + std::to_string(id) + "没有找到原始商品");
  return 0;
}

// Logs an error and gives null unless the pack's SecondDiscount is running, so ask
// IsSecondDiscountOpen before calling.
std::shared_ptr<Config::ShopConfig> StoreSaleModel::GetDiscountShopConfig(int id) {
  auto* e = GetGemSaleConfig(id);
  if (e && e->GetStoreSaleType(false) == Type::SecondDiscount)
    return GameConfigManager::Instance()->GetShopConfig(e->StoreSaleData3);
  engine::Debug::LogError("商城打折礼包: 该商品不是第二件打折商品,不应该获取打折商品配置");
  return nullptr;
}

// Counts only while the pack's sale is open, so ordinary gem purchases leave no trace. Raising the
// count may close the sale, hence the refresh afterwards.
void StoreSaleModel::AddBuyCount(int id) {
  if (!SaleIsOpen(id)) return;
  auto saved = GetBuyData(id);
  if (!saved) return;
  saved->BuyCount = saved->BuyCount() + 1;
  SetRedPoint();
  UpdateDataEvent();
}

void StoreSaleModel::ClaimAllShopItemCoupon() {
  if (SaleConfigs.empty()) return;
  // Goes by RawType, so coupons are also marked for sales that have not started yet; those then
  // open without a further claim.
  for (auto& e : SaleConfigs)
    if (IsCouponType(e->RawType))
      if (auto saved = e->GetStorageData()) saved->IsClaimCard = true;
  SetRedPoint();
  UpdateDataEvent();
}

void StoreSaleModel::SaveClaimCard(int id) {
  auto* e = GetGemSaleConfig(id);
  if (!e || e->RawType == Type::Normal) return;
  if (auto saved = e->GetStorageData()) saved->IsClaimCard = true;
  SetRedPoint();
  UpdateDataEvent();
}

// Returns a slot's Id, not a position. A draw that was already made is returned again until
// AddSpinReward clears it; 0 means that there is no record or no usable wheel.
int StoreSaleModel::GetBuyGetSpinSpinRewardIndex(int id) {
  auto* e = GetGemSaleConfig(id);
  auto saved = GetBuyData(id);
  if (!e || !saved) return 0;
  if (saved->SpinRewardId() != 0) return saved->SpinRewardId();
  const auto* slots = e->GetSpinConfig();
  if (!slots) return 0;
  std::vector<std::pair<int32_t, int32_t>> weights;
  for (int slotId : e->SpinOrder()) weights.emplace_back(slotId, slots->at(slotId).Weight);
  const int drawn = CorvaneKit::Utils::RandomByWeight(weights);
  saved->SpinRewardId = drawn;
  // Saved to disk at once, so closing the wheel or restarting the app cannot bring a second draw.
  if (auto* storage = CorvaneKit::Storage::StorageManager::Instance()) storage->SaveToLocal();
  return drawn;
}

// Grants the drawn slot, whose Type is a reward id and whose Value is the amount, with negative
// amounts taken as 0. Without a matching slot it returns before anything is granted or cleared.
void StoreSaleModel::AddSpinReward(int id) {
  auto* e = GetGemSaleConfig(id);
  auto saved = GetBuyData(id);
  if (!e || !saved) return;
  const int slotId = GetBuyGetSpinSpinRewardIndex(id);
  const auto* slots = e->GetSpinConfig();
  if (!slots || !slots->contains(slotId)) return;
  const auto& slot = slots->at(slotId);
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_SHOP_SALE_SPIN);
  args.data1 = "Spin_" + std::to_string(id);
  args.data2 = std::to_string(slotId);
  CommonUtils::AddReward(RewardIndexOfId(slot.Type), static_cast<uint32_t>(std::max(slot.Value, 0)), args);
  // Zero marks the spin as used, so the next one draws anew; without it every later spin would
  // repeat this slot.
  saved->SpinRewardId = 0;
  if (auto* storage = CorvaneKit::Storage::StorageManager::Instance()) storage->SaveToLocal();
}

// Draws or recalls the slot before the window opens, so the wheel only has to stop on a settled
// result. The reward, the count and done all wait for the claim; on the early returns done is not
// called.
void StoreSaleModel::OpenBuyGetSpinWheel(int id, std::function<void()> done) {
  auto* e = GetGemSaleConfig(id);
  if (!e || !IsBuyGetSpinSpin(id)) return;
  const int rewardId = GetBuyGetSpinSpinRewardIndex(id);
  const auto* slots = e->GetSpinConfig();
  if (!slots || !slots->contains(rewardId)) {
    engine::Debug::LogError("[store sale] pack " + std::to_string(id) + " has no wheel slot " +
                            std::to_string(rewardId) + "; the spin is kept");
    return;
  }
  // The claim is copied into the wheel window, and a shared flag lets all copies see that one has
  // run, so a second call grants nothing. A plain bool would be copied along with each.
  auto claimed = std::make_shared<bool>(false);
  auto claim = [id, claimed, done = std::move(done)] {
    if (*claimed) return;
    *claimed = true;
    auto& model = StoreSaleModel::Instance();
    // The reward comes before the count because AddBuyCount sends the update events; listeners
    // then find the draw already granted and cleared.
    model.AddSpinReward(id);
    model.AddBuyCount(id);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshPurchaseStoreEvent>());
    if (done) done();
  };
  if (Wheel()) {
    // When the window does not open, nothing is granted, but the draw stays in the record and the
    // next try shows the same slot.
    if (!Wheel()(*e, rewardId, claim))
      engine::Debug::LogError("[store sale] the wheel of pack " + std::to_string(id) + " did not open");
  } else {
    engine::Debug::LogWarning("[store sale] no wheel window; the drawn slot is granted at once");
    claim();
  }
}

// Resolves the discounted item to its gem pack and hands the store both rows.
void StoreSaleModel::SecondDiscountBuyDiscountGemShopItem(const Config::ShopConfig& discounted,
                                                          const std::string& transactionId) {
  const int base = GetOriginalShopItemId(discounted.Id());
  auto baseRow = base != 0 ? GameConfigManager::Instance()->GetShopConfig(base) : nullptr;
  if (!baseRow) {
    // Paid but no base pack to deliver: kept for a later delivery.
    engine::Debug::LogError("[store sale] bought " + discounted.Product_Id() + " has no base pack; kept for later");
    if (auto* cook = Offers::Cook(); cook && !transactionId.empty() && transactionId != "0") {
      // The purchase moves from the delivered list to the undelivered one, so the two records do
      // not contradict each other. An empty id or "0" identifies no transaction and is not
      // recorded, and the Contains test keeps a repeat from being listed twice.
      cook->DeliveredTransactionIds.Remove(transactionId);
      const std::string kept = discounted.Product_Id() + " " + transactionId;
      if (!cook->UndeliveredPurchases.Contains(kept)) cook->UndeliveredPurchases.Add(kept);
    }
    ShowContactSupport();
    return;
  }
  StoreUIModel::Instance()->BuyGemShopItem(*baseRow, transactionId, &discounted);
}

void StoreSaleModel::SetRedPoint() {
  auto* red = RedPointCenter::Instance();
  // Cleared first, so that it goes out when no sale is live. GetDisplayItem is asked only after
  // the live check, as it logs an error when there is none.
  red->Set("store", 0);
  if (HasGemSaleLive()) red->Set("store", GetDisplayItem().DisplayStyle == StoreSaleGemDisplayStyle::RedPoint ? 1 : 0);
}

void StoreSaleModel::UpdateDataEvent() {
  auto* bus = EventDispatcher::Instance();
  // The sale's button is removed before the list update is sent, so the update works on a list
  // without the old button.
  bus->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::StoreSale)));
  bus->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  bus->DispatchEvent(std::make_shared<StoreSaleUpdateEvent>());
}

// Picks the open sale that ends soonest: of two ending at 5000 and 3000 it takes the latter, and
// on a tie the earlier one in the list. If any running entry has a display style, those without
// one are left out. The result is a copy, default-built when nothing fits, so check its
// ShopItemId.
StoreSaleConfigModel StoreSaleModel::GetDisplayItem() {
  bool anyDisplay = false;
  for (auto& e : SaleConfigs)
    if (e->GetStoreSaleType(false) != Type::Normal && e->DisplayStyle != StoreSaleGemDisplayStyle::None) {
      anyDisplay = true;
      break;
    }
  StoreSaleConfigModel* best = nullptr;
  for (auto& e : SaleConfigs) {
    if (e->GetStoreSaleType(false) == Type::Normal) continue;
    if (anyDisplay && e->DisplayStyle == StoreSaleGemDisplayStyle::None) continue;
    if (!SaleIsOpen(e->ShopItemId)) continue;
    if (!best || e->EndTime < best->EndTime) best = e.get();
  }
  if (best) return *best;
  if (!HasGemSaleLive()) engine::Debug::LogError("商城打折礼包: 没有折扣礼包,不应该调用这个方法");
  return StoreSaleConfigModel{};
}

std::vector<StoreSaleConfigModel*> StoreSaleModel::GetAllGemSaleLiveItems() {
  std::vector<StoreSaleConfigModel*> live;
  for (auto& e : SaleConfigs)
    if (SaleIsOpen(e->ShopItemId)) live.push_back(e.get());
  return live;
}

// The first running sale whose coupon is still unclaimed. The open checks cannot serve here,
// because they already demand the claim.
StoreSaleConfigModel* StoreSaleModel::GetCouponItem() {
  for (auto& e : SaleConfigs) {
    if (e->RawType == Type::Normal) continue;
    auto saved = e->GetStorageData();
    if (saved && !saved->IsClaimCard() && IsCouponType(e->GetStoreSaleType(false))) return e.get();
  }
  return nullptr;
}

StoreSaleConfigModel* StoreSaleModel::GetOne(StoreSaleGemType type) {
  for (auto& e : SaleConfigs)
    if (IsOpen(type, e->ShopItemId, false)) return e.get();
  return nullptr;
}

// Without isAuto it only tells whether a coupon is waiting and opens nothing; with it the result
// is the opener's, or false when none is set.
bool StoreSaleModel::TryOpenStoreGemDiscountGetCouponDialog(bool isAuto) {
  if (!IsOpenCommonCondition()) return false;
  auto* e = GetCouponItem();
  if (!e) return false;
  if (!isAuto) return true;
  return Opener() && Opener()(Window::Coupon, e->GetStoreSaleType(false), *e);
}

bool StoreSaleModel::TryOpenNoticeDialog(StoreSaleGemType type, bool isAuto) {
  if (autoOpened[type]) return false;
  auto* e = GetOne(type);
  if (!e) return false;
  if (!isAuto) return true;
  // Marked before the opener is called, so each type gets one automatic attempt a run, whatever
  // the opener returns.
  autoOpened[type] = true;
  return Opener() && Opener()(Window::Notice, type, *e);
}

#ifndef NDEBUG
void StoreSaleModel::Debug_Rechargeuccess(int shopItemId) {
  if (auto row = GameConfigManager::Instance()->GetShopConfig(shopItemId))
    StoreUIModel::Instance()->GetIPAReward(*row, "debug");
}
#endif

bool StoreSaleModel::TryOpenNoticeDialog(bool isAuto) {
  // Goes through the types in a fixed order and stops at the first success, so one call opens at
  // most one notice.
  for (Type t : {Type::HandselMultiples, Type::SecondDiscount, Type::BuyGetFree, Type::BuyGetSpin})
    if (TryOpenNoticeDialog(t, isAuto)) return true;
  return false;
}

// Returns the text of the first sale that is open, or an empty string. The numbers are turned into
// what the player reads: a StoreSaleData1 of 1 shows as 2 for HandselMultiples, the total factor,
// while for SecondDiscount a 2 shows as 1, the full-price purchases needed first.
std::string StoreSaleModel::GetDescStringa(int id) {
  auto* e = GetGemSaleConfig(id);
  if (!e) return {};
  const auto& texts = LocalizationManager::Instance();
  if (IsHandselMultiplesOpen(id)) return texts.Format("&key.UI_store_tips_HandselMultiples", e->StoreSaleData1 + 1);
  if (IsSecondDiscountOpen(id))
    return texts.Format("&key.UI_store_tips_SecondDiscount", e->StoreSaleData1 - 1, e->StoreSaleData2);
  if (IsBuyGetFreeOpen(id)) return texts.Format("&key.UI_store_tips_BuyGetFree", e->StoreSaleData1, e->StoreSaleData2);
  if (IsBuyGetSpinOpen(id)) return texts.Format("&key.UI_store_tips_BuyGetSpin", e->StoreSaleData1, e->StoreSaleData2);
  return {};
}

}  // namespace Corvane
