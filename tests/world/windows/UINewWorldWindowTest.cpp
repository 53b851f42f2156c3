// The new-world window between world 1 and a test world 2 (map 3), with the
// new world's bundles on the loopback file server: the key count and button
// sets, one unlock and one energy grant, the download with its failures and
// the jobs it joins from the first restaurant's own download, and the way on.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/currency/EnergyModel.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/WorldModel.h"
#include "world/download/DownloadFixture.h"
#include "world/download/MapDownloadMgr.h"
#include "world/download/RestaurantResModel.h"
#include "world/windows/RewardNWInfinityEnergyController.h"
#include "world/windows/UINewWorldController.h"

namespace {

using namespace downloadtest;

// Sets up a second world with map 3 as its only restaurant and a round 7 that leads into it. Tests
// go through the window's states in order: too few keys or unlock, then download, then go. Helpers
// cover the shared steps, and buttons are judged by whether they are visible.
class UINewWorldWindowTest : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    AddWorld(2, {3});
    auto config = WorldConfigManager::Instance()->GetWorldConfig(2);
    config->WorldName = "WORLD_1_name";
    config->WorldBGM = "world2";
    config->NewWorldEntranceBg = "new_world_2";
    // The rounds are copied, extended and set again as a whole. With the highest round at 6, the
    // added round 7 is the one that unlocking the new world has to reach.
    auto rounds = *GameConfigManager::Instance()->RoundConfigs;
    rounds.push_back(RoundRow(7, "[3011,3013]", 3, 2));
    SetRounds(rounds);
    Mgr().SetMaxRoundId(6);
    Enter();
    fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
    EventDispatcher::Instance()->AddEventListener("SCROLL_TO_1ST_KEY_LEVEL_CELL", [this](BaseEvent&) { ++findKeys; });
  }
  void TearDown() override {
    DownloadFixture::TearDown();
  }

  // The new world's bundles, in the order the window asks for them.
  static std::vector<std::pair<std::string, std::string>> WorldBundles() {
    std::vector<std::pair<std::string, std::string>> out{{"WorldRes", "ui/world2.ab"},
                                                         {"WorldRes", "audios/bgm/world2.ab"},
                                                         {"WorldRes", "spriteatlas/world2fgatlas.ab"},
                                                         {"ShareRes", "share/world2.ab"},
                                                         {"MapRes", "spriteatlas/uigamepictureatlas.ab"}};
    // The map's own bundles come after the five of the world. They are also what the first
    // restaurant's download fetches, and this overlap is what the joined download test builds on.
    for (const auto& name : RestaurantModel::AllRes(3)) out.emplace_back("MapRes", name);
    return out;
  }
  // Publishing alone does not make the bundles downloadable: UseVersions has to follow, and a test
  // that leaves it out gets a failed download.
  void PublishWorld() {
    for (const auto& [group, name] : WorldBundles()) Publish(group, name);
  }
  static int KeysOfWorld1() { return Mgr().GetWorldModel(1)->KeysProduced; }
  // Held keys are what unlocking spends; the record is the running total, which stays as it is
  // when keys are paid.
  static void SetKeys(int held, int record) {
    Cook().FragmentCount = held;
    Cook().TotalFragmentCount = record;
  }
  UINewWorldController* Open(bool guide = false) {
    auto* window = UINewWorldController::Open(2, guide);
    Step();
    return window;
  }
  // A component under an inactive parent counts as hidden, even if its own object is switched on.
  static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  // A tap on a button the player can see.
  static void Tap(const engine::Ref<engine::Button>& button) {
    // The assertion leaves only this helper, so after a failed tap the calling test goes on with
    // its next line.
    ASSERT_TRUE(Shown(button.Get())) << "the button is not shown";
    button->Press();
  }
  static bool IsOpen(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // Advances 30 * 0.05 = 1.5 seconds of engine time, for tweens to end. It waits for no download;
  // StepUntil serves for that.
  static void Settle() {
    for (int i = 0; i < 30; ++i) engine::World::Step(0.05);
  }
  // Unlocks with exactly enough keys; the window in its download state.
  UINewWorldController* Unlocked() {
    // Held keys and record are both set to the required number, so the unlock button is offered
    // and paying leaves no key over. Returns null if the window did not open, which callers must
    // check.
    SetKeys(KeysOfWorld1(), KeysOfWorld1());
    auto* window = Open();
    if (!window) return nullptr;
    Tap(window->UnlockButton);
    return window;
  }

  SceneFsm* fsm = nullptr;
  int findKeys = 0;
};

TEST_F(UINewWorldWindowTest, WithTooFewKeysItOffersToFindOneAndCanBeClosed) {
  ASSERT_GT(KeysOfWorld1(), 1);
  // Held keys and record are set apart because the label shows the record: with 5 keys required it
  // would read 4/5, however few are held.
  SetKeys(1, KeysOfWorld1() - 1);
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->KeyNumText->text(), std::to_string(KeysOfWorld1() - 1) + "/" + std::to_string(KeysOfWorld1()));
  EXPECT_TRUE(Shown(window->FindButton.Get()));
  EXPECT_TRUE(Shown(window->CloseButton.Get()));
  EXPECT_TRUE(Shown(window->KeyStateTr.Get()));
  EXPECT_FALSE(Shown(window->UnlockButton.Get()));
  EXPECT_FALSE(Shown(window->DownloadingSlider.Get()));
  EXPECT_EQ(window->WorldNameText->text(), "Sunny Town") << "the localized world name";

  Tap(window->FindButton);
  Settle();
  EXPECT_FALSE(IsOpen(UINewWorldController::kPath));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UINewWorldController>(UINewWorldController::kPath), nullptr);
  // The find button closes the window and raises the scroll event once, and the world stays
  // locked.
  EXPECT_EQ(findKeys, 1);
  EXPECT_FALSE(Mgr().IsWorldUnlocked(2));
}

TEST_F(UINewWorldWindowTest, WithExactlyEnoughKeysOnlyUnlockingLeadsOnAndItPaysAndGrantsOnce) {
  SetKeys(KeysOfWorld1(), KeysOfWorld1());
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->UnlockButton.Get()));
  // With enough keys there is no way to close the window; unlocking is the only button left.
  EXPECT_FALSE(Shown(window->CloseButton.Get()));
  EXPECT_FALSE(Shown(window->FindButton.Get()));

  Tap(window->UnlockButton);
  // The world is open by the save's records and its first round paid with the keys held.
  EXPECT_TRUE(Mgr().IsWorldUnlocked(2));
  // Up from 6, as set in SetUp: unlocking moved the save on to the new world's first round.
  EXPECT_EQ(Mgr().MaxRoundId(), 7);
  EXPECT_EQ(KeyModel::PlayerKeys(), 0);
  EXPECT_EQ(KeyModel::PlayerKeysRecord(), KeysOfWorld1());
  EXPECT_TRUE(Shown(window->DownloadButton.Get()));
  EXPECT_FALSE(Shown(window->UnlockButton.Get()));
  // A second press (a double tap) does nothing more.
  const int roundAfter = Mgr().MaxRoundId();
  // Calls the handler directly, because the button is hidden by now and Tap would refuse it.
  window->OnBtnUnlock();
  EXPECT_EQ(Mgr().MaxRoundId(), roundAfter);

  auto* reward = UIManager::Instance()->GetUIWindow<RewardNWInfinityEnergyController>(
      RewardNWInfinityEnergyController::kPath);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->BI.has_value());
  EXPECT_EQ(reward->BI->data1, "2");
  EXPECT_EQ(EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 0) << "granted on the button, not on opening";
  Tap(reward->OKButton);
  // Comes with no frame in between, so the reward window is still there. A second grant would push
  // the time checked below past 3600000.
  reward->OnBtnOk();  // the close button or a second tap
  Settle();
  EXPECT_EQ(EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 3600000);
  EXPECT_FALSE(IsOpen(RewardNWInfinityEnergyController::kPath));

  // The window opened again for the open world neither unlocks nor grants again.
  UIManager::Instance()->CloseWindow(UINewWorldController::kPath, true);
  Settle();
  // The world is unlocked by now, so the handler called below must find that out and leave both
  // the round and the energy alone.
  auto* again = Open();
  ASSERT_NE(again, nullptr);
  again->OnBtnUnlock();
  Settle();
  EXPECT_EQ(Mgr().MaxRoundId(), roundAfter);
  EXPECT_FALSE(IsOpen(RewardNWInfinityEnergyController::kPath));
  EXPECT_EQ(EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 3600000);
}

TEST_F(UINewWorldWindowTest, TheDownloadShowsItsProgressFetchesEveryBundleAndThenGoEntersTheWorld) {
  PublishWorld();
  UseVersions();
  auto* window = Unlocked();
  ASSERT_NE(window, nullptr);
  Tap(window->DownloadButton);
  EXPECT_TRUE(Shown(window->DownloadingSlider.Get()));
  EXPECT_FALSE(Shown(window->DownloadButton.Get()));
  // Demands exactly two decimals: 0.00% and 37.50% match, 37.5% does not.
  const std::regex percent(R"(\d+\.\d\d%)");
  std::vector<std::string> texts;
  // The condition doubles as a sampler: each time it is evaluated it stores the label if visible,
  // then reports whether the go button has appeared.
  ASSERT_TRUE(StepUntil([&] {
    if (Shown(window->PercentageText.Get())) texts.push_back(window->PercentageText->text());
    return Shown(window->GoButton.Get());
  }));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "0.00%");
  for (const auto& t : texts) EXPECT_TRUE(std::regex_match(t, percent)) << t;
  EXPECT_EQ(window->AllTask().size(), WorldBundles().size());
  for (const auto& [group, name] : WorldBundles()) {
    EXPECT_TRUE(OnDevice(name)) << name;
    // Two requests are what one download of a bundle costs here; the joined download test relies
    // on the same number.
    EXPECT_EQ(server.Hits(Served(name)), 2u) << name;
  }

  Tap(window->GoButton);
  Step();
  EXPECT_FALSE(IsOpen(UINewWorldController::kPath));
  // Go does not only close the window: it leaves the parameters for entering world 2 behind, with
  // navigation asked for.
  EXPECT_EQ(Mgr().EnterWorldParm->WorldId, 2);
  EXPECT_TRUE(Mgr().EnterWorldParm->Navigate);
  EXPECT_EQ(Mgr().NextWorldId, 2);
}

TEST_F(UINewWorldWindowTest, NothingToFetchShowsGoAtOnceAndAGuidedGoLeavesTheTripToTheTrain) {
  PublishWorld();
  // Every bundle is already on the device, so the version check finds nothing to fetch. The
  // download button must still be pressed, and go then appears without a single request or job.
  for (const auto& [group, name] : WorldBundles()) Install(group, name);
  UseVersions();
  int guided = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("GUIDE_NEW_WORLD_UNLOCK", [&](BaseEvent&) { ++guided; });
  SetKeys(KeysOfWorld1(), KeysOfWorld1());
  auto* window = UINewWorldController::Open(2, true);
  Step();
  ASSERT_NE(window, nullptr);
  Tap(window->UnlockButton);
  Tap(window->DownloadButton);
  ASSERT_TRUE(StepUntil([&] { return Shown(window->GoButton.Get()); }));
  EXPECT_EQ(server.TotalHits(), 0u);
  EXPECT_TRUE(window->AllTask().empty());
  Tap(window->GoButton);
  Step(2);
  EXPECT_EQ(guided, 1);
  EXPECT_FALSE(Mgr().EnterWorldParm.has_value()) << "no scene change from the window";
  // The listener refers to a local counter and must not outlive this test.
  EventDispatcher::Instance()->RemoveEventListener("GUIDE_NEW_WORLD_UNLOCK", token);
}

TEST_F(UINewWorldWindowTest, AFailedBundleGivesTheDownloadButtonBackAndTheRetryFetchesOnlyTheRest) {
  PublishWorld();
  testsupport::LoopbackFileServer::File missing;
  missing.status = 404;
  // Replaces only the server's answer for a bundle that is already published, so the window still
  // asks for it and gets a 404.
  server.Put(Served("share/world2.ab"), missing);
  UseVersions();
  auto* window = Unlocked();
  ASSERT_NE(window, nullptr);
  Tap(window->DownloadButton);
  // Waits for either button, so a wrong outcome ends the wait and is reported by the checks below.
  // Pressing download hides its button, so seeing it again means that the attempt is over.
  ASSERT_TRUE(StepUntil([&] { return Shown(window->DownloadButton.Get()) || Shown(window->GoButton.Get()); }));
  EXPECT_TRUE(Shown(window->DownloadButton.Get()));
  EXPECT_FALSE(Shown(window->GoButton.Get())) << "never go after a failed bundle";
  // The other bundles still arrive and are recorded.
  ASSERT_TRUE(StepUntil([] { return DownloadManager::Instance()->m_DownloadingTasks.empty() &&
                                    DownloadManager::Instance()->pendingDownloads.empty(); }));

  Publish("ShareRes", "share/world2.ab");
  // Counted before the retry: an unchanged number afterwards proves that a bundle which had
  // arrived is not requested again.
  const std::size_t uiGets = server.Hits(Served("ui/world2.ab"));
  Tap(window->DownloadButton);
  ASSERT_TRUE(StepUntil([&] { return Shown(window->GoButton.Get()) || Shown(window->DownloadButton.Get()); }));
  EXPECT_TRUE(Shown(window->GoButton.Get()));
  // The list covers the latest attempt only, here the one bundle that had failed.
  EXPECT_EQ(window->AllTask().size(), 1u);
  EXPECT_EQ(server.Hits(Served("ui/world2.ab")), uiGets);
}

TEST_F(UINewWorldWindowTest, AMissingVersionFileGivesTheDownloadButtonBackAndOfflineAsksForANetwork) {
  PublishWorld();  // no version records: loading fails
  auto* window = Unlocked();
  ASSERT_NE(window, nullptr);
  Tap(window->DownloadButton);
  ASSERT_TRUE(StepUntil([&] { return Shown(window->DownloadButton.Get()); }));
  EXPECT_TRUE(window->DownloadFailed());
  // The attempt ends while loading the versions, before any bundle is requested.
  EXPECT_EQ(server.Hits(Served("ui/world2.ab")), 0u);

  VersionManager::Instance()->SetOfflineMode(true);
  Tap(window->DownloadButton);
  Step();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>();
  ASSERT_NE(notice, nullptr);
  const std::string tips = LocalizationManager::Instance().GetLocalizedString("&key.UI_no_internet_tips");
  // Makes sure the text is really translated. If the lookup gave back the key itself, the
  // comparison below would pass on an untranslated notice.
  EXPECT_NE(tips, "&key.UI_no_internet_tips");
  EXPECT_EQ(notice->Data.DescString, tips);
  EXPECT_TRUE(Shown(window->DownloadButton.Get()));
}

TEST_F(UINewWorldWindowTest, AbortingEveryDownloadGivesTheDownloadButtonBack) {
  for (const auto& [group, name] : WorldBundles()) {
    testsupport::LoopbackFileServer::File slow;
    const std::string body = BodyOf(name);
    slow.body.assign(body.begin(), body.end());
    // The delay keeps the jobs on the wire long enough for the abort to hit running downloads
    // instead of finished ones.
    slow.delay = std::chrono::milliseconds(1500);
    Publish(group, name, true, slow);
  }
  UseVersions();
  auto* window = Unlocked();
  ASSERT_NE(window, nullptr);
  Tap(window->DownloadButton);
  ASSERT_TRUE(StepUntil([] { return !DownloadManager::Instance()->m_DownloadingTasks.empty(); }));
  DownloadManager::Instance()->AbortAllDownloadTask();
  ASSERT_TRUE(StepUntil([&] { return Shown(window->DownloadButton.Get()) || Shown(window->GoButton.Get()); }));
  EXPECT_TRUE(Shown(window->DownloadButton.Get()));
  EXPECT_TRUE(window->DownloadFailed());
}

// The parameter says whether a joined job fails: false lets every bundle arrive, true makes the
// last of the map's bundles answer 404.
class JoinedDownloadTest : public UINewWorldWindowTest,
                           public ::testing::WithParamInterface<bool> {};

// The first restaurant's own download is running: its unfinished jobs are
// joined, not fetched twice, and "go" waits for them; a joined job that fails
// gives the download button back instead.
TEST_P(JoinedDownloadTest, JobsOfTheRunningRestaurantDownloadAreJoinedAndDecideTheOutcome) {
  const bool joinedFails = GetParam();
  PublishWorld();
  // The map's bundles answer slowly, so they are still on the wire when the window asks.
  for (const std::string& name : RestaurantModel::AllRes(3)) {
    testsupport::LoopbackFileServer::File slow;
    const std::string body = BodyOf(name);
    slow.body.assign(body.begin(), body.end());
    slow.delay = std::chrono::milliseconds(800);
    // Only the last bundle fails, so the others can still be checked for having been fetched once.
    if (joinedFails && name == RestaurantModel::AllRes(3).back()) slow.status = 404;
    server.Put(Served(name), slow);
  }
  UseVersions();
  auto* window = Unlocked();
  ASSERT_NE(window, nullptr);
  std::shared_ptr<RestaurantModel> map3 = Mgr().GetWorldModel(2)->Restaurants.front();
  RecordingListener restaurant;
  // Started before the window's download button is pressed, so these jobs belong to the restaurant
  // and the window is the one that joins.
  RestaurantResModel::Instance()->DownloadRes(map3, &restaurant, false);
  ASSERT_TRUE(MapDownloadMgr::Instance()->DownloadTask.contains("3"));
  // Taken before the tap, as a reference for which jobs existed before the window asked for its
  // own.
  const auto joinable = MapDownloadMgr::Instance()->TasksOf("3");

  Tap(window->DownloadButton);
  Step();
  int joined = 0;
  // Compares the jobs themselves, not their file names: a separate job for the same bundle would
  // not count as joined.
  for (const auto& job : window->AllTask())
    for (const auto& theirs : joinable) joined += job == theirs;
  EXPECT_GE(joined, 1);
  ASSERT_TRUE(StepUntil([&] { return Shown(window->GoButton.Get()) || Shown(window->DownloadButton.Get()); }));
  if (joinedFails) {
    EXPECT_TRUE(Shown(window->DownloadButton.Get()));
    EXPECT_FALSE(Shown(window->GoButton.Get())) << "a failed joined job is a failed download";
  } else {
    EXPECT_TRUE(Shown(window->GoButton.Get()));
    for (const auto& job : window->AllTask()) EXPECT_TRUE(job->isFinished) << job->fileName;
  }
  // The restaurant's download must have ended before requests are counted, and before its
  // listener, a local of this test, goes away.
  ASSERT_TRUE(StepUntil([&] { return !restaurant.Endings().empty(); }));
  for (const std::string& name : RestaurantModel::AllRes(3)) {
    if (joinedFails && name == RestaurantModel::AllRes(3).back()) continue;
    // The same two requests as for a single download; a second fetch by the window would raise the
    // number.
    EXPECT_EQ(server.Hits(Served(name)), 2u) << name << " fetched once";
  }
}

INSTANTIATE_TEST_SUITE_P(Outcome, JoinedDownloadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("JoinedJobFails") : std::string("AllArrive"); });

TEST_F(UINewWorldWindowTest, AWorldWithoutConfigurationClosesTheWindowAtOnce) {
  // World 9 is never configured. The window may be gone after the steps, so the returned pointer
  // is not used again and the manager is asked instead.
  auto* window = UINewWorldController::Open(9, false);
  Step(2);
  (void)window;
  EXPECT_FALSE(IsOpen(UINewWorldController::kPath));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UINewWorldController>(UINewWorldController::kPath), nullptr);
}

}  // namespace
