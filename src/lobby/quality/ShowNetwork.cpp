/*
 * Shows a block of network, save, ad and event state as one text in non-release builds. Awake
 * resolves the link, Start places the text, and Update follows the debug switches and rebuilds the
 * text at intervals through BuildText. The values are gathered afresh for each rebuild, so nothing
 * here has to be told of a change.
 */
#include "lobby/quality/ShowNetwork.h"

#include <nlohmann/json.hpp>

#include "app/SceneFsm.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/pool/GameItemPool.h"
#include "level/ui/GameUIController.h"
#include "lobby/quality/DiagnosticSources.h"
#include "lobby/quality/ShowFPS.h"
#include "net/APIManager.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/CommonUtilsLayout.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ShowNetwork, ShowNetwork);

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

void SetShown(engine::Text* text, bool shown) {
  if (text && text->gameObject()->ActiveSelf() != shown) text->gameObject()->SetActive(shown);
}

// The numbers are the values of APIManager's loginStatus; one outside 0 to 3 reads UNKNOWN instead
// of failing.
const char* LoginStatusName(int status) {
  switch (status) {
    case 0: return "LOGOUT";
    case 1: return "LOGIN_LOCKING";
    case 2: return "LOGIN";
    case 3: return "TOKEN_EXPIRED";
    default: return "UNKNOWN";
  }
}

}  // namespace

// Asks HasInstance before touching the storage, network and item-pool managers, so that drawing
// the overlay does not bring one of them to life early.
std::string ShowNetwork::BuildText() {
  using CorvaneKit::Network::API::APIManager;
  IDiagnosticSources& sources = DiagnosticSources::Get();
  const StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  const bool saveLoaded = StorageManager::HasInstance() && StorageManager::Instance()->Inited();
  // Takes a pointer to one of the storage manager's getters, so the three version lines share the
  // check for a loaded save and read 0 before it.
  auto version = [&](uint64_t (StorageManager::*read)() const) {
    return std::to_string(saveLoaded ? (StorageManager::Instance()->*read)() : 0);
  };
  const bool network = APIManager::HasInstance() && APIManager::Instance()->HasNetwork();
  // Without an API manager the status is 0 and the line reads LOGOUT.
  const int login = APIManager::HasInstance() ? APIManager::Instance()->loginStatus() : 0;

  std::string text;
  text += "PLAYERID: " + std::to_string(common ? common->PlayerId() : 0) + "\n";
  text += std::string("NETWORK: ") + (network ? "True" : "False") + "\n";
  text += std::string("LOGIN: ") + LoginStatusName(login) + "\n";
  text += "LOCAL_VERSION: " + version(&StorageManager::LocalVersion) + "\n";
  text += "REMOTE_VERSION_ACK: " + version(&StorageManager::RemoteVersionACK) + "\n";
  text += "REMOTE_VERSION_LOCAL: " + version(&StorageManager::RemoteVersionSYN) + "\n";
  text += "\n";
  text += "奖励视频:\n";
  // No line break follows the status text, so a source has to end its own last line; an empty
  // answer puts the next heading directly below.
  text += sources.RewardVideoStatus() + "插屏广告情况:\n";
  text += sources.InterstitialStatus() + "插屏CD:NaN\n";
  text += "广告位曝光次数:" + std::to_string(sources.ValidShowTotalCount()) + "\n";
  text += "versionName:" + CorvaneKit::CorvaneNativeBridge::GetVersionName() + "\n";
  text += "versionCode:" + std::to_string(CorvaneKit::CorvaneNativeBridge::GetVersionCode()) + "\n";
  text += "bufflist:" + sources.RogueLikeDebugInfo() + "\n";

  SceneFsm* fsm = SceneFsm::mInstance.Get();
  // The customer and level lines need a running game scene and its item pool. The cast gives null
  // for a missing or different controller, and the lines are then left out.
  if (fsm && fsm->GetCurrSceneType() == SceneType::Game && GameItemPool::HasInstance()) {
    if (auto* hud = dynamic_cast<GameUIController*>(GameItemPool::Instance()->GetGameUIController()))
      text += "\n" + hud->GetCollectionCustomersForDebug() + "\n" + hud->GetSecondLevelPassForDebug();
  }
  return text;
}

void ShowNetwork::Deserialize(const nlohmann::json& fields) {
  engine::Behaviour::Deserialize(fields);
  links_.Read(fields, "mNetworkText",
              [this](engine::GameObject* go) { mNetworkText = go->GetComponent<engine::Text>(); });
}

// In a release build this is the one place that hides the text; Update returns before it could
// show it again.
void ShowNetwork::Awake() {
  links_.Resolve(gameObject());
  if (!ShowFPS::OverlaysAllowed()) SetShown(mNetworkText.Get(), false);
}

void ShowNetwork::Start() {
  if (!mNetworkText || !CommonUtils::IsWideScreenDevice()) return;
  engine::Transform* t = mNetworkText->transform();
  engine::Vector3 p = t->LocalPosition();
  // On wide screens only x is replaced; y and z keep the layout's values.
  t->SetLocalPosition({100, p.y, p.z});
}

void ShowNetwork::Update() {
  if (!ShowFPS::OverlaysAllowed()) return;
  IDiagnosticSources& debug = DiagnosticSources::Get();
  // Both switches are read every frame, so either one hides the text on the next update.
  const bool shown = !debug.CloseDebug() && !debug.CloseFPS();
  SetShown(mNetworkText.Get(), shown);
  if (!shown) return;
  // Time runs only while the text is shown. After hiding, the old text reappears and stays until
  // the rest of the interval has passed.
  timer += engine::Time::DeltaTime();
  if (timer <= kRebuildSeconds) return;
  // Restarting from 0 drops the overshoot, so a long frame causes one rebuild, not several in a
  // row.
  timer = 0;
  if (mNetworkText) mNetworkText->SetText(BuildText());
}

}  // namespace Corvane
