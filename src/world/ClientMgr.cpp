/*
 * Keeps the player's place in the game: it enters and leaves worlds, records won levels, opens
 * rounds, maps and worlds, applies server switches and starts restaurant downloads. A world is
 * entered in two steps: BeforeEnterWorld passes the parameters to the Loading scene, and
 * EnterWorld makes the world current and builds the models. Progress goes to the save first; the
 * current level id and the world model are derived from it, so they have to be recomputed after a
 * change.
 */
#include "world/ClientMgr.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/PlayerProgress.h"
#include "economy/currency/KeyModel.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/LevelModel.h"
#include "world/ProgressRecords.h"
#include "world/RestaurantModel.h"
#include "world/RoundModel.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"
#include "world/download/RestaurantResModel.h"
#include "world/map/LobbySeams.h"
#include "world/map/WorldController.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Null while the save is not loaded; the getters here that use it then fall back to a default, and
// the setters do nothing.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// Reads a one-shot flag: the first call returns it and clears it, so a caller that needs the
// answer twice must keep it.
bool Consume(bool& flag) {
  const bool value = flag;
  flag = false;
  return value;
}

}  // namespace

bool ClientMgr::IsLastLevelSuccess() { return Consume(m_isLastLevelSuccess); }
bool ClientMgr::IsDoubleCoin() { return Consume(m_isDoubleCoin); }
bool ClientMgr::IsFinishLevelJustNow() { return Consume(m_isFinishLevelJustNow); }
bool ClientMgr::IsBackFromUpgrade() { return Consume(m_isBackFromUpgrade); }

// A stored 0 or 1 gives 1, so a new save is already in the first world.
int ClientMgr::WorldIdMax() const {
  const int stored = Cook() ? Cook()->MaxWorld() : 0;
  return stored < 2 ? 1 : stored;
}
// Writes the value as given, even a lower one, and saves at once. The other setters below request
// no save themselves.
void ClientMgr::SetWorldIdMax(int value) {
  if (!Cook()) return;
  Cook()->MaxWorld = value;
  StorageManager::Instance()->SaveToLocal();
}
int ClientMgr::MaxRoundId() const { return Cook() ? Cook()->MaxUnlockRoundId() : 0; }
void ClientMgr::SetMaxRoundId(int value) {
  if (Cook()) Cook()->MaxUnlockRoundId = value;
}
int ClientMgr::MaxLevel() const { return Corvane::Economy::MaxLevel(); }
void ClientMgr::SetMaxLevel(int value) {
  if (Cook()) Cook()->MaxLevel = value;
}
int ClientMgr::LastFightLevelId() const { return Corvane::Economy::LastFightLevelId(); }
void ClientMgr::SetLastFightLevelId(int value) {
  if (Cook()) Cook()->LastLevel = value;
}

void ClientMgr::Init() { ReadStorage(); }

// Refreshes the current ids only; the world model needs its own UpdateFromStorage.
void ClientMgr::ReadStorage() {
  const int lastWorld = Cook() ? Cook()->LastWorldId() : 0;
  CurrWorldId = lastWorld < 2 ? 1 : lastWorld;
  RecomputeCurrLevelId();
}

void ClientMgr::BeforeEnterWorld(::EnterWorldParm parm) {
  // An id of -1 means the current world. It is replaced before the parameters are stored and
  // passed on, so the scenes receive a real id. CurrWorldId itself changes only in EnterWorld.
  if (parm.WorldId == -1) {
    parm.WorldId = CurrWorldId;
    NextWorldId = CurrWorldId;
  } else {
    NextWorldId = parm.WorldId;
  }
  EnterWorldParm = parm;
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::World, parm});
  else CorvaneKit::DebugUtil::LogError("ClientMgr: no scene state machine to enter the world");
}

void ClientMgr::EnterWorld(int worldId) {
  CurrWorldId = worldId;
  if (Cook()) {
    Cook()->LastWorldId = worldId;
    StorageManager::Instance()->SaveToLocal();
  }
  // The models are rebuilt on each entry, so a model pointer kept from before no longer belongs to
  // this set.
  worldModels.clear();
  const auto& worlds = Corvane::WorldConfigManager::Instance()->WorldConfigs;
  if (worlds) {
    for (const auto& row : *worlds) {
      if (!row) continue;
      if (worldModels.contains(row->WorldId())) {
        engine::Debug::LogError("ClientMgr: world " + std::to_string(row->WorldId()) +
                                " is configured twice; the first row is kept");
        continue;
      }
      worldModels[row->WorldId()] = std::make_shared<Corvane::WorldModel>(row);
    }
  }
  // Null when the entered world has no row, which is why the users of mWorldModel check it.
  mWorldModel = GetWorldModel(CurrWorldId);
}

std::shared_ptr<Corvane::WorldModel> ClientMgr::GetWorldModel(int worldId) const {
  auto it = worldModels.find(worldId);
  return it == worldModels.end() ? nullptr : it->second;
}

// Searches the entered world only; a level of another world gives null.
std::shared_ptr<Corvane::LevelModel> ClientMgr::GetLevelModel(int levelId) const {
  return mWorldModel ? mWorldModel->GetLevelModel(levelId) : nullptr;
}

void ClientMgr::RecomputeCurrLevelId() {
  const int next = CommonUtils::GetNextOneStarLevel(MaxLevel());
  // With no next level to offer, the highest passed level stays current.
  CurrLevelId = next == -1 ? MaxLevel() : next;
}

// The win is recorded before anything reads it: the invite report compares MaxLevel, and the
// current level is derived from it. Taking the maximum keeps a replayed old level from lowering
// the progress.
void ClientMgr::FinishLevel(int levelid, std::function<void()> callback) {
  CommonUtils::LevelPassed(levelid);
  SetMaxLevel(std::max(MaxLevel(), levelid));
  SendInviteFinished();
  if (CommonUtils::GetSubLevelFromLevelId(levelid) == 3) {
    // The model still shows the level as it stood before this win.
    if (mWorldModel) mWorldModel->GenerateReunlockLevel(levelid);
  }
  RecomputeCurrLevelId();
  // With a callback the world model is not refreshed here, so a caller that passes one has to
  // refresh it when it needs the new state.
  if (callback) {
    callback();
    return;
  }
  if (mWorldModel) mWorldModel->UpdateFromStorage();
}

// Reports once the invited player has reached the reward level. The sent flag is set only by the
// server's reply, so a level won before the reply arrives sends the report again.
void ClientMgr::SendInviteFinished() {
  StorageCook* cook = Cook();
  auto global = Corvane::GameConfigManager::Instance()->GlobalConfig;
  if (!cook || cook->IsSentBeInvited() || !global || MaxLevel() < global->InviteRewardLevel()) return;
  auto* common = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  P::CInviteFinished request;
  request.set_invite_code(common ? common->InviteCode.Get() : std::string());
  // An error does nothing: the next won level sends the report again.
  CorvaneKit::Network::API::APIManager::Instance()->Send<P::CInviteFinished, P::SInviteFinished>(
      request,
      [](const P::SInviteFinished&) {
        // The save is looked up again because the reply comes later, when the earlier pointer may
        // no longer hold.
        if (StorageCook* saved = Cook()) saved->IsSentBeInvited = true;
      },
      [](CorvaneKit::Network::API::ErrorCode, const std::string&, const P::SInviteFinished*) {});
}

// Opens the level's round for keycount keys and returns the map id of a newly opened restaurant.
// The result -1 covers both a refused unlock and a round that opens no restaurant. With MaxRoundId
// at 5, a level of round 5 is refused and costs nothing.
int ClientMgr::UnlockRoundByLevelId(int levelid, int keycount, bool checkNewRestaurant) {
  using Reason = RMBI::BiEventRM9;
  const int roundId = CommonUtils::GetRoundIdByLevelId(levelid);
  if (MaxRoundId() >= roundId || Corvane::KeyModel::PlayerKeys() < keycount) return -1;
  // A free unlock skips the key charge and its analytics reason.
  if (keycount >= 1) {
    RMBI::ItemChangeReasonArgs reason(Reason::ITEM_CHANGE_REASON_UNLOCK_ROUND);
    reason.data1 = std::to_string(roundId);
    reason.data2 = std::to_string(levelid);
    Corvane::KeyModel::Instance()->CostKey(keycount, reason);
  }
  SetMaxRoundId(roundId);
  const int result = checkNewRestaurant ? CheckNewRestaurant(roundId) : -1;
  StorageManager::Instance()->SaveToLocal();
  // The new round must be stored by now, as the current ids and then the world model are rebuilt
  // from the save.
  ReadStorage();
  if (mWorldModel) mWorldModel->UpdateFromStorage();
  Corvane::IWorldLobby& lobby = Corvane::WorldServices::Lobby();
  if (lobby.NeedCheckActityRecommendedNextLevel()) lobby.GetAcitvityRecommendLevel();
  RMBI::SendGameEvent(Reason::GAME_EVENT_UNLOCK_ROUND, std::to_string(roundId));
  return result;
}

// Returns the map id only for the map's lowest round. If a map has rounds 4, 5 and 6, round 4
// returns the map, while round 5 finds 4 as the first and returns -1. The map is marked unlocked
// in either case.
int ClientMgr::CheckNewRestaurant(int roundid) {
  auto round = CommonUtils::GetRoundConfig(roundid);
  if (!round) {
    engine::Debug::LogError("ClientMgr: no round " + std::to_string(roundid) + " to open a restaurant");
    return -1;
  }
  const int mapId = round->MapId();
  Corvane::ProgressRecords::UnlockMap(mapId);
  int firstRound = roundid;
  if (const auto& rounds = Corvane::GameConfigManager::Instance()->RoundConfigs)
    for (const auto& row : *rounds)
      if (row && row->MapId() == mapId) firstRound = std::min(firstRound, row->Id());
  if (firstRound != roundid) return -1;
  Corvane::WorldServices::Lobby().RefreshRestaurantControllers();
  return mapId;
}

bool ClientMgr::IsNextWorldUnlocked() const { return IsWorldUnlocked(CurrWorldId + 1); }

// A world counts as unlocked when its first map is. An unconfigured world or one without maps is
// locked, so asking for the world after the last one gives false.
bool ClientMgr::IsWorldUnlocked(int worldId) const {
  auto world = Corvane::WorldConfigManager::Instance()->GetWorldConfig(worldId);
  if (!world || world->MapConfigs.empty() || !world->MapConfigs.front()) return false;
  return Corvane::ProgressRecords::IsMapUnlocked(world->MapConfigs.front()->MapId());
}

void ClientMgr::UnlockNewWorld(int nextWorldId) {
  auto world = Corvane::WorldConfigManager::Instance()->GetWorldConfig(nextWorldId);
  // Checked before any change, so an unknown id leaves the progress as it was.
  if (!world) {
    engine::Debug::LogError("ClientMgr: world " + std::to_string(nextWorldId) + " is not configured; nothing unlocked");
    return;
  }
  SetWorldIdMax(nextWorldId);
  if (!world->MapConfigs.empty() && world->MapConfigs.front())
    Corvane::ProgressRecords::UnlockMap(world->MapConfigs.front()->MapId());
  // The first round is paid with every key still held, so the keys of the
  // world left behind do not carry over.
  const int firstLevel = CommonUtils::GetFirstLevelIdInRound(CommonUtils::GetFirstRoundIdInWorld(nextWorldId));
  // The restaurant check is off because the world's first map has just been unlocked above.
  UnlockRoundByLevelId(firstLevel, Corvane::KeyModel::PlayerKeys(), false);
  // The model exists only if EnterWorld has built the set; without it the animation mark is
  // skipped.
  if (auto model = GetWorldModel(nextWorldId); model && !model->Restaurants.empty())
    model->Restaurants.front()->SaveOpenAnimationPlayed(true);
  StorageManager::Instance()->SaveToLocal();
}

// Records the win without the invite report or any refresh, so DebugUnlockLevel can call it in a
// loop and refresh once at the end.
void ClientMgr::DebugFinishLevel(int levelid) {
  CommonUtils::LevelPassed(levelid);
  SetMaxLevel(std::max(MaxLevel(), levelid));
}

// Opens the maps up to the level's round, then passes the entered world's levels below
// debugLevelid. With starNum 2 their sub-levels 1 and 2 are passed and 3 is left. The level itself
// stays unpassed, ready to be played.
void ClientMgr::DebugUnlockLevel(int debugLevelid, int starNum) {
  const int maxRound = CommonUtils::DebugGetRoundIdByLevelId(debugLevelid);
  // Set without a maximum, so a lower level also moves the stored round back.
  SetMaxRoundId(maxRound);
  if (const auto& rounds = Corvane::GameConfigManager::Instance()->RoundConfigs)
    for (const auto& row : *rounds)
      if (row && row->Id() <= maxRound) Corvane::ProgressRecords::UnlockMap(row->MapId());
  if (mWorldModel)
    for (const auto& level : mWorldModel->Levels)
      for (const auto& row : level->SubLevels)
        if (row->LevelId() < debugLevelid && CommonUtils::GetSubLevelFromLevelId(row->LevelId()) <= starNum)
          DebugFinishLevel(row->LevelId());
  RecomputeCurrLevelId();
  if (mWorldModel) mWorldModel->UpdateFromStorage();
}

void ClientMgr::ExitWorld() {
  if (WorldController) engine::Destroy(WorldController);
  // Cleared so that a second exit does not destroy the controller again.
  WorldController = nullptr;
}

void ClientMgr::EneterUpgradeShop(int mapid) { mUpgradeShopModel = Corvane::UpgradeShopModel::ForMap(mapid); }

// Asks the server first; the confirmation opens only on a positive result, and an error is just
// logged.
void ClientMgr::CheckDeleteAccount() {
  CorvaneKit::Network::API::APIManager::Instance()->Send<P::CCheckDeleteAccount, P::SCheckDeleteAccount>(
      P::CCheckDeleteAccount{},
      [](const P::SCheckDeleteAccount& reply) {
        if (reply.result()) Corvane::LobbyServices::Platform().OpenDeletionConfirm();
      },
      [](CorvaneKit::Network::API::ErrorCode code, const std::string& message, const P::SCheckDeleteAccount*) {
        engine::Debug::LogError("CCheckDeleteAccount erro code = " + P::EnumValueText(code) + " message = " + message);
      });
}

// When the request fails, the switches keep their present values.
void ClientMgr::GetResetSwitchConfig() {
  P::CGetConfig request;
  request.set_route("reset_switch");
  CorvaneKit::Network::API::APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [](const P::SGetConfig& reply) {
        if (ClientMgr* mgr = ClientMgr::Instance()) mgr->ApplyResetSwitchConfig(reply.config().json());
      },
      [](CorvaneKit::Network::API::ErrorCode, const std::string&, const P::SGetConfig*) {});
}

void ClientMgr::ApplyResetSwitchConfig(const std::string& text) {
  if (text.empty()) {
    CorvaneKit::DebugUtil::LogWarning("reset_switch: the configuration is empty");
    return;
  }
  // A failure keeps the switches parsed before it.
  auto parseBool = [](const nlohmann::json& value, bool& out) {
    // Accepts true as well as "True": a string is taken as it is and any other value as its JSON
    // text. A 1 becomes "1" and throws.
    std::string s = value.is_string() ? value.get<std::string>() : value.dump();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true") out = true;
    else if (s == "false") out = false;
    else throw std::invalid_argument("not a boolean: " + s);
  };
  try {
    const nlohmann::json config = nlohmann::json::parse(text);
    if (!config.is_object()) return;
    // Keys are applied one by one, and a missing key keeps its switch. With isOpen true and
    // removeAdsIsOpen 1, ResetSwitch is set, the second key throws and FacebookDescIsOpen is not
    // read.
    if (config.contains("isOpen")) parseBool(config["isOpen"], ResetSwitch);
    if (config.contains("removeAdsIsOpen")) parseBool(config["removeAdsIsOpen"], RemoveAdsIsOpen);
    if (config.contains("facebookDescIsOpen")) parseBool(config["facebookDescIsOpen"], FacebookDescIsOpen);
  } catch (const std::exception& e) {
    CorvaneKit::DebugUtil::LogWarning("reset_switch: {0}", std::string(e.what()));
  }
}

void ClientMgr::InitImmediately() {
  // Passes a function rather than the value, so a server reply that arrives later is seen at the
  // next query.
  Corvane::RemoveAdsModel::SetServerSwitchSource([] { return ClientMgr::Instance()->RemoveAdsIsOpen; });
}

void ClientMgr::Start() { StartRoutine(DownloadCheckLoop()); }

// Checks at once and then after each second of real time, with no exit of its own.
engine::Routine ClientMgr::DownloadCheckLoop() {
  for (;;) {
    UpdateDownloadRestaurantRes();
    co_await engine::WaitForSecondsRealtime{1};
  }
}

// Starts at most one download per pass, and only on a local network connection while the World
// scene is current.
void ClientMgr::UpdateDownloadRestaurantRes() {
  if (engine::Application::InternetReachability() != engine::NetworkReachability::ReachableViaLocalAreaNetwork) return;
  // Offline mode keeps the resource server out as protect mode does.
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  if (versions->ProtectMode || versions->OfflineMode()) return;
  if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return;
  if (worldModels.empty()) return;
  // Level ids hold the map in their thousands: 3012 gives map 3, so maps 3 and 4 are fetched.
  // Below 1000 there is no map yet and the pass ends.
  const int currentMap = MaxLevel() / 1000;
  if (currentMap < 1) return;
  for (const auto& [worldId, world] : worldModels) {
    if (!world) continue;
    for (const auto& restaurant : world->Restaurants) {
      if (!restaurant) continue;
      const int mapId = restaurant->MapId();
      if ((mapId == currentMap || mapId == currentMap + 1) &&
          restaurant->RestauResState == Corvane::DownloadContentState::NeedDownload) {
        Corvane::RestaurantResModel::Instance()->DownloadRes(restaurant, nullptr, false);
        // A second restaurant still to be fetched waits for a later pass, when this one no longer
        // reads NeedDownload.
        return;
      }
    }
  }
}
