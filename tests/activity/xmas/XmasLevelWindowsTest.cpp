// The bell levels' windows and the stage reward window: the completion saves
// the win once as it opens whatever is tapped, next reopens the start window
// through the bell scene, the start window shows the next unwon level, and
// each reward window keeps its own claim.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace xmastest {
namespace {

// Runs the bell windows themselves with English texts. Each test starts on day 14, with the snow
// phase completed and the bell phase open.
class XmasLevelWindowsTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Text beginning with "&key" is looked up in the current language and anything else passes
    // through unchanged, so numbers and finished titles stay as they are.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    ActivityLevelHooks::Install();
    InstallXmasLevelWindows();
    // Both snow stages are claimed while it is still day 11; only then does the clock move into
    // the bell phase.
    CompleteSnow();
    At(14 * kDay);
  }
  void TearDown() override {
    level.reset();
    // The localizer is shared by the whole process and would otherwise stay in place for later
    // tests.
    UIRoot::SetTextLocalizer(nullptr);
    ActivityUtils::ResetForTests();
    XmasFixture::TearDown();
  }
  // Map levels follow the event level by a fixed offset: event level 1 is played on map level
  // 99011. As each call replaces the stored level, windows of the old one should be closed first.
  LevelCollection& BellLevel(int activityLevelId) {
    level = std::make_unique<LevelCollection>(99010 + activityLevelId, std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, activityLevelId,
                                              ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  static std::string TextOf(UIWindow* w, std::string_view path) {
    engine::GameObject* go = w ? w->gameObject()->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A missing button counts as not interactable.
  static bool Interactable(const engine::Button* b) { return b && b->interactable; }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(XmasLevelWindowsTest, AWonBellLevelIsSavedOnceAsTheCompletionOpensAndNextReopensTheStart) {
  ASSERT_EQ(Now(), State::Bell);
  LevelCollection& lc = BellLevel(1);
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  lc.AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 8);
  // Ending the level opens the completion window, and that opening already saves the win. The
  // checks below find 3 + 8 = 11 bells and level 2 as the next one before any button has been
  // tapped.
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* done = UIManager::Instance()->GetUIWindow<XmasLevelCompletedUI2Controller>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(TextOf(done, "ROOT/UI/Title"), "Level 1") << "the event level, not the map level";
  EXPECT_TRUE(done->Saved());
  EXPECT_EQ(Bell().GetBellNum(), 11);
  EXPECT_EQ(Bell().GetLevel()->ActivityLevelId(), 2);
  EXPECT_FALSE(Interactable(done->view().NextButtonButton.Get())) << "the first second";
  // 90 frames are 1.5 seconds, past the first second in which the buttons are locked.
  Step(90);
  EXPECT_TRUE(Interactable(done->view().NextButtonButton.Get()));
  // The bell panel came after the first second and counted up on its appear clip's signal.
  Step(60);
  engine::GameObject* group = done->view().ActivityGroup.Get();
  ASSERT_NE(group, nullptr);
  // "(Clone)" belongs to the name an instantiated layout gets, so this path also shows that the
  // panel was created at run time under the group.
  engine::GameObject* quantity = group->Find("XmasFloatingObject2Root(Clone)/XmasFloatingObject/QuantityGroup/__QuantityText");
  ASSERT_NE(quantity, nullptr) << "the bell panel under the activity group";
  EXPECT_TRUE(quantity->ActiveInHierarchy());
  EXPECT_EQ(quantity->GetComponent<engine::Text>()->text(), "8");

  windows.clear();
  // Both ways out are used one after the other. The bells stay at 11, a single item change is
  // queued and the scene changes once, so the second tap has no effect of its own.
  done->OnNextClick();
  done->OnCloseClick();
  EXPECT_EQ(Bell().GetBellNum(), 11) << "never credited twice";
  EXPECT_EQ(Items(BiEventRM9::ITEM_EVENT_RING_BELL).size(), 1u);
  EXPECT_EQ(windows, (std::vector<std::string>{"bell scene"}));
  ASSERT_TRUE(XmasActivityModelHelper::PendingLevelStart());

  // The bell scene is built: the start window opens by itself on the next level.
  UIManager::Instance()->CloseAllWindows(true);
  // An empty opener replaces the recorder, since building the scene here should do nothing beyond
  // what the event does by itself.
  XmasWindows::Instance().openBellScene = [] {};
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* start = UIManager::Instance()->GetUIWindow<XmasLevelStart2Controller>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->ShownLevel(), 2);
  ASSERT_TRUE(start->view().TitleText);
  EXPECT_EQ(start->view().TitleText->text(), "Level 2");
  // The report says that the window opened without a tap and names event level 2 in `data1`.
  const auto entry = Ops(17, BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY);
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_TRUE(entry[0].is_auto());
  EXPECT_EQ(entry[0].data1(), "2");
}

TEST_F(XmasLevelWindowsTest, TheStartWindowOpensOnlyInTheBellStateWithALevelLeft) {
  // Day 21 lies between the end on day 20 and the reward end on day 22: rewards can still be
  // claimed, but no level can be started.
  At(21 * kDay);
  ASSERT_EQ(Now(), State::RewardBell);
  EXPECT_EQ(XmasLevelStart2Controller::Open(false), nullptr);
  At(14 * kDay);
  // Marks each configured bell level as won directly in the save. The state is still Bell, so the
  // refusal now comes from there being no level left.
  for (const auto& row : Bell().Levels().ActivityLevelConfigs())
    Record().LevelResult.Set(std::to_string(row->ActivityLevelId()), true);
  EXPECT_EQ(XmasLevelStart2Controller::Open(false), nullptr);
}

TEST_F(XmasLevelWindowsTest, TheRewardWindowKeepsEveryClaimUntilItClosesSoTheFinalStageAlwaysCompletes) {
  std::vector<int> announced;
  // The listener writes into the local `announced`, so it is removed by its token before that
  // vector goes out of scope.
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent& e) {
    announced.push_back(static_cast<ActivityStageCompletedEvent&>(e).StageID);
  });
  Record().Bell = 100;
  // Stage 12 needs two decorations. Numbers 1 and 3 have no preconditions, and 100 bells are
  // plenty for both.
  ASSERT_TRUE(Bell().BuyDecoration(1));
  ASSERT_TRUE(Bell().BuyDecoration(3));
  // Starts from zero so that the later count shows the payout alone: stage 12 pays 6 of reward 1,
  // the diamonds.
  DiamondModel::Instance()->SetDiamondNumber(0, GetWay::Free,
                                            RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  auto* final = XmasRewardController::Open(12, true);
  ASSERT_NE(final, nullptr);
  EXPECT_EQ(final->PendingStages(), (std::vector<int>{12}));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 6) << "paid as the window opens";
  EXPECT_TRUE(announced.empty());
  // Opened again before it closed: nothing more is claimed, the first claim stays.
  auto* again = XmasRewardController::Open(12, true);
  ASSERT_EQ(again, final);
  EXPECT_EQ(again->PendingStages(), (std::vector<int>{12}));
  // Payment comes with opening, the announcement with closing. A tap after two frames is ignored
  // and the claim stays pending; once the window is ready, a tap closes it and stage 12 is
  // announced a single time.
  again->OnClick();
  Step(2);
  EXPECT_EQ(again->PendingStages(), (std::vector<int>{12})) << "a tap before the box has opened does nothing";
  Step(40);
  ASSERT_TRUE(again->Ready());
  again->OnClick();
  Step(60);
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(announced, (std::vector<int>{12}));
  EXPECT_TRUE(Bell().AllStagesClaimed());
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 6);
}

// Retry's close and the completion's next arm the interstitial (when one may
// play); the bell scene, as it is built, plays it once and disarms it.
TEST_F(XmasLevelWindowsTest, LeavingForTheBellSceneArmsTheInterstitialThatTheSceneThenPlays) {
  using Ad = InterstitialEnumeration;
  // The three ways out of a bell level, crossed below with whether an interstitial may play.
  // Closing the completion window does not arm one even when it could play.
  enum class Leave { RetryClose, CompletedNext, CompletedClose };
  const struct {
    Leave leave;
    bool mayPlay;
    bool armed;
  } cases[] = {{Leave::RetryClose, true, true},      {Leave::RetryClose, false, false},
               {Leave::CompletedNext, true, true},   {Leave::CompletedNext, false, false},
               {Leave::CompletedClose, true, false}};
  for (const auto& c : cases) {
    // Gives each case its own number in a failure: 1 is the retry window with an ad allowed, 10 is
    // next without one and 21 is close with one.
    SCOPED_TRACE(static_cast<int>(c.leave) * 10 + c.mayPlay);
    // Made anew in each round, so neither the armed flag nor the list of shown ads carries over.
    testsupport::RecordingLevelUi ui;
    // Whether an ad may play is decided by its place being in this set.
    if (c.mayPlay) ui.ads.interstitials.insert(Ad::E_ReturnChooseScene);
    LevelCollection& lc = BellLevel(1);
    if (c.leave == Leave::RetryClose) {
      auto* retry = XmasLevelRetry2Controller::Open(&lc);
      ASSERT_NE(retry, nullptr);
      retry->OnRetryCloseClick();
    } else {
      auto* done = XmasLevelCompletedUI2Controller::Open(&lc);
      ASSERT_NE(done, nullptr);
      c.leave == Leave::CompletedNext ? done->OnNextClick() : done->OnCloseClick();
    }
    EXPECT_EQ(ui.ads.returnChooseSceneState, c.armed);
    EXPECT_TRUE(ui.ads.interstitialsShown.empty()) << "nothing plays before the scene";

    UIManager::Instance()->CloseAllWindows(true);
    XmasWindows::Instance().openBellScene = [] {};
    // Built twice on purpose. The first build plays the armed ad and clears the flag, so the
    // second must add nothing: the count is 1 and not 2.
    XmasActivityModelHelper::CreateBellActivityScene();
    XmasActivityModelHelper::CreateBellActivityScene();
    EXPECT_FALSE(ui.ads.returnChooseSceneState);
    EXPECT_EQ(ui.ads.interstitialsShown.size(), c.armed ? 1u : 0u);
    UIManager::Instance()->CloseAllWindows(true);
  }
}

// The slots list the stage's rewards in order, a reward of no row keeps
// its slot hidden, and the stage card takes the slot after the rewards.
TEST_F(XmasLevelWindowsTest, TheRewardWindowFillsItsSlotsFromTheStage) {
  // `shown` has one entry per slot, because the loop reads it for each index. `texts` may be
  // shorter, and an empty text means that slot's text is not compared.
  struct Case {
    int stage;
    std::vector<bool> shown;
    std::vector<std::string> texts;
  };
  // Stage 1 pays 5 and 100 in the first two slots. Stage 2 starts with the unknown reward 999, so
  // slot 1 is hidden but not reused: the 7 stays in slot 2 and the single card follows in slot 3.
  const Case cases[] = {
      {1, {true, true, false, false, false, false}, {"5", "100"}},
      {2, {false, true, true, false, false, false}, {"", "7", "1"}},
  };
  for (const Case& c : cases) {
    auto* w = XmasRewardController::Open(c.stage, false);
    ASSERT_NE(w, nullptr) << c.stage;
    for (int j = 0; j < XmasRewardController::kSlotCount; ++j) {
      const std::string slot = "**Reward" + std::to_string(j + 1);
      const XmasRewardRewardView& view = *w->view().Rewards()[static_cast<size_t>(j)];
      engine::GameObject* go = view.gameObject.Get();
      ASSERT_NE(go, nullptr) << slot;
      ASSERT_TRUE(view.__TextTextMesh) << slot;
      EXPECT_EQ(go->ActiveSelf(), c.shown[static_cast<size_t>(j)]) << c.stage << " " << slot;
      if (static_cast<size_t>(j) < c.texts.size() && !c.texts[static_cast<size_t>(j)].empty()) {
        EXPECT_EQ(view.__TextTextMesh->text(), c.texts[static_cast<size_t>(j)]) << c.stage << " " << slot;
      }
    }
    // Opening while a reward window is still open returns that same window, so it is closed and
    // given two frames to go before the next stage is opened.
    UIManager::Instance()->CloseAllWindows(true);
    Step(2);
  }
}

}  // namespace
}  // namespace xmastest
