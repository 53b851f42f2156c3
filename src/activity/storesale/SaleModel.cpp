/*
 * Turns the server's sale reply into sale records and decides which sale may show, pop by itself,
 * be bought and be granted. A reply, fresh or kept as JSON, goes through ParseServerData, which
 * builds the bundles, and then ParseActivityServerData, which stores what is new and announces it.
 * ChooseOffer and TryAutoOpen apply the opening rules to ActivityBundleIdList, and the window
 * itself is opened by an installed callback. The records live in SaleConfigManager, while buy
 * counts and pop times live in the save. A purchase leaves through StoreUIModel and comes back
 * through DeliverPurchase.
 */
#include "activity/storesale/SaleModel.h"

#include <algorithm>
#include <utility>

#include <google/protobuf/util/json_util.h>

#include "activity/ActivityModel.h"
#include "activity/offers/OfferSupport.h"
#include "analytics/RMBI.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/AssetConfigController.h"
#include "assets/DownloadManager.h"
#include "protocol/bundle_activity.proto.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageShopRecords.h"
#include "ui/NoticeController.h"

namespace Corvane {
namespace {

namespace Protocol = CorvaneKit::Network::API::Protocol;
using Config::SaleBundleModel;
using Config::SaleConfig;
using Config::SaleConfigManager;

// RewardIdIsType and the reward table's Type() work with plain ints, so the enum value is
// converted once here.
constexpr int kGem = static_cast<int>(Config::RewardType::Gem);

// Function-local statics are built on first use, so the holder and the two openers below can be
// used during start-up regardless of the order in which other globals are built.
engine::Ref<SaleModel>& Held() {
  static engine::Ref<SaleModel> held;
  return held;
}
SaleModel::WindowOpener& Opener() {
  static SaleModel::WindowOpener opener;
  return opener;
}
SaleModel::RewardWindowOpener& RewardOpener() {
  static SaleModel::RewardWindowOpener opener;
  return opener;
}

// Reads the text digit by digit, so "120" goes 1, 12, 120. A single character that is not a digit
// makes the whole result 0, the same as when there is no asset controller or the text is empty.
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

// A plain name inside the download folder: no separator, no "..", not absolute.
bool IsPlainName(const std::string& name) {
  // The ".." test is a substring search, so "a..b" is refused as well as "../a". The colon test
  // also stops drive prefixes such as "C:". An empty name fails too.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

void ShowContactSupport() {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_notice_order_resend_contactus");
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

}  // namespace

// Looks in three places in order: the held reference, an object already in the scene, then a new
// one that survives scene loads. When the held object no longer resolves, the search runs again,
// so callers should ask for the instance each time instead of keeping the pointer.
SaleModel* SaleModel::Instance() {
  if (SaleModel* held = Held().Get()) return held;
  SaleModel* found = engine::FindObjectOfType<SaleModel>();
  if (!found) {
    engine::GameObject* go = engine::GameObject::Create(" SaleModel(Singleton)");
    engine::DontDestroyOnLoad(go);
    found = go->AddComponent<SaleModel>();
  }
  Held() = found;
  return found;
}

void SaleModel::SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }
void SaleModel::SetRewardWindowOpener(RewardWindowOpener opener) { RewardOpener() = std::move(opener); }

// Resets the fields as well as the holder, because the scene object is not destroyed here and a
// later Instance() can find that same object again.
void SaleModel::ResetForTests() {
  if (SaleModel* held = Held().Get()) {
    held->initedData = false;
    held->activityCheckDatas.clear();
    held->ActivityBundleIdList.clear();
    held->m_ActivityData.clear();
    held->m_ActivityDataFetchedTime = "0";
    held->m_ActivityResDict.clear();
    held->m_ActivityResDownloadedDict.clear();
  }
  Held() = engine::Ref<SaleModel>();
  SaleConfigManager::Instance().Reset();
}

// ---- fetching ----

void SaleModel::RequestActivityInfosFromServer() {
  if (CommonUtils::IsLocalConfigValid(m_ActivityDataFetchedTime, 0)) {
    Protocol::SGetNewResBundles cached;
    if (!m_ActivityData.empty() && google::protobuf::util::JsonStringToMessage(m_ActivityData, &cached).ok()) {
      if (!initedData) ParseActivityServerData(ParseServerData(cached));
      return;
    }
  }
  Protocol::CGetNewResBundles request;
  request.set_platform(Protocol::PLATFORM_GOOGLE);
  request.set_version(VersionCode());
  // The reply arrives later, so the callback holds a Ref and tests it instead of using a raw this.
  engine::Ref<SaleModel> self(this);
  CorvaneKit::Network::API::APIManager::Instance()->Send<Protocol::CGetNewResBundles, Protocol::SGetNewResBundles>(
      request,
      [self](const Protocol::SGetNewResBundles& reply) {
        if (SaleModel* model = self.Get()) model->OnReply(reply);
      },
      [](Protocol::ErrorCode code, const std::string& text, const Protocol::SGetNewResBundles*) {
        engine::Debug::LogWarning("[sale] CGetNewResBundles error " + Protocol::EnumValueText(code) + ": " + text);
      });
}

// The bundles are applied before the reply is turned into JSON, so a failed conversion costs only
// the reuse and not the sale. Text and fetch time are set together, so the time describes the text
// that is kept.
void SaleModel::OnReply(const Protocol::SGetNewResBundles& reply) {
  ParseActivityServerData(ParseServerData(reply));
  std::string json;
  if (!google::protobuf::util::MessageToJsonString(reply, &json).ok()) return;
  m_ActivityData = std::move(json);
  m_ActivityDataFetchedTime = std::to_string(CorvaneKit::Utils::TotalSeconds());
}

std::vector<SaleBundleModel> SaleModel::ParseServerData(const Protocol::SGetNewResBundles& reply) {
  std::vector<SaleBundleModel> result;
  // Counts products per server bundle id over the whole reply. If "xmas" comes with two products
  // and later again with one, the client ids are xmas_0, xmas_1 and xmas_2, so they stay unique.
  std::map<std::string, int> counters;
  auto& manager = SaleConfigManager::Instance();
  for (const Protocol::BundleResActivity& activity : reply.bundle_activities()) {
    if (!IsPlainName(activity.bundle_id())) {
      engine::Debug::LogError("[sale] refused the sale bundle id \"" + activity.bundle_id() + "\"");
      continue;
    }
    // Fills the manager's serverSaleUIConfig and serverSaleConfigs, which the rest of this pass
    // reads. It has to run first in each pass, otherwise the previous activity's data would be
    // used. An activity it rejects adds no bundles.
    if (!manager.InitServerConfigs(activity)) continue;
    auto ui = manager.serverSaleUIConfig;
    std::vector<std::string> gemPics;
    for (const auto& icon : ui->Icons)
      if (Offers::RewardIdIsType(icon.ItemId(), kGem)) gemPics.push_back(icon.RewardItemPic());
    std::vector<std::string> files;
    for (const std::string& file : activity.resource_path()) {
      // A refused file name drops just that file; the activity and its other files go on. A
      // refused bundle id above drops the whole activity.
      if (IsPlainName(file)) {
        files.push_back(file);
      } else {
        engine::Debug::LogError("[sale] refused the resource file \"" + file + "\" of " + activity.bundle_id());
      }
    }
    for (const auto& product : manager.serverSaleConfigs) {
      SaleBundleModel bundle;
      bundle.ServerBundleId = activity.bundle_id();
      bundle.ClientBundleId = activity.bundle_id() + "_" + std::to_string(counters[activity.bundle_id()]++);
      bundle.StartTime = activity.start_time();
      bundle.EndTime = activity.end_time();
      bundle.ManualEnd = activity.manual_end();
      bundle.ResourcePath = files;
      bundle.Product = product;
      bundle.UiConfig = ui;
      for (int reward : product->RewardItemList()) {
        // Gem rewards are matched by type and not by item id, and at first take the last gem
        // picture. The pair step below may swap in the first one.
        if (Offers::RewardIdIsType(reward, kGem) && !gemPics.empty()) {
          bundle.RewardItemPic.push_back(gemPics.back());
          continue;
        }
        const Config::ServerSaleItemPicConfig* pic = nullptr;
        for (const auto& icon : ui->Icons)
          if (icon.ItemId() == reward) {
            pic = &icon;
            break;
          }
        if (!pic && !ui->Icons.empty()) {
          engine::Debug::LogWarning("[sale] no picture for reward " + std::to_string(reward));
          pic = &ui->Icons.front();
        }
        // One entry is pushed per reward, even an empty string when there are no icons at all.
        // This keeps RewardItemPic index for index in line with the reward list, which the gem
        // index lookup below and the windows rely on.
        bundle.RewardItemPic.push_back(pic ? pic->RewardItemPic() : std::string());
      }
      result.push_back(std::move(bundle));
    }
    // Of a pair, the offer with fewer diamonds shows the first diamond picture;
    // only the reply's first bundle keeps the resource files.
    if (result.size() >= 2) {
      // Gives the number of gems in a bundle, or -1 when it has no gem index or no count for it;
      // -1 on either side leaves the pictures alone.
      auto gems = [](const SaleBundleModel& b) {
        const int g = b.Product->GetGemIndex();
        const auto& counts = b.Product->RewardItemCountList();
        return g >= 0 && static_cast<size_t>(g) < counts.size() ? counts[static_cast<size_t>(g)] : -1;
      };
      SaleBundleModel& a = result.front();
      SaleBundleModel& b = result.back();
      const int ga = gems(a), gb = gems(b);
      // With 100 gems in the first bundle and 300 in the last, the first gets gemPics.front() and
      // the other keeps gemPics.back(). Equal counts change nothing, and with a single gem picture
      // both show the same one.
      if (ga >= 0 && gb >= 0 && ga != gb && !gemPics.empty()) {
        SaleBundleModel& fewer = ga < gb ? a : b;
        const int g = fewer.Product->GetGemIndex();
        if (static_cast<size_t>(g) < fewer.RewardItemPic.size()) fewer.RewardItemPic[static_cast<size_t>(g)] = gemPics.front();
      }
      // ParseActivityServerData registers files for bundles with a non-empty list, so clearing the
      // rest means the files are registered once, under the first bundle's server id.
      for (size_t i = 1; i < result.size(); ++i) result[i].ResourcePath.clear();
    }
  }
  return result;
}

// Stores the bundles that are new or changed and tells listeners. Running it twice with the same
// input has no further effect on the list, because the second pass finds every bundle in
// activityCheckDatas.
void SaleModel::ParseActivityServerData(const std::vector<SaleBundleModel>& bundles) {
  initedData = true;
  std::vector<std::string> ids;
  for (const SaleBundleModel& bundle : bundles) {
    auto it = activityCheckDatas.find(bundle.ClientBundleId);
    // A known bundle counts as changed when its start time, end time or manual-end flag differs;
    // otherwise it is skipped and keeps its present record.
    if (it != activityCheckDatas.end() && it->second.ActivityId == bundle.ClientBundleId &&
        it->second.StartTime == bundle.StartTime && it->second.EndTime == bundle.EndTime &&
        it->second.ManualEnd == bundle.ManualEnd)
      continue;
    activityCheckDatas[bundle.ClientBundleId] = {bundle.ClientBundleId, bundle.StartTime, bundle.EndTime,
                                                 bundle.ManualEnd};
    if (!bundle.ResourcePath.empty()) {
      m_ActivityResDict[bundle.ServerBundleId] = bundle.ResourcePath;
      // try_emplace leaves an existing flag as it is, so a changed bundle whose files were already
      // marked as downloaded does not fall back to false.
      m_ActivityResDownloadedDict.try_emplace(bundle.ServerBundleId, false);
    }
    ids.push_back(bundle.ClientBundleId);
    // The record must exist before the event below is sent, since a listener that reacts by asking
    // for an offer looks the ids up in SaleConfigs.
    SaleConfigManager::Instance().InitConfigs(bundle);
  }
  // When nothing is new the earlier list stays in place and no event is sent, so an unchanged
  // reply does not empty the current offers.
  if (!ids.empty()) {
    // The list holds exactly the bundles that were new or changed in this reply.
    ActivityBundleIdList = std::move(ids);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<SaleUpdateEvent>());
  }
  // Runs even when no bundle changed, after the resource registrations above are up to date.
  CheckActivityResState();
}

// Starts a download for each registered file that still needs one and whose name ActivityResEntry
// can parse. The callback keeps its own copy of the file name, because the loop variable is gone
// by the time it runs.
void SaleModel::TryPullBundleRes() {
  using CorvaneKit::Asset::ActivityResType;
  using CorvaneKit::Asset::DownloadInfo;
  using CorvaneKit::Asset::DownloadManager;
  using CorvaneKit::Asset::DownloadResult;
  engine::Ref<SaleModel> self(this);
  for (const auto& [bundleId, files] : m_ActivityResDict) {
    for (const std::string& file : files) {
      if (!IsFileNeedDownload(file) || !ActivityResEntry::Parse(file)) continue;
      DownloadManager::Instance()->DownloadInSeconds(bundleId, file, ActivityResType::Bundle,
                                                     [self, file](DownloadInfo& info) {
                                                       // The SDK's end-of-downloads report recomputes the
                                                       // flags and tells the lobby.
                                                       if (info.result == DownloadResult::Success) {
                                                         if (SaleModel* m = self.Get()) m->DownLoadPost(file);
                                                       } else if (info.result != DownloadResult::ForceAbort) {
                                                         engine::Debug::LogWarning("[sale] can not download : " +
                                                                                   info.url);
                                                       }
                                                     });
    }
  }
}

// With the check data gone, every bundle in the next reply counts as new, so the id list is
// rebuilt in full. The cleared JSON text rules out reusing the earlier reply. Registered files and
// their download flags are not touched.
void SaleModel::ResetUserGroup() {
  m_ActivityData.clear();
  m_ActivityDataFetchedTime.clear();
  activityCheckDatas.clear();
  ActivityBundleIdList.clear();
}

// ---- rules ----

std::shared_ptr<SaleConfig> SaleModel::GetConfig(const std::string& id) const {
  return SaleConfigManager::Instance().GetConfig(id);
}

// Yields null when there is no save data, and callers treat that as not available.
std::shared_ptr<CorvaneKit::Storage::StorageCookSale> SaleModel::GetStorageCookSaleData(const std::string& id) {
  auto* cook = Offers::Cook();
  return cook ? cook->SaleEntry(id) : nullptr;
}

// Both time limits are exclusive: at exactly StartTime or EndTime the sale is closed. The clock is
// the server's, in milliseconds, and the files are looked up by server bundle id, which all
// bundles of an activity share.
bool SaleModel::IsActivityOpened(const std::string& id) const {
  auto cfg = SaleConfigManager::Instance().SaleConfigs.find(id);
  if (cfg == SaleConfigManager::Instance().SaleConfigs.end()) return false;
  const SaleConfig& r = *cfg->second;
  const uint64_t now = Offers::ServerNowMs();
  return IsActivityResourcesDownloaded(r.ServerActivityBundleId) && r.StartTime < now && now < r.EndTime &&
         !r.ManualEnd;
}

// Tests whether a bundle may show now; isAuto adds the once-a-day limit for the automatic pop. A
// positive answer can change the save, because passing the open-type check is remembered there, so
// this is not a pure query.
bool SaleModel::CheckIfCanOpen(const std::string& id, bool isAuto) {
  auto saved = GetStorageCookSaleData(id);
  auto record = SaleConfigManager::Instance().SaleConfigs.find(id);
  if (!saved || record == SaleConfigManager::Instance().SaleConfigs.end()) return false;
  // A LastPopTime of 0 means it has not popped yet. Both times are device milliseconds, divided by
  // 1000 for IsSameDay; TryAutoOpen stamps with the same clock, and mixing in server time could
  // shift the day boundary.
  if (isAuto && saved->LastPopTime() > 0 &&
      CommonUtils::IsSameDay(Offers::DeviceNowMs() / 1000, saved->LastPopTime() / 1000))
    return false;
  if (!IsActivityOpened(id)) return false;
  if (saved->BuyCount() >= record->second->GetMaxSellCount()) return false;
  // Once the open-type condition has been met it is not asked again, so an offer already unlocked
  // stays open even if the condition later stops holding. Time, files and the buy limit were
  // tested above and still apply.
  if (saved->IsIgnoreOpenType()) return true;
  if (!ActivityModel::Instance()->CheckOpenType(record->second->OpenType, record->second->OpenTypeParam, "sale",
                                                true))
    return false;
  saved->IsIgnoreOpenType = true;
  return true;
}

// Looks at the buy limit alone, without time or files. The two-offer window uses it to pick
// between the buy button and the bought button.
bool SaleModel::IsSaleAvailable(const std::string& id, const SaleConfig* cfg) {
  auto saved = GetStorageCookSaleData(id);
  return saved && cfg && saved->BuyCount() < cfg->GetMaxSellCount();
}

// The comparison comes before the subtraction because the values are unsigned: an expired sale
// would otherwise wrap to a huge time left. An unknown id also gives 0.
uint64_t SaleModel::GetActivityLeftTime(const std::string& id) const {
  auto it = SaleConfigManager::Instance().SaleConfigs.find(id);
  if (it == SaleConfigManager::Instance().SaleConfigs.end()) return 0;
  const uint64_t now = Offers::ServerNowMs();
  return it->second->EndTime > now ? it->second->EndTime - now : 0;
}

std::string SaleModel::GetActivityLeftTimeString(const std::string& id) const {
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(GetActivityLeftTime(id)), false);
}

std::string SaleModel::GetCurrentPrice(const std::string& id) const {
  auto it = SaleConfigManager::Instance().SaleConfigs.find(id);
  if (it == SaleConfigManager::Instance().SaleConfigs.end()) return {};
  // By the product id of the shop row, not by a position in the catalogue.
  if (auto price = StoreUIModel::Instance()->GetLocalizedPrice(it->second->ShopItemId)) return *price;
  return it->second->CurPrice;
}

// Current bundles are searched first, so they win when an older record uses the same shop item.
// The second pass covers all records, since a delivery can arrive for a bundle that a newer reply
// has pushed out of the list.
std::shared_ptr<SaleConfig> SaleModel::GetSaleConfigByShopConfigId(int shopItemId) const {
  const auto& configs = SaleConfigManager::Instance().SaleConfigs;
  for (const std::string& id : ActivityBundleIdList) {
    auto it = configs.find(id);
    if (it != configs.end() && it->second->ShopItemId == shopItemId) return it->second;
  }
  for (const std::string& id : SaleConfigManager::Instance().SaleConfigOrder) {
    auto it = configs.find(id);
    if (it != configs.end() && it->second->ShopItemId == shopItemId) return it->second;
  }
  return nullptr;
}

std::optional<SaleModel::Offer> SaleModel::ChooseOffer() {
  const auto& manager = SaleConfigManager::Instance();
  auto record = [&](const std::string& id) -> std::shared_ptr<SaleConfig> {
    auto it = manager.SaleConfigs.find(id);
    return it == manager.SaleConfigs.end() ? nullptr : it->second;
  };
  const auto& list = ActivityBundleIdList;
  // An item count of 2 means ids are taken as neighbours: 0 with 1, 2 with 3. With three ids the
  // last has no partner and is not offered. One qualifying half is enough to show both, so a half
  // that is already bought can still appear beside the other.
  if (manager.serverSaleUIConfig && manager.serverSaleUIConfig->ItemCount() == 2) {
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
      if (!CheckIfCanOpen(list[i], false) && !CheckIfCanOpen(list[i + 1], false)) continue;
      auto a = record(list[i]), b = record(list[i + 1]);
      if (!a || !b) continue;
      return Offer{{a->ActivityBundleId, b->ActivityBundleId}, {a, b}};
    }
    return std::nullopt;
  }
  for (const std::string& id : list) {
    if (!CheckIfCanOpen(id, false)) continue;
    if (auto r = record(id)) return Offer{{r->ActivityBundleId}, {r}};
  }
  return std::nullopt;
}

// When no offer qualifies or no opener is installed, next is dropped without being called, so the
// caller has to continue by itself on false.
bool SaleModel::OpenSaleSpecialOfferUI(std::function<void()> next) {
  auto offer = ChooseOffer();
  if (!offer) return false;
  if (!Opener()) {
    engine::Debug::LogWarning("[sale] no sale window installed");
    return false;
  }
  return Opener()(*offer, std::move(next));
}

bool SaleModel::TryAutoOpen() {
  // All due bundles are collected before any is stamped, and stamping comes before opening. The
  // open call then checks with isAuto false, because a bundle stamped a moment ago would fail the
  // once-a-day test.
  std::vector<std::string> due;
  for (const std::string& id : ActivityBundleIdList)
    if (CheckIfCanOpen(id, true)) due.push_back(id);
  if (due.empty()) return false;
  const int64_t now = Offers::DeviceNowMs();
  for (const std::string& id : due)
    if (auto saved = GetStorageCookSaleData(id)) saved->LastPopTime = now;
  return OpenSaleSpecialOfferUI();
}

// ---- buying ----

void SaleModel::Purchase(const std::string& id) {
  auto cfg = GetConfig(id);
  if (!cfg) return;
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(29);  // the sale's placement
  extra.data1 = cfg->ServerActivityBundleId;
  StoreUIModel::Instance()->Purchase(cfg->ShopItemId, &extra);
}

void SaleModel::DeliverPurchase(const Config::ShopConfig& row, const std::string& transactionId, BIIAPExtra& extra) {
  auto sale = GetSaleConfigByShopConfigId(row.Id());
  if (!sale || sale->ActivityBundleId.empty() || !IsActivityResourcesDownloaded(sale->ServerActivityBundleId)) {
    // Paid but not deliverable now: kept, so a later delivery grants it.
    engine::Debug::LogError("[sale] bought " + row.Product_Id() + " has no deliverable sale; kept for later");
    // The transaction leaves the delivered list and is noted as product id, space, transaction id,
    // for example "sale_a 123". Contains keeps a repeated delivery from adding it twice. An empty
    // id or "0" cannot identify a purchase, so it is not noted.
    if (auto* cook = Offers::Cook(); cook && !transactionId.empty() && transactionId != "0") {
      cook->DeliveredTransactionIds.Remove(transactionId);
      const std::string kept = row.Product_Id() + " " + transactionId;
      if (!cook->UndeliveredPurchases.Contains(kept)) cook->UndeliveredPurchases.Add(kept);
    }
    ShowContactSupport();
    return;
  }
  // Goods are granted first, so a reward window that is not installed or fails to open costs the
  // player only the display.
  PurchasedSuccessfully(*sale, row, transactionId, &extra);
  if (!RewardOpener() || !RewardOpener()(*sale))
    engine::Debug::LogWarning("[sale] no sale reward window; the goods are granted");
}

// Raises the buy count, adds each reward, saves, and then closes open sale windows through an
// event. It does not check the buy limit or whether this transaction was granted before.
void SaleModel::PurchasedSuccessfully(const SaleConfig& sale, const Config::ShopConfig& row,
                                      const std::string& transactionId, BIIAPExtra* extra) {
  if (auto saved = GetStorageCookSaleData(sale.ActivityBundleId)) saved->BuyCount = saved->BuyCount() + 1;
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = row.Product_Id();
  args.data2 = transactionId;
  for (size_t i = 0; i < sale.RewardItemList.size() && i < sale.RewardItemCountList.size(); ++i) {
    // The grant functions want a position in RewardsConfigs, not a reward id, so the id is
    // searched there. With no table or no such row the result is -1 and this one reward is skipped
    // while the others go on.
    const int rewardIndex = [&] {
      const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
      if (!rows) return -1;
      for (size_t k = 0; k < rows->size(); ++k)
        if ((*rows)[k] && (*rows)[k]->Id() == sale.RewardItemList[i]) return static_cast<int>(k);
      return -1;
    }();
    if (rewardIndex < 0) continue;
    // A negative count becomes 0 here; cast to uint32_t below, -1 would turn into more than four
    // billion.
    const int amount = std::max(sale.RewardItemCountList[i], 0);
    if (Offers::RewardAt(rewardIndex)->Type() == kGem) {
      DiamondModel::Instance()->AddDiamond(amount, args, GetWay::Paid, false, extra);
    } else {
      CommonUtils::AddReward(rewardIndex, static_cast<uint32_t>(amount), args, extra, GetWay::Paid);
    }
  }
  // Count and goods go to local storage together, before the event lets other code run.
  if (auto* storage = CorvaneKit::Storage::StorageManager::Instance()) storage->SaveToLocal();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("SALE_WINDOW_DESTROY"));
}

}  // namespace Corvane
