/*
 * Opens, reads and closes a world map lobby for tests, with the surrounding services replaced by
 * recorders that the fixture owns. SetUp registers the recorders by address and TearDown withdraws
 * them while they still exist. Unlocked maps, keys and bundle files set before OpenLobby are what
 * the new nodes start from. The read helpers look up the current lobby on each call, so they
 * follow a lobby that was closed and opened again.
 */
#pragma once
// Fixture of the world map tests: the world progress fixture (world 1 with
// maps 1 and 2) plus the lobby as the World scene state builds it (the map
// window under the UI root, the lobby controller on the root object), and
// recording stand-ins for the lobby services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../ProgressFixture.h"
#include "assets/FilePathTools.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ProgressRecords.h"
#include "world/map/LobbySeams.h"
#include "world/map/RestaurantAnimationController.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"
#include "world/map/WorldScrollMapController.h"

namespace maptest {

using namespace Corvane;

class RecordingHud : public ILobbyHud {
 public:
  void ShowForWorld() override { ++shownForWorld; }
  void ShowSelectPlayButtonIcon(bool show) override { icons.push_back(show); }
  int shownForWorld = 0;
  std::vector<bool> icons;
};

class RecordingQueue : public ILobbyPopupQueue {
 public:
  void Init(const EnterWorldParm& parm) override { started.push_back(parm.AutoOpenLevelId); }
  std::vector<int> started;
};

class RecordingNewWorldGuide : public INewWorldGuide {
 public:
  bool CanNewWorldBeUnlocked() override { return canUnlock; }
  // The action is kept and not run, so a test decides when the guided step is finished. Hosts pile
  // up with each call, while target and action hold only the latest one.
  void StartGuiderUnlockNewWorld(engine::Behaviour* host, engine::GameObject* t, std::function<void()> a) override {
    hosts.push_back(host);
    target = t;
    action = std::move(a);
  }
  bool canUnlock = true;
  std::vector<engine::Behaviour*> hosts;
  engine::GameObject* target = nullptr;
  std::function<void()> action;
};

class RecordingSteps : public IMapGuideSteps {
 public:
  void SaveStep(int step) override { saved.push_back(step); }
  void SendBiEventOnCallBack() override { ++biSent; }
  void HideGuide() override { ++hidden; }
  std::vector<int> saved;
  int biSent = 0, hidden = 0;
};

class RecordingPlatform : public ILobbyPlatform {
 public:
  bool IsChooseProgressOpen() override { return chooseProgressOpen; }
  void OpenDeletionConfirm() override { ++deletionConfirms; }
  void TryShowBackgroundInterstitial() override { ++interstitials; }
  // A toggle, not a counter: two calls leave showInvite as it was.
  void ToggleMainUIShowInvite() override { showInvite = !showInvite; }
  bool IsXmasActive() override { return false; }
  bool chooseProgressOpen = false;
  int interstitials = 0;
  int deletionConfirms = 0;
  bool showInvite = false;
};

class MapFixture : public worldtest::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    WorldController::V().clear();
    // The services get plain pointers to members of this fixture. A test may call SetUp again for
    // a fresh world; the same recorders are registered again and keep what they have recorded so
    // far.
    LobbyServices::SetHud(&hud);
    LobbyServices::SetPopupQueue(&queue);
    LobbyServices::SetNewWorldGuide(&newWorldGuide);
    LobbyServices::SetMapGuideSteps(&steps);
    LobbyServices::SetPlatform(&platform);
    LevelUiServices::SetGuides(&guides);
  }
  void TearDown() override {
    // Withdrawn before the base fixture tears down, so nothing that runs from there on can reach a
    // recorder about to be destroyed.
    LobbyServices::SetHud(nullptr);
    LobbyServices::SetPopupQueue(nullptr);
    LobbyServices::SetNewWorldGuide(nullptr);
    LobbyServices::SetMapGuideSteps(nullptr);
    LobbyServices::SetPlatform(nullptr);
    LevelUiServices::SetGuides(nullptr);
    WorldController::V().clear();
    ProgressFixture::TearDown();
  }

  // What the World scene state does on entry: the map window, then the
  // lobby controller on the UI root's root object, stored and initialised.
  WorldController* OpenLobby(EnterWorldParm parm = {}, int worldId = 1) {
    auto model = Enter(worldId);
    UIManager::Instance()->OpenWindow(WorldScrollMapController::kPath, UIWindowType::Fixed);
    auto* lobby = UIRoot::Instance()->mRoot->AddComponent<WorldController>();
    // Node() and the helpers built on it find the lobby through this pointer. It is stored before
    // Init, so code running inside Init can find the lobby too.
    Mgr().WorldController = lobby;
    lobby->Init(model, parm);
    return lobby;
  }
  // What its exit does: all windows cleared, then the controller goes.
  void CloseLobby() {
    UIManager::Instance()->ClearAllWindows();
    Mgr().ExitWorld();
    Step();
  }

  // Returns null when there is no lobby or no live node for the map. List entries can outlive
  // their node, hence the check before MapId() is read.
  static RestaurantController* Node(int mapId) {
    auto* lobby = ClientMgr::Instance()->WorldController;
    if (!lobby) return nullptr;
    for (const auto& node : lobby->RestaurantControllers)
      if (node && node->MapId() == mapId) return node.Get();
    return nullptr;
  }
  // A missing node, animator or state machine gives an empty string, so a comparison fails with a
  // readable message instead of a crash.
  static std::string LookOf(int mapId) {
    auto* node = Node(mapId);
    auto* anim = node ? node->Animator() : nullptr;
    return anim && anim->StateMachine() ? anim->StateMachine()->CurrentState() : std::string();
  }
  static std::string TextAt(int mapId, const std::string& path) {
    auto* node = Node(mapId);
    engine::GameObject* go = node ? node->gameObject()->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  static bool TouchOn() {
    auto* group = UIRoot::Instance()->mRoot->GetComponent<engine::CanvasGroup>();
    // A root without a canvas group blocks nothing and counts as on. With a group, both flags must
    // be set; clearing either one reads as blocked.
    return !group || (group->interactable && group->blocksRaycasts);
  }

  // Every bundle of the map on the device.
  static void PutMapResources(int mapId) {
    for (const std::string& bundle : RestaurantModel::AllRes(mapId)) {
      std::filesystem::path path = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(bundle);
      // Opening an output stream does not create folders, so the parent path has to exist first.
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path) << "bundle";
    }
  }
  static void UnlockMap(int mapId) { ProgressRecords::UnlockMap(mapId); }
  // Held and collected keys are separate records and neither follows from the other: SetKeys(1, 2)
  // is a player who collected two keys and has one left.
  static void SetKeys(int held, int collected) {
    Cook().FragmentCount = held;
    Cook().TotalFragmentCount = collected;
  }

  RecordingHud hud;
  RecordingQueue queue;
  RecordingNewWorldGuide newWorldGuide;
  RecordingSteps steps;
  RecordingPlatform platform;
  testsupport::RecordingGuides guides;
};

}  // namespace maptest
