#pragma once
// Fixture of the lobby main window tests: the world map fixture (world 1 with
// maps 1 and 2) in the World scene, the level UI stand-ins (ads, store), a
// recording stand-in for the later features the window asks, and helpers
// that open the window as the World scene state does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RedPointCenter.h"
#include "app/SceneFsm.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIController.h"
#include "lobby/main/MainUIServices.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "ui/views/MainUIView.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/map/MapFixture.h"
#include "world/restaurant/LevelPropertyController.h"

namespace mainuitest {

using namespace Corvane;

class RecordingFeatures : public IMainUIFeatures {
 public:
  int SystemMailCount() override { return systemMails; }
  int FriendGiftCount() override { return friendGifts; }
  void RefreshSystemMailRedPoint() override { ++mailRedPointRefreshes; }
  void RefreshFriendGiftRedPoint() override { ++giftRedPointRefreshes; }
  bool HasBindFacebook() override { return false; }
  bool FacebookDescIsOpen() override { return false; }
  void OpenInvite(int tab, const std::string&) override { invites.push_back(tab); }
  bool ShouldShowTaskIcon() override { return taskIcon; }
  void AttachTaskProgress(engine::Transform*) override {}
  void ResetDailyTaskCheck() override {}
  bool ShouldShowGalleryIcon() override { return galleryIcon; }
  void AttachGalleryIcons(engine::Transform*, engine::Transform*) override {}
  void OpenGalleryHelp() override { ++galleryHelps; }
  bool CanJoinLeaderboard() override { return false; }
  void AttachLeaderboardButton(engine::Transform*) override {}
  bool HasGemSaleLive() override { return gemSale; }
  bool NewChefCanOpen() override { return false; }
  void NewChefTryAddRedPoint(engine::Transform*) override {}
  void NewChefUpdateRedPointData() override {}
  void TryOpenStarterPack() override {}
  void OpenBuyEnergy() override { ++buyEnergies; }
  TopUIController* CreateRogueLikeTopBar(engine::Transform*) override { return nullptr; }
  void OpenRogueLikeMainUI() override {}
  void RogueLikeTryPopPlay() override { ++rogueLikePlays; }
  bool IsExpressRaceOpened() override { return expressRace; }
  void AttachDebugButton(engine::Transform* button) override { debugButtons.push_back(button); }

  int systemMails = 0, friendGifts = 0;
  int mailRedPointRefreshes = 0, giftRedPointRefreshes = 0;
  bool taskIcon = false, galleryIcon = false, gemSale = false, expressRace = false;
  int galleryHelps = 0, buyEnergies = 0, rogueLikePlays = 0;
  std::vector<int> invites;
  std::vector<engine::Transform*> debugButtons;
};

class MainUIFixture : public maptest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    RedPointCenter::Instance()->Init();
    MainUIServices::SetFeatures(&features);
    LevelUiServices::SetAds(&ads);
    LevelUiServices::SetStore(&store);
  }
  void TearDown() override {
    MainUIServices::SetFeatures(nullptr);
    LevelUiServices::SetAds(nullptr);
    LevelUiServices::SetStore(nullptr);
    MapFixture::TearDown();
  }

  // The scene state machine standing in the scene of `type` (its states do nothing).
  void EnterScene(SceneType type) {
    auto* go = engine::GameObject::Create("SceneFsm", nullptr, true);
    SceneFsm* fsm = go->AddComponent<SceneFsm>();
    fsm->InitState();
    fsm->ChangeScene(type, {type});
    Step(3);
    ASSERT_EQ(fsm->GetCurrSceneType(), type);
  }
  // What the World scene state does: the map window and the main window, then the lobby.
  MainUIController* OpenMainUI() {
    EnterScene(SceneType::World);
    auto model = Enter();
    UIManager::Instance()->OpenWindow(WorldScrollMapController::kPath, UIWindowType::Fixed);
    auto* window = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
    auto* lobby = UIRoot::Instance()->mRoot->AddComponent<WorldController>();
    Mgr().WorldController = lobby;
    lobby->Init(model, EnterWorldParm{});
    return window;
  }
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveSelf(); }
  // Presses the button at `path` under `window`.
  static void Press(UIWindow* window, const std::string& path) {
    ASSERT_NE(window, nullptr);
    engine::Transform* t = window->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Press();
  }
  // The level the restaurant window opened on, or 0.
  static int OpenedLevel() {
    LevelPropertyController* window = LevelPropertyController::Get();
    if (!window || !window->Parm() || !window->Parm()->targetLevelModel) return 0;
    const auto& level = *window->Parm()->targetLevelModel;
    return level.StaticData ? level.StaticData->LevelId() : 0;
  }

  RecordingFeatures features;
  testsupport::RecordingAds ads;
  testsupport::RecordingStore store;
};

}  // namespace mainuitest
