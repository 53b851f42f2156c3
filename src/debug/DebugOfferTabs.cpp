// The offer and live-event tabs: offers, subscription cards, piggy banks,
// store sales, the level rush, event albums, the endless treasure.
#include "debug/DebugOfferTabs.h"

#ifndef NDEBUG

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "activity/ActivityEvents.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/OfferEventModels.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/PromotionManager.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/offers/StarterPackModel.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/storesale/StoreSaleModel.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "debug/DebugCommandSupport.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "net/APIManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "storage/StoragePiggyCardRecords.h"
#include "storage/StorageShopRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace Corvane {
namespace {

using DebugNumbers::Int;
using DebugNumbers::TryInt;
using Inputs = const std::string&;
using Commands = std::vector<DebugCfg>;
using DebugCommands::Cook;

// Runs `act` on the game-progress record fetched now; nothing without a save.
std::function<void(Inputs, Inputs)> OnCook(std::function<void(CorvaneKit::Storage::StorageCook&, Inputs, Inputs)> act) {
  // The record is asked for at the click, not when the command is made. The catalogue is built
  // once and kept, so a save loaded after that is still found here. The action is moved into the
  // closure because the command outlives this call.
  return [act = std::move(act)](Inputs a, Inputs b) {
    if (auto* cook = Cook()) act(*cook, a, b);
    else engine::Debug::LogWarning("debug offers: no save is loaded");
  };
}

// By default the window has a close button and no action behind OK.
void Notice(std::string text, bool closeButton = true, std::function<void()> ok = {}) {
  NoticeUIData data;
  data.DescString = std::move(text);
  data.HasCloseButton = closeButton;
  data.OKCallback = std::move(ok);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// Writes a record as JSON to the log.
void LogJson(const std::shared_ptr<CorvaneKit::Storage::StorageBase>& record) {
  // A missing record is logged as the word null, so the print commands need no check of their own.
  engine::Debug::Log(record ? record->ToJson(true).dump() : std::string("null"));
}

// The month card commands send this after writing their record.
void ActivityUpdate() { EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>()); }

// A count typed in A, or `fallback` when A is empty (strict otherwise).
int IntOr(Inputs text, int fallback) { return text.empty() ? fallback : Int(text); }

Commands CrossPromotion() {
  return {{"交叉推广", [](Inputs, Inputs) {
             PromotionManager* promotion = PromotionManager::Instance();
             // When no promotion pops up, the click asks for the configuration instead. It does
             // not try the popup again, so seeing one takes another click.
             if (!promotion->TryPopPromotion(true)) promotion->RequestPromotionConfig();
           }}};
}

Commands WeeklyDiamonds() {
  using M = WeeklyDiamondsActivityModel;
  return {
      {"清空领取状态", [](Inputs, Inputs) { M::Instance()->ClearReceiveState(); }},
      {"重置所有数据", [](Inputs, Inputs) { M::Instance()->Debug_ClearStorage(); }},
      {"购买时间提前一天", [](Inputs, Inputs) { M::Instance()->Debug_LastDay(); }},
  };
}

Commands NewChef() {
  return {{"清空存档", [](Inputs, Inputs) { NewChefModel::Instance().Debug_clear(); }}};
}

// The commands capture the model by reference, so it must outlive them. They end up in the model's
// own tab list, and the model is a singleton.
Commands StarterPack(DebugModel& model) {
  // These commands keep to the record the debug model fetched at creation.
  auto onPack = [&model](std::function<void(CorvaneKit::Storage::StorageCook&, Inputs)> act) {
    return [&model, act = std::move(act)](Inputs a, Inputs) {
      // The pointer is the one InitImmediately stored. If no save was loaded then, it is null and
      // the click logs a warning, whereas the commands made with OnCook look the save up again at
      // every click.
      if (model.cookStorage) act(*model.cookStorage, a);
      else engine::Debug::LogWarning("debug starter pack: the debug model found no save");
    };
  };
  // Writes the four starter pack fields together, so no purchase count or popup time from an
  // earlier state is left beside the new selection. The begin time is in ticks, not milliseconds,
  // which is why the first command converts the device time. The third command passes 1 and 1:
  // pack 1 is selected, with a begin time one tick above zero and a purchase count of 0.
  auto setAll = [](CorvaneKit::Storage::StorageCook& c, int selectId, int64_t beginTime) {
    c.StarterPackSelectId.Set(selectId);
    c.StarterPackBeginTime.Set(beginTime);
    c.StarterPackBuyCount.Set(0);
    c.StarterPackLastPopTime.Set(0);
  };
  return {
      {"模拟老用户", onPack([setAll](auto& c, Inputs) { setAll(c, 0, Offers::TicksOfMs(Offers::DeviceNowMs())); })},
      {"清空存档", onPack([setAll](auto& c, Inputs) { setAll(c, 0, 0); })},
      {"立即结束且没买", onPack([setAll](auto& c, Inputs) { setAll(c, 1, 1); })},
      {"显示当前礼包ID", onPack([](auto& c, Inputs) { Notice(std::to_string(c.StarterPackSelectId.Get())); })},
      {"覆盖选择的礼包ID", onPack([](auto& c, Inputs a) { c.StarterPackSelectId.Set(Int(a)); })},
      {"查看isOpen",
       [](Inputs, Inputs) {
         const auto& rows = GameConfigManager::Instance()->NewChefConfigs;
         // The table pointer, its rows and the first row are checked in turn, since front() on an
         // empty table is undefined. The notice reports the first row alone.
         if (!rows || rows->empty() || !rows->front()) {
           engine::Debug::LogWarning("debug starter pack: the new-player table has no rows");
           return;
         }
         Notice(std::to_string(rows->front()->IsOpen()));
       }},
      {"开放新手礼包", [](Inputs, Inputs) { StarterPackModel::Instance().OpenForever = true; }},
  };
}

Commands OfferData() {
  return {{"重置礼包和活动拉取数据的CD", [](Inputs, Inputs) {
             // Both times are stored as the text "0", through the string setter.
             engine::Preferences::SetString("SALE_EXPIRE_TIME_V2", "0");
             engine::Preferences::SetString("ACTIVITY_EXPIRE_TIME_V2", "0");
           }}};
}

// The lobby's piggy button of `type`, refreshed when it is a `Button`.
template <class Button>
void RefreshLobbyButton(MainUIActivityButtonListController::ButtonType type) {
  // The window, its button list and the button can each be absent, for example when the command is
  // used outside the lobby. The refresh is then skipped and the data already changed stays
  // changed. The cast also gives null for a button of another class.
  auto* main = UIManager::Instance()->GetUIWindow<MainUIController>(MainUIController::kPath);
  if (!main) return;
  MainUIActivityButtonListController* list = main->MainUIActivityButtonListController.Get();
  if (!list) return;
  if (auto* button = dynamic_cast<Button*>(list->GetButton(type))) button->ReloadFromData();
}

// The diamond command both piggy banks have: a random drop, or a set amount.
template <class M, class Button>
DebugCfg PiggyDiamonds(MainUIActivityButtonListController::ButtonType type) {
  // With A empty the model adds a random amount. With a number, the stored value is replaced, not
  // raised: typing 500 over 300 gives 500, although the caption speaks of adding. The number is
  // read before the record is fetched. The lobby button is refreshed on either path, even when
  // there was no current piggy to change.
  return {"增加钻石进度", [type](Inputs a, Inputs) {
            M* m = M::Instance();
            if (a.empty()) {
              m->AddRandomDiamondData(0);
            } else {
              const int diamonds = Int(a);
              if (auto data = m->GetOneData({})) data->DiamondData.Set(diamonds);
              else engine::Debug::LogWarning("debug piggy bank: no current piggy");
            }
            RefreshLobbyButton<Button>(type);
          }};
}

Commands PiggyBank2022() {
  using M = PiggyBank2022ActivityModel;
  using Type = MainUIActivityButtonListController::ButtonType;
  // Wraps an action that needs the current record, fetched at the click. Without a record the
  // click logs a warning and the action does not run. The second input is dropped.
  auto onSave = [](std::function<void(M::Record&, Inputs)> act) {
    return [act = std::move(act)](Inputs a, Inputs) {
      if (auto r = M::Instance()->GetStorageActivityData()) act(*r, a);
      else engine::Debug::LogWarning("debug piggy bank 2022: no record");
    };
  };
  return {
      {"清空数据", [](Inputs, Inputs) { M::Instance()->DEBUG_ClearStorageActivityData(); }},
      {"直接选下一只猪", [](Inputs, Inputs) { M::Instance()->SelectNextConfigId(); }},
      PiggyDiamonds<M, PiggyBank2022ButtonController>(Type::PiggyBank2022),
      {"增加当前小猪优惠卷索引", onSave([](M::Record& r, Inputs a) { r.DiscountIndex.Set(Int(a)); })},
      {"增加当前小猪关卡进度", onSave([](M::Record& r, Inputs a) { r.PassLevelCount.Set(Int(a)); })},
      {"当前优惠卷倒计时(10)", onSave([](M::Record& r, Inputs a) {
         // Empty input means 10 seconds. The record stores an absolute end time, so the delay is
         // added to the model's own time stamp: 30 makes the voucher end 30 seconds from now.
         const int seconds = IntOr(a, 10);
         r.DiscountEndTime.Set(M::GetTimeStamp() + DebugNumbers::SecondsMs(seconds));
       })},
      {"清空当前小猪满了标识", [](Inputs, Inputs) { M::Instance()->IsAutoOpenFullWindow = false; }},
      {"清空当前小猪优惠卷", onSave([](M::Record& r, Inputs) {
         r.HaveOpenedNotice.Set(0);
         // The index goes to -1 rather than 0, because 0 can itself be an index.
         r.DiscountIndex.Set(-1);
         r.PassLevelCount.Set(0);
         r.DiscountEndTime.Set(0);
         r.HaveOpenedNotice.Set(0);
       })},
      {"打印当前信息", [](Inputs, Inputs) { LogJson(M::Instance()->GetStorageActivityData()); }},
  };
}

// Shares the diamond command with the 2022 bank. The template arguments choose the model that is
// changed and the button class that is refreshed.
Commands PiggyBank() {
  using M = PiggyBankActivityModel;
  return {
      {"清空数据", [](Inputs, Inputs) { M::Instance()->DEBUG_ClearStorageActivityData(); }},
      {"直接选下一只猪", [](Inputs, Inputs) { M::Instance()->SelectNextConfigId(); }},
      PiggyDiamonds<M, PiggyBankButtonController>(MainUIActivityButtonListController::ButtonType::PiggyBank),
  };
}

Commands LegendPiggyBank() {
  return {
      {"清空存档", [](Inputs, Inputs) { LegendPiggyBankActivityModel::Instance()->Debug_ClearStorage(); }},
      {"播放金猪突袭动画", [](Inputs, Inputs) { LegendPiggyBankRewardAniController::Open(); }},
  };
}

Commands PushBundle() {
  return {
      {"重置PushBundle", [](Inputs, Inputs) { PushBundleModel::Instance().DebugResetStorage(); }},
      {"冷却时间减少(天)", OnCook([](CorvaneKit::Storage::StorageCook& c, Inputs a, Inputs) {
         auto& push = *c.PushBundle;
         // Zero or less means there is no push time to move back.
         if (push.LastPushTime.Get() <= 0) return;
         const auto days = TryInt(a);
         if (!days) return;
         // Moving the last push into the past shortens the wait that remains. With a push time of
         // three days, 259200000 ms, an input of 2 leaves 86400000 ms, while 5 would give a
         // negative time and is stored as 0. After that the check above ends further clicks until
         // a new push time is recorded.
         const int64_t moved = push.LastPushTime.Get() - DebugNumbers::DaysMs(*days);
         push.LastPushTime.Set(moved < 0 ? 0 : moved);
       })},
  };
}

Commands StoreSales() {
  using Type = StoreSaleGemType;
  return {
      {"清空数据", OnCook([](CorvaneKit::Storage::StorageCook& c, Inputs, Inputs) {
         // Cleared before the update call, so whatever the model reads from the record during it
         // is already empty.
         c.StoreSaleData.Clear();
         StoreSaleModel::Instance().UpdateDataEvent();
       })},
      {"所有优惠领取礼券",
       [](Inputs, Inputs) {
         StoreSaleModel& sales = StoreSaleModel::Instance();
         // A claim may refresh the lobby, which may touch the table: walk a copy.
         const auto entries = sales.SaleConfigs;
         for (const auto& entry : entries)
           if (entry) sales.SaveClaimCard(entry->ShopItemId);
       }},
      {"弹出公告弹版", [](Inputs, Inputs) { StoreSaleModel::Instance().TryOpenNoticeDialog(true); }},
      {"强制弹出活动1",
       [](Inputs, Inputs) {
         StoreSaleModel& sales = StoreSaleModel::Instance();
         // The flags are lowered before the dialog is tried, so an earlier automatic opening is no
         // longer on record when the model chooses what to show. The notice command above makes
         // the same call but leaves the flags alone.
         for (Type type : {Type::HandselMultiples, Type::SecondDiscount, Type::BuyGetSpin, Type::BuyGetFree})
           sales.autoOpened[type] = false;
         sales.TryOpenNoticeDialog(true);
       }},
      {"所有活动N秒后结束(10s)",
       [](Inputs a, Inputs) {
         // The input is read once, before the loop, so text that cannot be read changes no entry.
         const int64_t ms = DebugNumbers::SecondsMs(IntOr(a, 10));
         // Walks the live table by reference: the new end times go into the loaded configuration,
         // not into the save.
         for (const auto& entry : StoreSaleModel::Instance().SaleConfigs) {
           if (!entry) continue;
           const auto now = static_cast<int64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime());
           // EndTime is unsigned, so a negative sum has to become 0. Converted directly, -1 would
           // turn into 18446744073709551615, an end time in the far future. A small negative input
           // is still useful: -5 ends the sales five seconds ago.
           entry->EndTime = static_cast<uint64_t>(now + ms < 0 ? 0 : now + ms);
         }
       }},
  };
}

// In the star command the second input is a plain flag: what counts is whether the field is empty,
// not what it says.
Commands MagicBox() {
  using M = MagicBoxActivityModel;
  return {
      {"清空数据", [](Inputs, Inputs) { M::Instance()->DEBUG_ClearStorageActivityData(); }},
      {"设置当前星星数", [](Inputs a, Inputs b) { M::Instance()->DEBUG_SetStartsCount(IntOr(a, 0), b.empty()); }},
      {"设置当前等级",
       [](Inputs a, Inputs b) {
         // Read in a statement of its own, because C++ does not fix the order in which the
         // arguments of a call are evaluated. This way A is read before B. An empty A means level
         // 0, and an empty B passes -1.
         const int level = IntOr(a, 0);
         M::Instance()->DEBUG_SetLevel(level, IntOr(b, -1));
       }},
      {"打印当前信息", [](Inputs, Inputs) { LogJson(M::Instance()->GetStorageActivityData()); }},
  };
}

Commands LevelRush() {
  using M = LevelRushModel;
  return {
      {"重置数据", [](Inputs, Inputs) { M::Instance()->ResetActivityProgress(); }},
      {"弹出公告", [](Inputs, Inputs) { LevelRushNoticeController::Open(); }},
      {"AddStar",
       [](Inputs a, Inputs) {
         // Text that is not a number leaves the stars as they are.
         if (const auto stars = TryInt(a)) M::Instance()->AddStars(*stars);
       }},
      {"设置活动为失败前30秒",
       [](Inputs, Inputs) {
         // Does nothing while the activity is closed; the card refresh below has the same
         // condition.
         if (M::Instance()->IsActivityOpened()) M::Instance()->DebugSetLevelRushEndTime();
       }},
      {"刷新刮刮卡(1付费)",
       [](Inputs a, Inputs) {
         // The optional is compared with 1 directly, and an empty optional equals no number. So
         // "1" asks for the paid variant, while an empty field, "abc" or "2" gives the other one.
         if (M::Instance()->IsActivityOpened()) M::Instance()->Cards().GenerateCards(TryInt(a) == 1);
       }},
  };
}

Commands SegmentedSales() {
  return {
      {"数据清除", OnCook([](CorvaneKit::Storage::StorageCook& c, Inputs, Inputs) { c.SaleData.Clear(); })},
      {"强制弹出礼包补单失败",
       [](Inputs, Inputs) {
         // False leaves out the close button, so OK is the button this notice offers, and it opens
         // the contact window. The callback captures nothing and can run long after the command
         // has returned.
         Notice(LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text"), false,
                [] { UIManager::Instance()->OpenWindow("Common/ContactUs", UIWindowType::Normal); });
       }},
  };
}

// In this function the alias Cards stands for the whole save record, not for a set of cards. The
// commands work on two separate records: the owned cards lie in the save's gallery, while tokens,
// claimed stages and the draw count lie in the flip-card activity's record, reached through
// onFlipCard.
Commands EventAlbums() {
  using Cards = CorvaneKit::Storage::StorageCook;
  auto onFlipCard = [](std::function<void(CorvaneKit::Storage::StorageCookThanksGivingActivity&, Inputs)> act) {
    return [act = std::move(act)](Inputs a, Inputs) {
      if (auto r = ThanksgivingActivityModel::Instance()->GetStorage()) act(*r, a);
      else engine::Debug::LogWarning("debug albums: no flip-card record");
    };
  };
  return {
      {"清理活动卡牌", OnCook([](Cards& c, Inputs, Inputs) { c.Gallery->ActivityCardsDict.Clear(); })},
      {"清理活动卡牌(CardId)", OnCook([](Cards& c, Inputs a, Inputs) {
         auto& owned = c.Gallery->ActivityCardsDict;
         // An id that is not owned is ignored.
         if (owned.ContainsKey(Int(a))) owned.Remove(Int(a));
       })},
      {"添加所有卡牌", OnCook([](Cards& c, Inputs, Inputs) {
         auto& owned = c.Gallery->ActivityCardsDict;
         // Emptied first, so cards already owned get new records too and their shown flag is false
         // again. With albums listing 1, 2 and 2, 3 the result is the cards 1, 2 and 3.
         owned.Clear();
         for (const auto& album : GalleryActivityModelManager::Instance()->Models()) {
           if (!album) continue;
           for (const auto& card : album->Cards()) {
             if (!card) continue;
             const int id = card->CardId();
             // A card two albums list is added once; the others still follow.
             if (owned.ContainsKey(id)) continue;
             auto saved = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
             saved->CardId.Set(id);
             saved->HasShownNewFlag.Set(false);
             owned.Add(id, std::move(saved));
           }
         }
       })},
      {"添加代币", onFlipCard([](auto& r, Inputs a) { r.Leaves.Set(Int(a)); })},
      {"清理领奖状态", onFlipCard([](auto& r, Inputs) {
         // The stage list and the final reward are kept separately, so both have to be reset
         // before everything can be claimed again.
         r.ClaimedStage.Clear();
         r.ClaimedFinalReward.Set(false);
       })},
      {"活动画册全解锁",
       [](Inputs, Inputs) {
         for (const auto& album : GalleryActivityModelManager::Instance()->Models())
           if (album) album->Debug_UnlockNow();
       }},
      {"重置引导", OnCook([](Cards& c, Inputs, Inputs) { c.GuiderStepArray.Remove(111119); })},
      {"清空开卡次数", onFlipCard([](auto& r, Inputs) { r.GotRandomCardTimes.Set(0); })},
  };
}

Commands EndlessTreasure() {
  return {{"清空存档", [](Inputs, Inputs) { EndlessTreasureActivityModel::Instance()->Debug_ClearStorage(); }},
          {"领取当前", [](Inputs, Inputs) { EndlessTreasureActivityModel::Instance()->Debug_ReceiveCurrent(); }}};
}

Commands MonthCard() {
  using M = MonthCardActivityModel;
  // Each command needs the card open or in its reward time, then announces the change.
  auto onCard = [](std::function<void(M::Storage&)> act) {
    return [act = std::move(act)](Inputs, Inputs) {
      M* m = M::Instance();
      // Outside both phases the click does nothing and logs nothing, and no update is sent.
      if (!m->IsActivityOpened() && !m->IsActivityInReward()) return;
      auto r = m->GetStorage();
      if (!r) return;
      // The record is changed before the event goes out, so listeners that read it see the new
      // values.
      act(*r);
      ActivityUpdate();
    };
  };
  // The purchase time is in milliseconds: 86400000 is 24 * 60 * 60 * 1000, one day, and 2592000000
  // is thirty of them, which does not fit a signed 32-bit integer. The shift starts from the
  // stored value, so two clicks on the first command move the purchase back two days.
  return {
      {"购买时间提前一天（可重复）", onCard([](M::Storage& r) { r.PurchasedTime.Set(r.PurchasedTime.Get() - 86'400'000LL); })},
      {"月卡购买时间提前30天", onCard([](M::Storage& r) { r.PurchasedTime.Set(r.PurchasedTime.Get() - 2'592'000'000LL); })},
      {"重置到初始为购买状态", onCard([](M::Storage& r) {
         // Purchase, final reward, reissue choice, make-up count and sign-in days are reset
         // together, so nothing of the old card carries over to the next purchase.
         r.PurchasedTime.Set(0);
         r.ClaimedFinalReward.Set(false);
         r.GaveUpReissue.Set(false);
         r.ResignInTimes.Set(0);
         r.SignInState.Clear();
       })},
  };
}

Commands FiveOffers2022() {
  return {{"打开界面并购买",
           [](Inputs, Inputs) {
             // The purchase is run by the window itself, so it has to be open first. If no window
             // comes back, nothing is bought.
             auto* window = UIManager::Instance()->OpenWindow<FiveOffers2022MainUIController>(
                 FiveOffers2022Define::WINDOW_PATH, UIWindowType::PopupTip);
             if (window) window->Debug_Purchase();
           }},
          {"清空存档", [](Inputs, Inputs) { FiveOffers2022ActivityModel::Instance()->Debug_ClearBoughtState(); }}};
}

Commands RemoveAds() {
  return {{"强制弹出购买", [](Inputs, Inputs) { RemoveAdsNoticeController::Open(); }}};
}

}  // namespace

// Finds the builder by the tab's title and returns a new command list. The title must match a key
// exactly, including case. An unknown title gives an empty list and no error, so a misspelt one
// shows up as a tab without commands. The map is built on the first call and kept; its keys are
// views of string literals, which live as long as the program. Of the builders, StarterPack is the
// one that uses the model.
std::vector<DebugCfg> BuildOfferEventTab(std::string_view title, DebugModel& model) {
  static const std::map<std::string_view, std::function<Commands(DebugModel&)>> kTabs = {
      {"交叉推广", [](DebugModel&) { return CrossPromotion(); }},
      {"钻石周卡", [](DebugModel&) { return WeeklyDiamonds(); }},
      {"首冲礼包", [](DebugModel&) { return NewChef(); }},
      {"新手礼包", [](DebugModel& m) { return StarterPack(m); }},
      {"活动通用", [](DebugModel&) { return OfferData(); }},
      {"新小猪2022", [](DebugModel&) { return PiggyBank2022(); }},
      {"小猪", [](DebugModel&) { return PiggyBank(); }},
      {"突袭猪", [](DebugModel&) { return LegendPiggyBank(); }},
      {"PushBundle", [](DebugModel&) { return PushBundle(); }},
      {"商城礼包", [](DebugModel&) { return StoreSales(); }},
      {"升级礼包(UpgradePackage)", [](DebugModel&) { return MagicBox(); }},
      {"LevelRush", [](DebugModel&) { return LevelRush(); }},
      {"分层礼包", [](DebugModel&) { return SegmentedSales(); }},
      {"画册活动", [](DebugModel&) { return EventAlbums(); }},
      {"EndlessTreasure", [](DebugModel&) { return EndlessTreasure(); }},
      {"月卡", [](DebugModel&) { return MonthCard(); }},
      {"新5联礼包2022", [](DebugModel&) { return FiveOffers2022(); }},
      {"去广告", [](DebugModel&) { return RemoveAds(); }},
  };
  const auto tab = kTabs.find(title);
  return tab == kTabs.end() ? Commands{} : tab->second(model);
}

}  // namespace Corvane

#endif  // NDEBUG
