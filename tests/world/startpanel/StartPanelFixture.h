/*
 * Opens the panel for a test and gathers what it asks of its surroundings in plain vectors, so a
 * case can act, step frames and then compare lists. SetUp hands out lambdas and pointers that
 * refer to the fixture itself, and TearDown withdraws the services, factory, restart and unlock
 * hooks before the base fixture goes. Open fills the window, view, parm and panel members; the
 * lookup and tap helpers work on those, so they need Open first. A start travels from a button
 * through the scene machine to the Loading state, and GameEntries reads it back once frames have
 * run.
 */
#pragma once
// Fixture of the start panel: the world progress boot (sample world 1), the
// restaurant window layout built and bound, the panel added to its start
// subtree and initialised, recording stand-ins for the level windows'
// services and the panel's own, a scene state machine whose Loading state
// records what it is entered with, and a settable economy clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/game/RecordingLevelUi.h"
#include "support/game/SceneRecorders.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/views/LevelPropertyView.h"
#include "world/EnterGameParm.h"
#include "world/ProgressFixture.h"
#include "world/restaurant/LevelStart2PlaySeams.h"
#include "world/restaurant/LevelStart2PlayStateView.h"

namespace startpaneltest {

using namespace Corvane;
using Boosts = std::vector<BoostTypeEnum>;

// Path of the panel's root below the window. Node puts it in front of the paths it is given, so
// the tests write paths relative to the panel.
constexpr const char* kState1 = "ROOT/LevelToggleList/InformationGroup/State1";

// Queries answer from the public fields, which a test sets before the panel asks; commands append
// to the vectors, which keep growing until a test clears them.
class RecordingStartServices final : public ILevelStartServices {
 public:
  bool boostGuide = false;
  bool leaderboardTag = false;
  bool leaderboardNewPlayer = false;
  int recommendedLevel = 0;
  bool canOpenTips = false;
  // Raw pointers into the window's tree, good for comparing only while that window lives.
  std::vector<engine::Transform*> hatAnchors;
  std::vector<int> enterTimes, rememberedLevels, savedSteps;
  struct TipsAsk {
    int levelId, difficulty;
    bool hasBoost;
  };
  std::vector<TipsAsk> tipsAsked;
  std::vector<std::pair<int, std::shared_ptr<EnterRestaurantParm>>> tipsOpened;
  std::vector<std::string> placements;

  bool BoostGuiderWillGuide() override { return boostGuide; }
  void CreateLevelHats(engine::Transform* anchor) override { hatAnchors.push_back(anchor); }
  // Activates the node itself, as the panel leaves that to the service. A null node is tolerated
  // and does not change the answer.
  bool TryShowLeaderboardStartUITag(engine::Transform* node) override {
    if (leaderboardTag && node) node->gameObject()->SetActive(true);
    return leaderboardTag;
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override { return leaderboardNewPlayer; }
  int ActivityRecommendLevel() override { return recommendedLevel; }
  void ExpressCompeteAddEnterGameTimes(int levelId) override { enterTimes.push_back(levelId); }
  void SetActivityRecommendLevelID(int levelId) override { rememberedLevels.push_back(levelId); }
  // Notes the question before answering, so its arguments can be checked even when the answer is
  // no.
  bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) override {
    tipsAsked.push_back({levelId, difficulty, hasBoost});
    return canOpenTips;
  }
  // Keeps the shared pointer itself, so a test can check that it is the very object it opened the
  // panel with.
  void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) override {
    tipsOpened.emplace_back(levelId, std::move(p));
  }
  void SaveWorldGuideStep(int step) override { savedSteps.push_back(step); }
  void BindRewardedVideoPlacement(engine::GameObject*, const std::string& placement) override {
    placements.push_back(placement);
  }
};

using testsupport::KeptLog;
using testsupport::RecordingLoading;

class StartPanelTest : public worldtest::ProgressFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // The clock and unlock lambdas read clockMs and lockedLevels when called, so a test can change
  // either after SetUp.
  void SetUp() override {
    ProgressFixture::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    Economy::SetClock([this] { return clockMs; });
    Config::SetLevelUnlockedCheck([this](int levelId) { return !lockedLevels.contains(levelId); });
    LevelStartServices::Clear();
    LevelStartServices::Add(&services);
    // Each RecordingLoading gets the address of the same vector, so entries from several level
    // starts end up in one list.
    SceneFsm::SetStateFactory(SceneType::Loading,
                              [this] { return std::make_unique<RecordingLoading>(&loadingEntries); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    SetEnergy(3);
  }

  // These hooks point at the fixture's members, or at a test's local listener in the case of
  // LevelRestart, so they must be gone before those objects are. The log handler is reset too,
  // should a test leave its own in place.
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    LevelStartServices::Clear();
    LevelRestart::Set(nullptr);
    Config::SetLevelUnlockedCheck(nullptr);
    ProgressFixture::TearDown();
  }

  // Builds the window layout, binds it, and adds and initialises the panel as
  // the restaurant window does; then selects `levelId`'s level.
  LevelStart2PlayStateView* Open(int levelId = 1011) {
    Mgr().SetMaxRoundId(6);  // every round of the sample open
    // Wins have to be recorded before this point: the tests call WinSubLevels first, and the world
    // then reads its state from storage. A missing layout or State1 node gives null, and a second
    // call overwrites the members of the first.
    world = Enter();
    world->UpdateFromStorage();
    window = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/Common/LevelProperty", nullptr);
    if (!window) return nullptr;
    view.FindChildren(window->transform(), true);
    engine::GameObject* state1 = window->Find(kState1);
    if (!state1) return nullptr;
    parm = std::make_shared<EnterRestaurantParm>();
    parm->worldModel = world;
    parm->MapId = 1;
    panel = state1->AddComponent<LevelStart2PlayStateView>();
    panel->Init(view, parm);
    Select(levelId);
    return panel.Get();
  }
  // ASSERT_NE returns from Select only. After an unknown id the failure is recorded, but Open
  // still returns the panel, just without a refresh.
  void Select(int levelId) {
    auto level = world ? world->GetLevelModel(levelId) : nullptr;
    ASSERT_NE(level, nullptr) << levelId;
    panel->Refresh(level);
  }

  // A missing node is recorded as a failure and returned as null, so callers must check before
  // using it.
  engine::GameObject* Node(const std::string& path) const {
    engine::GameObject* go = window ? window->Find(std::string(kState1) + "/" + path) : nullptr;
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  // Looks at the node's own flag, not its parents': a node under a hidden group can still count as
  // shown.
  bool Shown(const std::string& path) const {
    engine::GameObject* go = Node(path);
    return go && go->ActiveSelf();
  }
  std::string TextOf(const std::string& path) const {
    engine::GameObject* go = Node(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->text() : std::string();
  }
  void Tap(const std::string& path) {
    engine::GameObject* go = Node(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  // The text of the open goal tip ("Common/TipBox"); fails when none is open.
  std::string ShownTip() const {
    auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
    EXPECT_TRUE(tip && UIManager::Instance()->IsWindowOpen(TipBoxController::kPath)) << "no goal tip is open";
    // The placeholder differs from an empty message, so a test that expects "" cannot pass when
    // there is no tip.
    return tip && tip->MsgText ? tip->MsgText->text() : std::string("<no tip>");
  }
  // The open tip's bubble lies inside the screen.
  bool TipOnScreen() const {
    auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
    if (!tip || !tip->TextBack) return false;
    const engine::Rect r = tip->TextBack->GetRect();
    // Two opposite corners are projected and then sorted with min and max, so the check holds
    // whichever way the axes run. Half a pixel of rounding is allowed: on a 1080 wide screen
    // 1080.4 passes and 1080.6 fails.
    const engine::Vector2 a = engine::LocalToScreenPoint(tip->TextBack.Get(), {r.xMin(), r.yMin()});
    const engine::Vector2 b = engine::LocalToScreenPoint(tip->TextBack.Get(), {r.xMax(), r.yMax()});
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    return std::min(a.x, b.x) >= -0.5f && std::max(a.x, b.x) <= w + 0.5f && std::min(a.y, b.y) >= -0.5f &&
           std::max(a.y, b.y) <= h + 0.5f;
  }
  // The extra frame lets work left over from closing finish before the next tap opens a tip.
  void CloseTip() {
    UIManager::Instance()->CloseWindow(TipBoxController::kPath, true);
    Step();
  }
  // Prop(1) gives "UsePropsGroup/PropsGroup/Prop1"; a child name is added after a slash.
  static std::string Prop(int n, const std::string& child = "") {
    return "UsePropsGroup/PropsGroup/Prop" + std::to_string(n) + (child.empty() ? "" : "/" + child);
  }

  void Step() { engine::World::Step(kFrame); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so 0.1 s is 6 frames even if the division
    // lands just below 6.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Step();
  }

  static void SetEnergy(int count) {
    EnergyModel::Instance()->SetEnergy(
        count, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  // The inventory is keyed by the boost's number written as text.
  static void HoldBoost(BoostTypeEnum type, int count) {
    Cook().BoostsData.Set(std::to_string(static_cast<int>(type)), count);
  }
  static void GiveUnlimited(BoostTypeEnum type, int64_t ms) {
    StoreUIModel::Instance()->AddUnlimitedBoost(
        StoreUIModel::UnlimitedBoostId(type), ms,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG), false);
  }

  // The Game entries the Loading state was handed, in order.
  std::vector<EnterGameParm> GameEntries() const {
    // An entry holds the scene type first and its argument second. The pointer form of any_cast
    // gives null for another type, so such an entry is skipped instead of throwing. The result
    // covers the whole test, not just the latest start.
    std::vector<EnterGameParm> found;
    for (const auto& objs : loadingEntries)
      if (objs.size() > 1 && std::any_cast<SceneType>(objs[0]) == SceneType::Game)
        if (const auto* p = std::any_cast<EnterGameParm>(&objs[1])) found.push_back(*p);
    return found;
  }

  // Run steps frames but does not move this clock; a test has to write it.
  int64_t clockMs = 1'000'000;
  // Ids the unlock check refuses; while empty, it accepts any level.
  std::set<int> lockedLevels;
  testsupport::RecordingLevelUi ui;
  RecordingStartServices services;
  std::vector<ObjectArray> loadingEntries;
  std::shared_ptr<WorldModel> world;
  engine::GameObject* window = nullptr;
  // The panel's parts keep the address of this object, so it has to outlive them.
  LevelPropertyView view;
  std::shared_ptr<EnterRestaurantParm> parm;
  engine::Ref<LevelStart2PlayStateView> panel;
};

}  // namespace startpaneltest
