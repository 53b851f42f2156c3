/*
 * Plugs the event into the hooks of the shared level, store, gallery, economy and debug code.
 * Small adapter classes and lambdas forward each question to the event's model or configuration
 * managers when it is asked, so the answers follow their current state. When a level is built, the
 * buff hook creates a BuffManager from the owned buffs and leaves it in the level, where the
 * analytics later read it back. InstallRogueLike fills the hooks and UninstallRogueLike empties
 * them by setting null or default values.
 */
#include "activity/roguelike/RogueLikeInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeWindows.h"
#include "config/GameTables.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/TypeName.h"
#include "level/LevelEconomy.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelBuffs.h"
#include "level/core/LevelCollection.h"
#include "lobby/quality/DiagnosticSources.h"
#include "ui/views/Protective_cover_TXView.h"

namespace Corvane {

namespace {

// Registration and removal both use this one value; a hook set under one type and cleared under
// another would stay in place.
constexpr auto kType = static_cast<CorvaneKit::Storage::EActivityType>(36);
constexpr const char* kStoreKey = "RogueLikeActivityModel";

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Answers the level code's configuration questions from the event's tables. It keeps no copy of
// its own, so a reload of the tables needs no step here.
class RogueLikeLevelSource final : public IActivityLevelSource {
 public:
  // An unknown map id gives null, not an empty set, so the caller has to test the result; the
  // world lookup below does the same.
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override {
    const auto& sets = RogueLikeLevelConfigManager::Instance().MapConfigDict();
    auto it = sets.find(mapId);
    return it == sets.end() ? nullptr : it->second;
  }
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override {
    const auto& worlds = RogueLikeLevelConfigManager::Instance().WorldConfigDict();
    auto it = worlds.find(worldId);
    return it == worlds.end() ? nullptr : it->second;
  }
  // Looks up in two stages, first the world, then the map inside it. A miss at either stage gives
  // null, so the answer does not tell which id was wrong.
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override {
    auto world = WorldConfigOf(worldId);
    if (!world) return nullptr;
    auto it = world->MapConfigMap.find(mapId);
    return it == world->MapConfigMap.end() ? nullptr : it->second;
  }
  std::optional<std::vector<std::string>> AllResInGameScene() override {
    return RogueLikeLevelConfigManager::Instance().AllResInGameScene();
  }
  std::optional<std::vector<std::string>> AllResInMap() override {
    return RogueLikeLevelConfigManager::Instance().AllResInMap();
  }
  std::shared_ptr<Config::CopyConfig> CurrentLevelConfig(int levelId, int activityLevelId) override {
    return M().CurrentLevelConfig(levelId, activityLevelId);
  }
  std::shared_ptr<Config::TimelineConfig> TimelineConfigOf(int levelId, int activityLevelId) override {
    return M().TimelineConfig(levelId, activityLevelId);
  }
  int ActivityWorldId() override { return RogueLikeLevelConfigManager::Instance().ActivityWorldId(); }
  int ActivityMapId() override { return RogueLikeLevelConfigManager::Instance().ActivityMapId(); }
  // The resource map id comes from the event's own configuration, the two ids above from the level
  // configuration; do not assume that they are equal.
  int ResourceMapId() override { return Config::RogueLike::RogueLikeConfigManager::Instance().MapId(); }
};

// The event as the shared level code sees it: state, resource paths, windows, HUD and analytics
// behind one interface. It owns its level source by value, so the pointer from LevelSource is
// valid as long as this object lives.
class RogueLikeLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override { return kType; }
  bool IsActivityOpened() const override { return M().IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return M().IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &M(); }
  // The event has no manager of this interface; the second factory given to ActivityLevelModels in
  // InstallRogueLike answers null to match.
  ActivityConfigManagerInterface* ConfigManager() override { return nullptr; }
  std::string GetResFolder() const override { return M().GetUiPath(); }
  IActivityLevelSource* LevelSource() override { return &source_; }
  std::string GetLoadingResPath() const override { return M().GetLoadingResPath(); }
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override {
    // Without a level nothing is opened and the answer is false; the test must come first because
    // the level is dereferenced.
    return lc && RogueLikeLevelWindows::Open(window, *lc);
  }
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override {
    // Only the HUD is special. If the event's HUD cannot be created, or another kind of object is
    // wanted, the base class creates it.
    if (kind == ActivityLevelObject::GameUI)
      if (engine::GameObject* hud = RogueLikeLevelWindows::CreateHud(path, parent)) return hud;
    return IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
  }
  // Collects the level count, the owned buffs and the shield uses of one level. A null level is
  // allowed and just leaves the shield part out.
  ActivityLevelAnalytics LevelAnalytics(LevelCollection* lc) override {
    ActivityLevelAnalytics a;
    a.levelCount = M().GetActivityLevelCount();
    std::string ids;
    // Joins the ids with commas and drops the counts: buff 3 owned once and buff 7 owned twice
    // give "3,7".
    for (const auto& [id, n] : M().GetActivedBuffs()) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    a.buffStatus = ids;
    // The shields' consumed uses, only for a level that has shield buffs.
    if (auto* buffs = lc ? dynamic_cast<BuffManager*>(lc->BuffMgr.get()) : nullptr)
      if (const auto* shields = buffs->TryGetBuffDicByType(BuffType::Shield)) {
        int consumed = 0;
        for (const auto& [id, buff] : *shields)
          if (auto* shield = dynamic_cast<ShieldBuff*>(buff.get())) consumed += shield->ConsumedCount;
        // Summed over the shields: uses of 1 and 2 give 3. It is set only when the shield group
        // exists, so a level without one keeps the field's default.
        a.protectedTime = consumed;
      }
    return a;
  }

 private:
  RogueLikeLevelSource source_;
};

// The debug overlay's buff line: the trace of the last offer draw.
class RogueLikeDiagnostics final : public IDiagnosticSources {
 public:
  // Wraps the source that was active before and passes everything but the buff line on to it. Only
  // a reference is kept, so the wrapped source must outlive this object.
  explicit RogueLikeDiagnostics(IDiagnosticSources& next) : next_(next) {}
  bool CloseDebug() override { return next_.CloseDebug(); }
  bool CloseFPS() override { return next_.CloseFPS(); }
  std::string RewardVideoStatus() override { return next_.RewardVideoStatus(); }
  std::string InterstitialStatus() override { return next_.InterstitialStatus(); }
  int ValidShowTotalCount() override { return next_.ValidShowTotalCount(); }
  std::string RogueLikeDebugInfo() override { return M().GetDebugInfo(); }

 private:
  IDiagnosticSources& next_;
};

// Owns the wrapper for the rest of the program, because DiagnosticSources is given just a bare
// pointer to it.
std::unique_ptr<RogueLikeDiagnostics>& Diagnostics() {
  static std::unique_ptr<RogueLikeDiagnostics> d;
  return d;
}

// Builds the level's buffs from the owned ones and lets them edit the level.
void InitLevelBuffs(LevelCollection* lc) {
  // A sub-level gets no buff manager here, so its BuffMgr is left as it was.
  if (!lc || lc->SubLevel) return;
  auto buffs = std::make_unique<BuffManager>();
  // The order matters: the buffs must exist before InitLevel can apply them. The level receives
  // the manager last, so code run during InitLevel does not find it in lc->BuffMgr yet.
  buffs->InitBuffs(M().GetActivedBuffs());
  buffs->InitLevel(*lc);
  lc->BuffMgr = std::move(buffs);
}

// A new card of the album the event names as unlocked is reported by the
// event (card id only); the other albums' owners are asked first.
bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool /*isReward*/) {
  // False means that nothing was reported because the card's album is not the one this event
  // unlocked.
  if (!M().IsGalleryActivityUnlock(row.ActivityType())) return false;
  M().SendGalleryCardBi(cardId);
  return true;
}

}  // namespace

// Makes the registrations, windows and scene last. The lambdas fetch the model when they fire
// instead of capturing it now.
void InstallRogueLike() {
  RogueLikeActivityModel::RegisterReceiver(kType);
  ActivityLevelModels::Register(
      kType, []() -> ActivityModelInterface* { return RogueLikeActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return nullptr; });
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::RogueLike, std::make_shared<RogueLikeLevelEvent>());
  ActivityUtils::SetBuffInit(&InitLevelBuffs);
  // Energy rewards (stage rewards, the energy bundles) reach the event's energy.
  CommonUtils::SetRogueLikeEnergyOwner([](int32_t count, RMBI::ItemChangeReasonArgs args, GetWay way) {
    // The count, reason and way of getting are passed on unchanged, and the model's answer goes
    // back to the reward code.
    return M().AddEnergy(count, args, way);
  });
  RogueLikeLevelStart::Instance().onLevelBuilt = [](int activityLevelId) { M().OnLevelBuilt(activityLevelId); };
  EventLevelEntry::SetCountHook(static_cast<int>(kType),
                                [](int activityLevelId) { return M().GetLevelEnterTimes(activityLevelId); });
  // Boosts used in an event level carry the level's real id and its stretch.
  LevelEconomy::SetBoostReason(static_cast<int>(kType), &RogueLikeActivityBI::ItemChangePlayLevel);
  // Energy bundles have their own product type; the golden coupon is one of
  // the golden items (type 9), which every owner hears by callback.
  StoreUIModel::SetProductDelivery(
      StoreUIModel::ProductType::RogueLikeBuyEnergy,
      [](const Config::ShopConfig& shop, const std::string& transactionId, BIIAPExtra& /*extra*/) {
        M().PopEnergyBundleRewardUIWindow(shop, transactionId);
      });
  StoreUIModel::Instance()->AddOnGetIPARewardCallback(
      kStoreKey,
      [](const Config::ShopConfig& shop, BIIAPExtra& extra) {
        // The configured coupon item; 106 while the event has no configuration.
        auto cfg = Config::RogueLike::RogueLikeConfigManager::Instance().ActivityConfig();
        // A configured id of 0 or less also falls back to the constant. With 210 configured, only
        // item 210 counts as the coupon and the constant is ignored.
        const int coupon = cfg && cfg->KeyShopItem() > 0 ? cfg->KeyShopItem() : RogueLikeActivityModel::kGoldenCouponShopItem;
        if (shop.Id() == coupon) M().TryPopBuyGoldenCouponRewardUi(shop, extra.transactionId);
      },
      static_cast<int>(StoreUIModel::ProductType::Gold));
  // Wrap once only: a second install would otherwise wrap the wrapper, then destroy the inner one
  // that the new one still refers to.
  if (!Diagnostics()) {
    Diagnostics() = std::make_unique<RogueLikeDiagnostics>(DiagnosticSources::Get());
    DiagnosticSources::Set(Diagnostics().get());
  }
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::RogueLike, &RouteCard);
  InstallRogueLikeWindows();
  // The protective cover's layout lives in the event's configured UI folder.
  Protective_cover_TXView::SetUiFolderSource([] { return M().GetUiPath(); });
  // The event scene (map, main window, lobby buttons) after the level side,
  // so that its event button replaces the level side's stand-in.
  InstallRogueLikeScene();
}

// Clears the hooks by handing each setter an empty function or null, under the same type, slot or
// owner that the install used.
void UninstallRogueLike() {
  CommonUtils::SetRogueLikeEnergyOwner({});
  // The receiver is found by activity type and full type name together, so the type named here
  // must be the one registered in InstallRogueLike.
  ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<RogueLikeActivityModel>());
  ActivityLevelModels::Unregister(kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::RogueLike, nullptr);
  ActivityUtils::SetBuffInit({});
  // Assigning a fresh object drops its handlers in one go, onLevelBuilt among them;
  // RogueLikeWindows is reset in the same way below.
  RogueLikeLevelStart::Instance() = RogueLikeLevelStart{};
  EventLevelEntry::SetCountHook(static_cast<int>(kType), {});
  LevelEconomy::SetBoostReason(static_cast<int>(kType), {});
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::RogueLike, {});
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::RogueLikeBuyEnergy, nullptr);
  RogueLikeWindows::Instance() = RogueLikeWindows{};
  UninstallRogueLikeWindows();
  Protective_cover_TXView::SetUiFolderSource({});
  UninstallRogueLikeScene();
}

}  // namespace Corvane
