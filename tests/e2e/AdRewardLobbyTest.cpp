// The lobby's ad box end to end in this process: back in the lobby after a
// lost level, the pop-up queue opens the box; its video plays through the ad
// rules, the plug-in layer's ads manager, the mediation provider and our own
// mediation service, whose answer decides the end. A video watched to the
// end pays the box's bonus once; one closed early or failing to display pays
// nothing; after each the queue goes on to its next check.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SnapshotCheck.h"
#include "app/SceneFsm.h"
#include "config/ConfigHubManager.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "platform/ads/MediationService.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adaptra/ads/MaxPlugin.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adrewards/AdRewardsSetup.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"
#include "plugins/adrewards/RewardVideoController.h"
#include "plugins/adrewards/TVRewardUIController.h"
#include "plugins/adrewards/views/TVRewardUIView.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIServices.h"
#include "world/WorldTools.h"
#include "world/checks/WorldCheck.h"
#include "world/checks/WorldCheckModel.h"
#include "world/map/MapFixture.h"

namespace ad_reward_lobby_test {
using namespace Corvane;

namespace {

using Show = CorvaneKit::Ads::MediationService::ShowAnswer;
using Format = CorvaneKit::Ads::AdFormat;
using Row = Config::WorldCheck::WorldCheck;

// The ad module as the server would send it: rewarded videos from level 1011,
// the box (11), the chain (14, six bonuses, two turns) and the store's offer
// (9) paying bonus 1, 50 to 99 coins.
constexpr const char* kAdModule = R"({
  "common": [{"Id": 1, "UserGroup": [0], "AdRewardLevel": 1011, "AdSettingLevel": 1013, "AdOpenTime": 60,
              "AdsMinInterval": 120}],
  "country": [], "configinterstitialad": [], "countryintervention": [],
  "configrewardad": [{"Id": 11, "UserGroup": [0], "PlaceId": 11, "ShowInterval": 0, "LimitPerDay": -1,
                      "Bonus": [1], "BonusWeight": [1], "LimitPerDayCoeffect": [], "Arg1": 0},
                     {"Id": 14, "UserGroup": [0], "PlaceId": 14, "ShowInterval": 0, "LimitPerDay": -1,
                      "Bonus": [1, 1, 1, 1, 1, 1], "BonusWeight": [1, 1, 1, 1, 1, 1], "LimitPerDayCoeffect": [],
                      "Arg1": 2},
                     {"Id": 9, "UserGroup": [0], "PlaceId": 9, "ShowInterval": 0, "LimitPerDay": -1,
                      "Bonus": [1], "BonusWeight": [1], "LimitPerDayCoeffect": [], "Arg1": 0}],
  "bonus": [{"Id": 1, "Rewardid": 2, "Type": "coin", "Min": 50, "Max": 100, "Image": "icon_coin_world1",
             "IsGold": 0}]
})";

class AdRewardLobbyTest : public maptest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    ConnectUiServices();
    AdClock::Set([] { return int64_t{1'700'000'000'000}; });
    SetResult(1011, true);
    // The plug-in layer as the entry object starts it, with the shipped plug-in configuration.
    MaxPlugin::SetLoadDebounceMsForTests(1);
    Adaptra::InstallAdsManager();
    Adaptra::SDK::GetInstance().Initialize(false);
    ConfigHub::Ad::AdConfigManager::Instance().InitConfig(ConfigHub::MetaData{87, 81, 0}, kAdModule);
    AdLogicManager* rules = AdLogicManager::Instance();
    if (!rules->Init()) rules->InitAdReward();
    rules->SetPlayback(nullptr);  // the ads manager plays
    InstallAdRewards();

    EnterWorldScene();
    queue = WorldCheckModel::Instance();
    LobbyServices::SetPopupQueue(nullptr);
    WorldCheckModel::TVRewardAutoOpened() = false;
    // The queue's ad row, then a row that notes that the walk went on.
    checks.Add("CheckLevelFailedAd", [](WorldCheckModel& m) { return m.CheckLevelFailedAd(); });
    checks.Add("Next", [this](WorldCheckModel&) {
      ++nextRan;
      return false;
    });
    queue->SetRegistry(&checks);
    Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList =
        std::vector<Row>{MakeRow("CheckLevelFailedAd", 1), MakeRow("Next", 2)};
  }
  void TearDown() override {
    Mediation().WaitIdle();
    if (WorldCheckModel::HasInstance()) WorldCheckModel::Instance()->SetRegistry(nullptr);
    Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList.reset();
    MaxPlugin::SetLoadDebounceMsForTests(MaxPlugin::kLoadDebounceMs);
    AdClock::Set(nullptr);
    MapFixture::TearDown();
  }

  static Row MakeRow(const std::string& name, int sortOrder) {
    Row row;
    row.FunctionName = name;
    row.SortOrder = sortOrder;
    return row;
  }
  void EnterWorldScene() {
    auto* go = engine::GameObject::Create("GameMain");
    engine::DontDestroyOnLoad(go);
    auto* fsm = go->AddComponent<SceneFsm>();
    fsm->ChangeScene(SceneType::World, {SceneType::World});
    Step(3);
    ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::World);
  }
  static CorvaneKit::Ads::MediationService& Mediation() { return CorvaneKit::Ads::MediationService::Instance(); }
  // Lets the service deliver what it raised, then steps frames of 0.1 s until
  // `done` holds; false after a generous limit.
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Mediation().WaitIdle();
      Step(1, 0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static NewSeeADSGetBoxController* Box() {
    return UIManager::Instance()->GetUIWindow<NewSeeADSGetBoxController>(NewSeeADSGetBoxController::kPath);
  }
  static CommonGetRewardController* RewardWindow() {
    return UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
  }

  WorldCheckModel* queue = nullptr;
  WorldCheckRegistry checks;
  int nextRan = 0;
};

TEST_F(AdRewardLobbyTest, AWatchedVideoPaysTheBoxOnceACancelledOneNothingAndTheQueueGoesOnAfterEach) {
  ASSERT_TRUE(StepUntil([] { return Adaptra::AdsManager::Instance().IsRewardReady(); }))
      << "the mediation service loads a rewarded video for the configured unit";
  struct Case {
    const char* name;
    Show answer;
    bool pays;
  } cases[] = {
      {"watched to the end", Show::Complete, true},
      {"closed early", Show::CloseEarly, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StepUntil([] { return Adaptra::AdsManager::Instance().IsRewardReady(); }));
    // Back in the lobby after a lost level.
    BattleStateModel::Instance()->BattleStateData = BattleState{false, false, 1011};
    nextRan = 0;
    queue->Init(EnterWorldParm{});
    Step(2);
    ASSERT_NE(Box(), nullptr) << "the queue's ad row opened the box";
    EXPECT_EQ(nextRan, 0) << "the box holds the queue";

    Mediation().QueueShowAnswer(Format::Rewarded, c.answer);
    const int coins = CoinModel::Instance()->CoinNumber();
    const int shows = Mediation().CountCalls("show", Format::Rewarded);
    Box()->transform()->Find("ROOT/ADSLevelButton")->gameObject()->GetComponent<engine::Button>()->Press();
    if (c.pays) {
      ASSERT_TRUE(StepUntil([] { return RewardWindow() != nullptr; }));
      const int paid = CoinModel::Instance()->CoinNumber() - coins;
      EXPECT_GE(paid, 50);
      EXPECT_LT(paid, 100);
      EXPECT_EQ(nextRan, 0) << "the reward window holds the queue";
      RewardWindow()->ClaimButton->Press();
      ASSERT_TRUE(StepUntil([this] { return nextRan > 0; })) << "the reward window's close lets the queue go on";
      EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coins, paid) << "paid once";
    } else {
      ASSERT_TRUE(StepUntil([this] { return nextRan > 0; })) << "the queue goes on without a reward";
      EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins);
      EXPECT_EQ(RewardWindow(), nullptr);
    }
    EXPECT_EQ(Mediation().CountCalls("show", Format::Rewarded), shows + 1);
    EXPECT_EQ(nextRan, 1);
    EXPECT_FALSE(BattleStateModel::Instance()->BattleStateData.IsBattleJustNow()) << "the level result is consumed";
    Step(10);
    EXPECT_EQ(nextRan, 1) << "the walk went on once";
  }
  const auto calls = Mediation().Calls();
  int placed = 0;
  for (const auto& call : calls) placed += call.op == "show" && call.text == "E_RewardBoxFromLevel";
  EXPECT_EQ(placed, 2) << "the box's placement reached the service";
}

// Each window of the ad rewards, over the lobby's map, as a player sees it:
// a picture of several colours and only localized texts.
TEST_F(AdRewardLobbyTest, TheBoxTheChainAndTheStoreOfferShowLocalizedTexts) {
  ASSERT_TRUE(StepUntil([] { return Adaptra::AdsManager::Instance().IsRewardReady(); }));
  const auto dir = std::filesystem::temp_directory_path() / ("adreward_e2e_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Shot {
    const char* name;
    std::function<UIWindow*()> open;
    std::vector<std::string> mustShow;
  } shots[] = {
      {"box", [] { return NewSeeADSGetBoxController::Open(); }, {"Mystery Box", "Open"}},
      {"chain", [] { return TVRewardUIController::Open(); }, {"Video Rewards", "Watch", "Resets in", "6"}},
      {"store offer",
       [] {
         StoreWindowServices::Offers().OpenRewardVideoOffer(0, static_cast<int>(RewardedVideoPositionEnum::E_CloseStore));
         return UIManager::Instance()->GetUIWindow<RewardVideoController>(RewardVideoController::kPath);
       },
       {"Free Reward", "Go"}},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    UIWindow* window = shot.open();
    ASSERT_NE(window, nullptr);
    Step(30);
    const auto png = dir / (std::string(shot.name) + ".png");
    ASSERT_TRUE(engine::Screen::CaptureToFile(png));
    const auto colours = e2e::SnapshotColours(png);
    ASSERT_TRUE(colours.has_value());
    EXPECT_GT(*colours, 4u) << "panel, buttons and texts";
    // ADREWARD_SNAPSHOT_DIR keeps the pictures for a person to look at.
    if (const char* keep = std::getenv("ADREWARD_SNAPSHOT_DIR"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    std::string texts;
    for (const std::string& text : WorldTools::ShownTexts(window->gameObject())) texts += text + " | ";
    EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
    EXPECT_EQ(texts.find("UI_"), std::string::npos) << "every key has a text: " << texts;
    for (const std::string& text : shot.mustShow) EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
    UIManager::Instance()->CloseWindow(window->WindowName(), true);
    Step(2);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace

}  // namespace ad_reward_lobby_test
