// The checks the lobby pop-up queue runs by name: each shows at most one
// thing and returns true when it did (the walk stops there).
#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/TaskManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/KeyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageShopRecords.h"
#include "ui/effects/EffectManager.h"
#include "world/BattleState.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/checks/HudLinks.h"
#include "world/checks/WorldCheckModel.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/GotoNextWorldHelper.h"
#include "world/map/RestaurantController.h"
#include "world/map/RestaurantUtils.h"
#include "world/map/WorldController.h"
#include "world/windows/Fragment1Controller.h"
#include "world/windows/NewRestaurantController.h"

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

constexpr int kPlayLevelGuideStep = 10051;
constexpr int kFirstRestaurantGuideStep = 101041;
constexpr int kSecondRestaurantGuideStep = 10152;
constexpr int kUpgradeGuideStep = 111061;
constexpr int kBoostStoreStep = 2;    // GuideStepEnum::E_BoostStore
constexpr int kHourlyBonusStep = 3;   // GuideStepEnum::E_HourlyBonus
constexpr int kCollectFragStep = 9;   // GuideStepEnum::E_CollectFrag
constexpr float kFlyTime = 1.2f;
constexpr float kNewWorldGuideX = -4096.0f;
constexpr float kScrollDuration = 0.5f;
constexpr const char* kHalloween2021Key = "OPS_EVENT_TYPE_HALLOWEEN2021";

ILevelUiGuides& Guides() { return LevelUiServices::Guides(); }
ILobbyFeatures& Features() { return LobbyFeatureChecks::Features(); }
ClientMgr& Client() { return *ClientMgr::Instance(); }
WorldController* Lobby() { return ClientMgr::Instance()->WorldController; }

void Dispatch(std::shared_ptr<BaseEvent> e) { EventDispatcher::Instance()->DispatchEvent(std::move(e)); }

int LevelIdOf(const std::shared_ptr<LevelModel>& level) {
  return level && level->StaticData ? level->StaticData->LevelId() : -1;
}

// The first restaurant button of the map, or null.
RestaurantController* ButtonOfMap(int mapId) {
  WorldController* lobby = Lobby();
  if (!lobby) return nullptr;
  for (const auto& ref : lobby->RestaurantControllers)
    if (RestaurantController* c = ref.Get(); c && c->MapId() == mapId) return c;
  return nullptr;
}

// The level after the last one played: the level holding LastFightLevelId,
// its restaurant, and that restaurant's level to play next.
std::shared_ptr<LevelModel> FindNextLevel() {
  auto world = Client().WorldModel();
  if (!world) return nullptr;
  const int last = Client().LastFightLevelId();
  std::shared_ptr<LevelModel> played;
  for (const auto& level : world->Levels)
    if (level && level->IsTargetLevelModel(last)) {
      played = level;
      break;
    }
  if (!played || !played->StaticData) return nullptr;
  // The level's map id is text and the restaurant's is a number, so the number is turned into text
  // to compare.
  const std::string mapId = played->StaticData->MapId();
  for (const auto& restaurant : world->Restaurants)
    if (restaurant && restaurant->StaticData && std::to_string(restaurant->StaticData->MapId()) == mapId)
      return RestaurantUtils::FindLevel(restaurant);
  return nullptr;
}

// Drops z, as the fly effects take flat points. `t` must not be null.
engine::Vector2 XY(const engine::Transform* t) {
  const engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

}  // namespace

// ---- shared steps ----

void WorldCheckModel::AutoOpenLevelStartUI(int32_t levelid) {
  // The close event has to go first: sent after the open event it could shut the window just asked
  // for.
  Dispatch(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  Dispatch(std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Level, levelid));
}

void WorldCheckModel::StartGuiderUnlockNewWorld() {
  WorldController* lobby = Lobby();
  if (!lobby) return;
  auto* button = lobby->GotoNextWorldButtonController();
  auto& guide = LobbyServices::NewWorldGuide();
  if (!button || !guide.CanNewWorldBeUnlocked()) return;
  const int world = Client().CurrWorldId;
  // The map is moved before the guide starts, and the new position is stored for the current world
  // so that the stored value matches what is shown.
  if (engine::RectTransform* content = lobby->Content()) {
    engine::Vector3 p = content->LocalPosition();
    p.x = kNewWorldGuideX;
    content->SetLocalPosition(p);
    WorldController::V()[world] = p;
  }
  WorldController::V()[world + 1] = engine::Vector3{};
  guide.StartGuiderUnlockNewWorld(this, button->gameObject(), [] { GotoNextWorldHelper::GotoNextWorld(true, "guide"); });
}

void WorldCheckModel::UpdateLevelStarsAchievements() {
  // Only an entry that brought arguments re-reads the stars.
  if (!Client().EnterWorldParm) return;
  // Goes through all worlds, not just the current one, and sends one event for each available
  // restaurant that has a map row.
  for (const auto& [worldId, world] : Client().WorldModels()) {
    if (!world || !world->StaticData) continue;
    for (const auto& restaurant : world->Restaurants) {
      if (!restaurant || !restaurant->StaticData || !restaurant->IsAvailable()) continue;
      auto it = world->StaticData->MapConfigMap.find(restaurant->StaticData->MapId());
      if (it == world->StaticData->MapConfigMap.end() || !it->second) continue;
      Dispatch(std::make_shared<LevelStarsEvent>(it->second.get()));
    }
  }
}

// ---- guides ----

bool WorldCheckModel::CheckUpgradeCookerOrFoodGuide() {
  // Returns true at this step even if CheckStartNextLevel opened nothing, so the walk stops while
  // the guide is at it.
  if (Guides().WorldGuideCurrentStep() != kUpgradeGuideStep) return false;
  CheckStartNextLevel();
  return true;
}

// Chooses what to open after the last level. Passed, with a recommended or completed re-unlocked
// level: the start window of the next level, or nothing if there is none. Passed without either
// flag and the last try won: nothing. Otherwise, a failed level included: the upgrade tab of the
// last level, if OpenFoodCookerWindow is set.
bool WorldCheckModel::CheckStartNextLevel() {
  const int last = Client().LastFightLevelId();
  if (CommonUtils::IsPassedLevel(last)) {
    if (RecommendLevel || IsCompletedReunlockLevel) {
      const int next = LevelIdOf(FindNextLevel());
      if (next < 0) return false;
      AutoOpenLevelStartUI(next);
      return true;
    }
    // A level can be passed from before and still be lost this time; that case goes on to the
    // upgrade tab.
    if (Client().IsLastLevelSuccess()) return false;
  }
  if (!OpenFoodCookerWindow) return false;
  Dispatch(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  Dispatch(std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Upgrade, last));
  return true;
}

// Shows nothing itself. It reports that the world guide stands at one of these steps, which stops
// the walk there.
bool WorldCheckModel::CheckGalleryGuider() {
  const int step = Guides().WorldGuideCurrentStep();
  return step == 111081 || step == 111190 || step == 111095;
}

bool WorldCheckModel::CheckHourlyBonusGuider() { return Guides().WorldGuideCurrentStep() == kHourlyBonusStep; }

bool WorldCheckModel::CheckGuideToPlayLevel() {
  // An exact match: the guide is due at this MaxLevel alone and is not made up for once the player
  // is past it.
  if (Client().MaxLevel() != 1131 || Guides().IsWorldGuideFinished(kPlayLevelGuideStep)) return false;
  engine::GameObject* play = hudlinks::PlayButton(mainUI.Get());
  if (!play) return false;  // no main window: nothing to point at
  WorldGuideData data;
  data.step = kPlayLevelGuideStep;
  data.isSave = true;
  data.target = play;
  // The window is asked for at the tap, as the one open now may be gone by then; PressPlay does
  // nothing on null.
  data.callbackInside = [] { hudlinks::PressPlay(hudlinks::Window()); };
  data.tutorialId = 12002;
  data.callbackOutside = [] {
    LobbyServices::MapGuideSteps().SaveStep(kPlayLevelGuideStep);
    LobbyServices::MapGuideSteps().HideGuide();
  };
  data.hasCircle = true;
  Guides().TryShowWorldGuide(data, false);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_PLAY_ENTRY_1061_0);
  return true;
}

bool WorldCheckModel::CheckCollectFragGuider() {
  auto global = GameConfigManager::Instance()->GlobalConfig;
  if (!global) return false;
  const int pass = global->SelectStar2LevelPassLevel();
  // Due once the configured level is passed and the id right after it is unlocked; the window
  // opens on that next id. The step is not marked finished here.
  if (!CommonUtils::IsPassedLevel(pass) || !CommonUtils::IsLevelUnlocked(pass + 1) ||
      Guides().IsWorldGuideFinished(kCollectFragStep))
    return false;
  AutoOpenLevelStartUI(pass + 1);
  return true;
}

bool WorldCheckModel::CheckItemStoreGuider() {
  if (Guides().IsWorldGuideFinished(kBoostStoreStep)) return false;
  auto* store = StoreUIModel::Instance();
  if (!store->IsBoostUnlocked(1) || !store->IsBoostFreeBuy(1)) return false;
  engine::GameObject* shop = hudlinks::ShopRoot(mainUI.Get());
  if (!shop) return false;  // no main window: nothing to point at
  WorldGuideData data;
  data.step = kBoostStoreStep;
  data.subStep = 1;
  data.target = shop;
  data.callbackInside = [] { hudlinks::OpenShop(hudlinks::Window()); };
  data.isSave = false;
  data.tutorialId = 200;
  data.hasCircle = true;
  Guides().TryShowWorldGuide(data, false);
  return true;
}

// Has two guides. When the next world cannot be unlocked yet, or its button is missing, a first
// visit to a new world points at the first restaurant. When it can, a passed level that paid
// fragments may open its next level first; otherwise the guide to the next world starts.
bool WorldCheckModel::CheckUnlockNewWorldGuider() {
  WorldController* lobby = Lobby();
  if (!lobby) return false;
  auto& guide = LobbyServices::NewWorldGuide();
  if (!lobby->GotoNextWorldButtonController() || !guide.CanNewWorldBeUnlocked()) {
    RestaurantController* first = lobby->RestaurantControllers.empty() ? nullptr : lobby->RestaurantControllers[0].Get();
    if (first && guide.Is1stTimeEnterNewWorld()) {
      guide.StartGuiderNewWorld1stRestaurant(this, first->gameObject());
      return true;
    }
    return false;
  }
  if (CommonUtils::IsPassedLevel(Client().LastFightLevelId()) && (RecommendLevel || IsCompletedReunlockLevel) &&
      Client().EnterWorldParm && Client().EnterWorldParm->RewardFragment > 0) {
    const int next = LevelIdOf(FindNextLevel());
    // Without a next level the code goes on to the new world guide instead of giving up.
    if (next >= 0) {
      AutoOpenLevelStartUI(next);
      return true;
    }
  }
  StartGuiderUnlockNewWorld();
  return true;
}

bool WorldCheckModel::CheckGalleryWorld2ShowGuide() {
  return Features().TryShowGalleryWorld2MainButtonGuide(hudlinks::GalleryButton(mainUI.Get()),
                                                        [] { hudlinks::PressGallery(hudlinks::Window()); });
}

bool WorldCheckModel::CheckActivityButtonListController() {
  // The common list is asked only when the activity list showed nothing, so at most one guide
  // appears.
  return hudlinks::TryShowActivityListGuide(mainUI.Get()) || hudlinks::TryShowCommonListGuide(mainUI.Get());
}

bool WorldCheckModel::CheckGetFragment() {
  if (Client().MaxLevel() != 1091 || Guides().IsWorldGuideFinished(kFirstRestaurantGuideStep)) return false;
  RestaurantController* button = ButtonOfMap(1);
  if (!button) return false;
  WorldGuideData data;
  data.step = kFirstRestaurantGuideStep;
  data.subStep = 1;
  data.isSave = true;
  data.tutorialId = 12001;
  data.target = button->gameObject();
  data.hasCircle = true;
  // The callback runs later and holds a Ref, so a button destroyed in between reads as null
  // instead of dangling.
  engine::Ref<RestaurantController> ref = button;
  data.callbackInside = [ref] {
    if (RestaurantController* c = ref.Get()) c->OnBtnOpenRestaurant("map");
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_MAP1_2);
  };
  // The event is sent only if the guide came up, yet the check returns true either way.
  if (Guides().TryShowWorldGuide(data, false)) RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_MAP1_1);
  return true;
}

bool WorldCheckModel::CheckFindFragment() {
  // A lower bound, unlike the exact level in CheckGetFragment: the guide stays due until its step
  // is finished.
  if (Client().MaxLevel() < 1151 || Guides().IsWorldGuideFinished(kSecondRestaurantGuideStep)) return false;
  WorldController* lobby = Lobby();
  if (!lobby || lobby->RestaurantControllers.empty()) return false;
  // The first button of map 2 whose lock shows; the guide points at the lock.
  RestaurantController* button = nullptr;
  for (const auto& ref : lobby->RestaurantControllers) {
    RestaurantController* c = ref.Get();
    if (c && c->MapId() == 2 && c->LockTransform && c->LockTransform->gameObject()->ActiveInHierarchy()) {
      button = c;
      break;
    }
  }
  if (!button) return false;
  WorldGuideData data;
  data.step = kSecondRestaurantGuideStep;
  data.subStep = 1;
  data.tutorialId = 12003;
  data.isSave = false;
  data.target = button->LockTransform->gameObject();
  data.hasCircle = true;
  engine::Ref<RestaurantController> ref = button;
  data.callbackInside = [ref] {
    RestaurantController* c = ref.Get();
    if (!c || !c->restaurantModel) return;
    // The record covers earlier worlds too, so their keys are taken off: with 130 on record and
    // 100 from before this world, 30 count against the cost.
    const int keys = KeyModel::PlayerKeysRecord() - CommonUtils::KeysProducedBeforeWorld(Client().CurrWorldId);
    const int cost = c->restaurantModel->AllKeysRecord;
    std::shared_ptr<LevelModel> level;
    // A level is looked up only when the keys cover the cost; with 30 keys and a cost of 40 the
    // window opens with a null level.
    if (keys >= cost && c->worldModel) {
      const std::string mapId = std::to_string(c->MapId());
      for (const auto& l : c->worldModel->Levels)
        if (l && l->StaticData && l->StaticData->MapId() == mapId) {
          level = l;
          break;
        }
    }
    Fragment1Controller::Open(keys, cost, level);
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_KEY_MAP2_2);
  };
  Guides().TryShowWorldGuide(data, false);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_FTE_TAP_KEY_MAP2_1);
  return true;
}

// ---- rewards and notices ----

bool WorldCheckModel::FlyLevelCompletedRewards() {
  // This comes before the tests, so a visit without rewards to fly still updates the stars. The
  // check returns false on all paths, so the flight never stops the walk.
  UpdateLevelStarsAchievements();
  if (!Client().EnterWorldParm) return false;
  ::EnterWorldParm& parm = *Client().EnterWorldParm;
  // All four values must be above 0: a visit that brought coins but no diamonds flies neither.
  if (parm.MapId <= 0 || parm.RewardCompletedLevelId <= 0 || parm.RewardDiamond <= 0 || parm.RewardCoins <= 0)
    return false;
  engine::Transform* coinIcon = hudlinks::CoinImage(mainUI.Get());
  engine::Transform* diamondIcon = hudlinks::DiamondIcon(mainUI.Get());
  RestaurantController* button = ButtonOfMap(parm.MapId);
  // Leaves the reward amounts untouched, so a later call can still fly them once the targets
  // exist.
  if (!coinIcon || !diamondIcon || !button) return false;
  const engine::Vector2 from = XY(button->transform());
  auto* fx = ui::EffectManager::Instance();

  {
    // The total already holds the reward. With 120 diamonds of which 20 are new, the counter is
    // first set back to 100 and goes to 120 when the flight's callback runs.
    const int total = DiamondModel::Instance()->DiamondNumber();
    const int added = parm.RewardDiamond;
    Dispatch(std::make_shared<DiamondChangeEvent>(total - added, 0));
    fx->FlyDiamonds(from, XY(diamondIcon), kFlyTime, added,
                    [total, added] { Dispatch(std::make_shared<DiamondChangeEvent>(total, added)); });
    // Marks the diamonds as flown: the test for values above 0 at the top fails on the next call.
    parm.RewardDiamond = -1;
  }
  {
    const int total = CoinModel::Instance()->CoinNumber();
    const int added = parm.RewardCoins;
    Dispatch(std::make_shared<CoinChangedEvent>(total - added, 0, true, false));
    fx->FlyCoins(from, XY(coinIcon), kFlyTime, added,
                 [total, added] { Dispatch(std::make_shared<CoinChangedEvent>(total, added, true, false)); });
    parm.RewardCoins = -1;
  }
  return false;
}

bool WorldCheckModel::CheckNewWorldBounds() {
  WorldController* lobby = Lobby();
  // The lobby's own world comes first; CurrWorldId stands in when no lobby or no world model is
  // there.
  const int world = lobby && lobby->WorldModel ? lobby->WorldModel->WorldId() : Client().CurrWorldId;
  // World 1 is never announced, and world 2 no longer once MaxLevel is above 5050; at 5050 it
  // still can be.
  if (world == 1 || (world == 2 && Client().MaxLevel() > 5050)) return false;
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  bool shown = false;
  if (cook && cook->NewWorldBounds.TryGetValue(std::to_string(world), shown) && shown) return false;
  auto config = WorldConfigManager::Instance()->GetWorldConfig(world);
  if (!config || config->MapConfigs.empty() || !config->MapConfigs.front()) {
    engine::Debug::LogWarning("WorldCheckModel: world " + std::to_string(world) + " has no maps to announce");
    return false;
  }
  // Announces the world through its first map. The shown mark is only read in this check, not
  // written.
  return NewRestaurantController::Open(config->MapConfigs.front()->MapId()) != nullptr;
}

bool WorldCheckModel::CheckRogueLikeNotice() {
  if (!Features().RogueLikeIsOpened() || RogueLikeNoticeAutoOpened()) return false;
  RogueLikeNoticeAutoOpened() = true;
  Features().OpenRogueLikeNotice();
  return true;
}

// ---- events and offers ----

bool WorldCheckModel::CheckActivityTokenStore() {
  if (!Features().ActivityTokenStoreIsOpened() || Features().ActivityTokenStoreOpenedToday()) return false;
  Features().OpenActivityTokenStore();
  return true;
}

bool WorldCheckModel::CheckThanksgiving() {
  if (Features().ThanksgivingNoticePop()) return true;
  if (Features().ThanksgivingIsOpened() && Features().ThanksgivingButtonGuideDue()) {
    Dispatch(std::make_shared<BaseEvent>("THANKSGIVING_ACTIVITY_BUTTON_GUIDE"));
    return true;
  }
  return false;
}

bool WorldCheckModel::CheckAutoOpenPiggyBank() {
  // A full bank opens without a look at the auto-open state; one that is not full opens only if
  // that state is true.
  if (Features().PiggyBankIsFull()) Features().PiggyBankSetAutoOpenFullWindow();
  else if (!Features().PiggyBankAutoOpenState()) return false;
  Features().OpenPiggyBankMain();
  return true;
}

bool WorldCheckModel::CheckAutoOpenPiggyBank2022() {
  auto& f = Features();
  // A full bank tries the discount notice, then the full window, whose mark is set before it
  // opens. When neither applies it falls through to the auto-open state, like a bank that is not
  // full.
  if (f.PiggyBank2022IsFull()) {
    if (f.PiggyBank2022CanShowDiscountNotice()) {
      f.OpenPiggyBank2022GiveAway();
      return true;
    }
    if (!f.PiggyBank2022AutoOpenFullWindow()) {
      f.PiggyBank2022SetAutoOpenFullWindow();
      f.OpenPiggyBank2022Main();
      return true;
    }
  }
  if (!f.PiggyBank2022AutoOpenState()) return false;
  f.OpenPiggyBank2022Main();
  return true;
}

bool WorldCheckModel::CheckAutoOpenUpgradePackage() {
  if (!Features().MagicBoxCanShowMain()) return false;
  Features().OpenMagicBoxSale();
  return true;
}

bool WorldCheckModel::CheckAutoOpenActivityScene() {
  if (!Features().Halloween2021AndBattlePassOpened()) return false;
  auto& tasks = TaskManager::Instance();
  if (!tasks.CanExecuteActions(kHalloween2021Key)) return false;
  tasks.ExecuteActions(kHalloween2021Key);
  return true;
}

bool WorldCheckModel::CheckEndlessTreasurePopUI() { return Features().EndlessTreasurePopMainUI(); }

bool WorldCheckModel::CheckExpressionComplete2021PopUI() {
  auto& f = Features();
  // While the event is open, the notice goes first and the main window needs a score reward to
  // collect. When it is closed, the main window opens only for a rank reward that is due.
  if (f.ExpressCompeteIsOpened()) {
    if (f.ExpressCompeteShouldPopNotice()) {
      f.ExpressCompeteOpenNotice();
      return true;
    }
    if (!f.ExpressCompeteCanGetScoreReward()) return false;
  } else if (!f.ExpressCompeteRankRewardDue()) {
    return false;
  }
  f.ExpressCompeteOpenMain();
  return true;
}

bool WorldCheckModel::CheckSaleBag() {
  auto& f = Features();
  // Offers hold back when the last level was not passed and OpenFoodCookerWindow is set, the case
  // in which CheckStartNextLevel opens the upgrade tab, and while the starter pack can open.
  if ((!CommonUtils::IsPassedLevel(Client().LastFightLevelId()) && OpenFoodCookerWindow) || f.StarterPackCanOpen())
    return false;
  for (int id : f.SaleBundleIds()) {
    if (!f.SaleBundleCanAutoOpen(id)) continue;
    // The ids here are list positions, never save keys.
    SaveSaleBagLastPopTime();
    f.OpenSaleOffer(id);
    return true;
  }
  return false;
}

void WorldCheckModel::SaveSaleBagLastPopTime() { Features().SaveSaleBagLastPopTime(); }

// ---- social prompts ----

bool WorldCheckModel::CheckFBLogin() {
  if (!Features().ShouldPopFBLoginFirst()) return false;
  Features().PopFBLoginFirst();
  return true;
}

bool WorldCheckModel::CheckFacebookLike() {
  if (!Features().ShouldPopUpFBLikeUs()) return false;
  Features().OpenFBLike();
  return true;
}

bool WorldCheckModel::CheckPromotion() {
  if (Features().TryPopPromotion()) return true;
  // Asks for the config and lets the walk go on; a promotion could then be there on a later
  // arrival.
  Features().RequestPromotionConfig();
  return false;
}

bool WorldCheckModel::CheckGalleryAchievementCards() {
  UpdateLevelStarsAchievements();
  return Features().ClaimAchievementRewards();
}

bool WorldCheckModel::CheckActivityAutoScollAndOpenLevelStartUI() {
  WorldController* lobby = Lobby();
  if (!lobby) return false;
  // Used by the scroll callbacks, which run later; a model gone by then reads as null.
  engine::Ref<WorldCheckModel> self = this;
  // Three requests in falling priority: a level to open, a map whose next level is to open, and a
  // level to scroll to without opening. Each counts from 1 up; 0 or less means none.
  if (lobby->AutoOpenLevelId >= 1) {
    const int level = lobby->AutoOpenLevelId;
    lobby->ScrollToRestaurant(std::to_string(CommonUtils::GetMapIdByLevelId(level)), kScrollDuration, [self, level] {
      if (WorldCheckModel* m = self.Get()) m->AutoOpenLevelStartUI(level);
    });
    return true;
  }
  if (lobby->AutoOpenLevelStartMapID >= 1) {
    const int mapId = lobby->AutoOpenLevelStartMapID;
    // The restaurant is looked up now and kept by the callback. Without a button the scroll is
    // still asked for and the check returns true, but no level opens.
    RestaurantController* button = ButtonOfMap(mapId);
    std::shared_ptr<RestaurantModel> restaurant = button ? button->restaurantModel : nullptr;
    lobby->ScrollToRestaurant(std::to_string(mapId), kScrollDuration, [self, restaurant] {
      WorldCheckModel* m = self.Get();
      if (!m || !restaurant) return;
      if (const int level = LevelIdOf(RestaurantUtils::FindLevel(restaurant)); level >= 0) m->AutoOpenLevelStartUI(level);
    });
    return true;
  }
  if (lobby->NavigateRecommendLevelID >= 1) {
    lobby->ScrollToRestaurant(std::to_string(CommonUtils::GetMapIdByLevelId(lobby->NavigateRecommendLevelID)),
                              kScrollDuration, {});
    return true;
  }
  return false;
}

// ---- adverts ----

bool WorldCheckModel::CheckLevelFailedAd() {
  auto& ads = LevelUiServices::Ads();
  const BattleState battle = BattleStateSource::Current();
  // Win or loss makes no difference here: only that a battle just ended counts.
  if (battle.IsBattleJustNow()) {
    ads.SetReturnChooseSceneState(false);
    if (Features().OpenSeeAdsBox()) return true;
    // A shown interstitial does not stop the walk; only the box opened above does.
    if (ads.TryShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene))
      RMBI::SendGameEventOnlyOnce(BiEventRM9::GAME_EVENT_LEVEL_ADVERTISING_START,
                                  std::to_string(Client().LastFightLevelId()));
    return false;
  }
  // Reached only without a fresh battle, so one call never takes both ad paths.
  if (Client().IsBackFromUpgrade()) {
    if (Features().OpenSeeAdsBox()) return true;
    ads.TryShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene);
  }
  return false;
}

bool WorldCheckModel::CheckShowAds() {
  if (!mainUI || Guides().IsWorldGuideRunning()) return false;
  auto& ads = LevelUiServices::Ads();
  // Asked before the battle tests, so the question is put even on visits where no ad can follow.
  const bool should = ads.ShouldShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene, false);
  const BattleState battle = BattleStateSource::Current();
  if (!battle.IsBattleJustNow() || !battle.IsSuccess) return false;
  if (Features().OpenSeeAdsBox()) return true;
  if (should) ads.TryShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene);
  return false;
}

bool WorldCheckModel::CheckTVReward() {
  const BattleState battle = BattleStateSource::Current();
  // For a lost battle, where CheckShowAds needs a won one. The flag set below keeps the window
  // from opening by itself again while it stays true.
  if (!battle.IsBattleJustNow() || battle.IsSuccess || TVRewardAutoOpened() || !Features().MainSceneAdButtonMayShow())
    return false;
  Features().OpenTVReward();
  TVRewardAutoOpened() = true;
  return true;
}

// Has nothing to show, so a table row that names it lets the walk go on.
bool WorldCheckModel::CheckIDFA() { return false; }

}  // namespace Corvane
