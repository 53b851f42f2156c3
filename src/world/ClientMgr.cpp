#include "world/ClientMgr.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommonUtilsLevels.h"
#include "app/SceneFsm.h"
#include "app/Seam.h"
#include "engine/GameObject.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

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

int ClientMgr::WorldIdMax() const {
  const int stored = Cook() ? Cook()->MaxWorld() : 0;
  return stored < 2 ? 1 : stored;
}
void ClientMgr::SetWorldIdMax(int value) {
  if (!Cook()) return;
  Cook()->MaxWorld = value;
  StorageManager::Instance()->SaveToLocal();
}
int ClientMgr::MaxRoundId() const { return Cook() ? Cook()->MaxUnlockRoundId() : 0; }
void ClientMgr::SetMaxRoundId(int value) {
  if (Cook()) Cook()->MaxUnlockRoundId = value;
}
int ClientMgr::MaxLevel() const { return Cook() ? Cook()->MaxLevel() : 0; }
void ClientMgr::SetMaxLevel(int value) {
  if (Cook()) Cook()->MaxLevel = value;
}
int ClientMgr::LastFightLevelId() const { return Cook() ? Cook()->LastLevel() : 0; }
void ClientMgr::SetLastFightLevelId(int value) {
  if (Cook()) Cook()->LastLevel = value;
}

void ClientMgr::Init() { ReadStorage(); }

void ClientMgr::ReadStorage() {
  const int lastWorld = Cook() ? Cook()->LastWorldId() : 0;
  CurrWorldId = lastWorld < 2 ? 1 : lastWorld;
  const int next = CommonUtils::GetNextOneStarLevel(MaxLevel());
  CurrLevelId = next == -1 ? MaxLevel() : next;
}

void ClientMgr::BeforeEnterWorld(::EnterWorldParm parm) {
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
  app::WarnSeamUnfilled("ClientMgr.EnterWorld world models", "the world map's models are not built");
}

void ClientMgr::ExitWorld() {
  if (WorldController) engine::Destroy(WorldController);
  WorldController = nullptr;
}

void ClientMgr::EneterUpgradeShop(int) {
  app::WarnSeamUnfilled("ClientMgr.EneterUpgradeShop", "the upgrade shop model is not built");
}

void ClientMgr::CheckDeleteAccount() {
  CorvaneKit::Network::API::APIManager::Instance()->Send<P::CCheckDeleteAccount, P::SCheckDeleteAccount>(
      P::CCheckDeleteAccount{},
      [](const P::SCheckDeleteAccount& reply) {
        if (reply.result())
          app::WarnSeamUnfilled("DeletionConfirmController.Open", "the deletion confirmation window is not built");
      },
      [](CorvaneKit::Network::API::ErrorCode code, const std::string& message, const P::SCheckDeleteAccount*) {
        CorvaneKit::DebugUtil::LogError("CheckDeleteAccount failed: {0} {1}", static_cast<int>(code), message);
      });
}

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
    std::string s = value.is_string() ? value.get<std::string>() : value.dump();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true") out = true;
    else if (s == "false") out = false;
    else throw std::invalid_argument("not a boolean: " + s);
  };
  try {
    const nlohmann::json config = nlohmann::json::parse(text);
    if (!config.is_object()) return;
    if (config.contains("isOpen")) parseBool(config["isOpen"], ResetSwitch);
    if (config.contains("removeAdsIsOpen")) parseBool(config["removeAdsIsOpen"], RemoveAdsIsOpen);
    if (config.contains("facebookDescIsOpen")) parseBool(config["facebookDescIsOpen"], FacebookDescIsOpen);
  } catch (const std::exception& e) {
    CorvaneKit::DebugUtil::LogWarning("reset_switch: {0}", std::string(e.what()));
  }
}
