/*
 * Boots the services in layers, each relying on the one before: the world, the level services and
 * texts, the test clock and the recording queue, the lobby scene, and last the bonus model. `now`
 * and `queue` are fixture members that the code under test reaches through a lambda and a pointer,
 * so a change to `now` counts at once. The static helpers fetch the live singletons on each call
 * and keep no state. Readers accept a missing node and return a plain value, while Tap reports a
 * failure.
 */
#pragma once
// Fixture of the hourly-bonus tests: the level boot (empty save, sample
// configuration: three bonus levels, three price bands), the lobby scene as
// the current scene, a device clock the test moves, recording stand-ins for
// the store, the guides and the lobby pop-up queue, and readers of what went
// to analytics.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocaleConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/RecordingLevelUi.h"
#include "world/ClientMgr.h"

namespace hourlytest {

using namespace Corvane;
using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

constexpr int64_t kHour = 3'600'000;
// A device clock in 2026.
constexpr int64_t kStart = 1'798'000'000'000;

// Both calls go into one list, so a test can check their order and not just their number.
class RecordingQueue final : public IHourlyBonusQueue {
 public:
  std::vector<std::string> calls;
  void RecoveryContinue() override { calls.push_back("RecoveryContinue"); }
  void ContinueCheck() override { calls.push_back("ContinueCheck"); }
};

struct ItemChangeSent {
  BiEventRM9::Item item;
  int64_t amount;
  BiEventRM9::ItemChangeReason reason;
};

class HourlyFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();  // the English texts
    // The lambda reads the member each time it is called, so a test moves the model's time just by
    // adding to `now`.
    HourlyBonusModel::SetClock([this] { return now; });
    HourlyBonusServices::SetQueue(&queue);
    EnterLobbyScene();
    // The model starts last, when the clock, the queue and the current scene it may ask for are in
    // place.
    Model().Init();
  }
  void TearDown() override {
    // The queue is part of this fixture and dies with it, so the service drops the pointer first.
    HourlyBonusServices::SetQueue(nullptr);
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    SceneFsm::SetStateFactory(SceneType::World, nullptr);
    WorldTest::TearDown();
  }

  // A scene machine whose states do nothing, in the lobby (World) scene.
  static void EnterLobbyScene() {
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    SceneFsm::SetStateFactory(SceneType::World, nullptr);
    SceneFsm::SetStateFactory(SceneType::UpgradeShop, nullptr);
    auto* go = engine::GameObject::Create("GameMain");
    // The object that carries the scene machine has to survive the scene change it starts.
    engine::DontDestroyOnLoad(go);
    auto* fsm = go->AddComponent<SceneFsm>();
    fsm->InitState();
    fsm->ChangeScene(SceneType::World, {});
    // The scene change is given three frames to finish; the check after it stops the helper early
    // if the lobby was not reached.
    Step(3);
    ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::World);
  }

  static HourlyBonusModel& Model() { return *HourlyBonusModel::Instance(); }
  // A reference to the loaded save itself, so a test that assigns to a field changes what the
  // model reads next.
  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static int Candies() { return StoreUIModel::Instance()->BoostCount(HourlyBonusModel::kBoostId); }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }
  static void SetDiamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  // Turns a target count into a difference. With 1 held, SetCandies(3) adds 2; with 3 held,
  // SetCandies(1) uses 2; an equal count does nothing.
  static void SetCandies(int n) {
    const int held = Candies();
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_DEBUG);
    if (n > held) StoreUIModel::Instance()->AddBoost(HourlyBonusModel::kBoostId, n - held, GetWay::Free, reason, false);
    if (n < held) StoreUIModel::Instance()->UseBoost(HourlyBonusModel::kBoostId, held - n, reason, false);
  }
  // The small food boost's unlock level (1012) is won.
  static void UnlockTheBonus() { CommonUtils::LevelPassed(1012); }

  // The item changes queued for the analytics server so far, in order.
  static std::vector<ItemChangeSent> SentItemChanges() {
    std::vector<ItemChangeSent> out;
    // The queue mixes kinds of message, so those without an item change are skipped and the order
    // of the rest is kept.
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_item_change())
        out.push_back({message.item_change().item(), message.item_change().amount(), message.item_change().reason()});
    return out;
  }
  static std::vector<BiEventRM9::GameEventType> SentGameEvents() {
    std::vector<BiEventRM9::GameEventType> out;
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_game_event()) out.push_back(message.game_event().game_event_type());
    return out;
  }

  static engine::Transform* Find(engine::Component* c, const std::string& path) {
    return c ? c->gameObject()->transform()->Find(path) : nullptr;
  }
  // A node counts as shown only if its parents are active too. A missing node gives false, the
  // same answer as a hidden one.
  static bool Shown(engine::Transform* t) { return t && t->gameObject()->ActiveInHierarchy(); }
  // The marker text keeps a missing node or label apart from a label that is really empty.
  static std::string TextOf(engine::Transform* t) {
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text>");
  }
  // Presses the component directly, with no pointer or hit test. The assertion leaves this helper
  // only, so the calling test goes on after a failure.
  static void Tap(engine::Transform* t) {
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button to tap";
    button->Press();
  }

  int64_t now = kStart;
  RecordingQueue queue;
  testsupport::RecordingLevelUi levelUi;
};

}  // namespace hourlytest
