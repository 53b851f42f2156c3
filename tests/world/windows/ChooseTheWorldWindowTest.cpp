// The choose-the-world window: its entries for open and locked worlds, the
// progress step of a world with its reward box, claiming through the reward
// window, the reward tip of a step not yet due, travelling, and the list's
// scroll position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "app/AudioManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/tips/TipRewardController.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "sdk/Audio.h"
#include "sdk/AudioManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/UiLoadingController.h"
#include "world/windows/ChooseTheWorldItemController.h"
#include "world/windows/ChooseTheWorldRewardUIController.h"
#include "world/windows/ChooseTheWorldUIController.h"

namespace worldtest {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;

// Stands in for the reward tip: remembers what it was asked to show.
class RecordingTip : public UIWindow, public CommonUtils::RewardTipWindow {
 public:
  // Left empty because the layout this tip is opened on is a bare root node with nothing to wire
  // up.
  void PrivateAwake() override {}
  // The rewards are copied for each call, so their number also tells how often the tip was asked
  // for. Just the last node is kept.
  void ShowTipMsg(const CommonUtils::RewardDic& rewards, engine::Transform* node, float) override {
    shown.push_back(rewards);
    at = node;
  }
  std::vector<CommonUtils::RewardDic> shown;
  engine::Transform* at = nullptr;
};

class ChooseTheWorldWindowTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    // World 1 with 30 levels on map 1 (map 2 has none), and three more worlds.
    SetMapLevels(1, Levels(1, 1, 30));
    SetMapLevels(2, {});
    // The amount matches the 30 levels made above, so winning each of them once fills a step
    // exactly: 30/30.
    World(1)->MaxLevelAmount = 30;
    for (int id : {2, 3, 4}) {
      AddWorld(id, {id * 10});
      World(id)->WorldName = "WORLD_" + std::to_string(id) + "_name";
      World(id)->MaxLevelAmount = 10;
      World(id)->Sublevel1Rewards = "1,5";
    }
    // Entered last, when the levels and worlds it may read are complete.
    Enter(1);
  }

  // Returns the row held by the config manager, so assigning to its fields changes the table for
  // whatever reads it afterwards. Change it before the window opens.
  static std::shared_ptr<Config::WorldConfig> World(int id) { return WorldConfigManager::Instance()->GetWorldConfig(id); }

  static ChooseTheWorldUIController* Open() {
    return UIManager::Instance()->OpenWindow<ChooseTheWorldUIController>(ChooseTheWorldUIController::kPath);
  }
  // The entry of a world: its list position is the world's (after the list's head).
  static ChooseTheWorldItemController* Entry(ChooseTheWorldUIController* window, int worldId) {
    // Searching by world id passes over the list's head and closing entry, which carry no world. A
    // null window gives a null entry, so Open() can be passed in directly and checked once.
    if (!window || !window->itemRoot) return nullptr;
    for (int i = 0; i < window->itemRoot->ChildCount(); ++i)
      if (auto* item = window->itemRoot->GetChild(i)->gameObject()->GetComponent<ChooseTheWorldItemController>())
        if (item->wpData && item->wpData->worldID == worldId) return item;
    return nullptr;
  }
  static void WinOneStarLevels(int count) {
    // The last digit of an id is the star stage: level 1 gives 1011 and level 30 gives 1301.
    // Ending in 2 instead, as 1012 does, counts towards the second step.
    for (int level = 1; level <= count; ++level) CommonUtils::LevelPassed(1000 + level * 10 + 1);
  }
  // Null once the window is gone, which the tests use to tell that it has closed or never opened.
  static ChooseTheWorldRewardUIController* RewardWindow() {
    return UIManager::Instance()->GetUIWindow<ChooseTheWorldRewardUIController>(ChooseTheWorldRewardUIController::kPath);
  }
};

TEST_F(ChooseTheWorldWindowTest, ListsEveryWorldInOrderWithTheLockedOnesDimmed) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->itemRoot);
  // The list's head, one entry per world in table order, then the closing entry.
  ASSERT_EQ(window->itemRoot->ChildCount(), 6);
  for (int world = 1; world <= 4; ++world) {
    // The head takes child 0, so the child index equals the world id here.
    auto* item = window->itemRoot->GetChild(world)->gameObject()->GetComponent<ChooseTheWorldItemController>();
    ASSERT_NE(item, nullptr) << "world " << world;
    EXPECT_EQ(item->wpData->worldID, world);
  }
  EXPECT_TRUE(window->itemRoot->GetChild(5)->gameObject()->Name().starts_with("ChooseTheWorldItem_2"));

  auto* open = Entry(window, 1);
  EXPECT_EQ(TextOf(Find(open, "TopGroup/NewHigh3")), LocalizationManager::Instance().GetLocalizedString("WORLD_1_name"));
  EXPECT_EQ(SpriteOf(Find(open, "MiddleGroup/CountryButton")), "CountryItem_1_Enabled");
  EXPECT_FALSE(Shown(Find(open, "MiddleGroup/LockButton")));
  EXPECT_TRUE(Shown(Find(open, "BottomGroup/SliderGroup")));

  // The player has entered just world 1, so world 2 is still closed: disabled picture, lock shown,
  // and neither progress nor completion displayed.
  auto* locked = Entry(window, 2);
  EXPECT_EQ(SpriteOf(Find(locked, "MiddleGroup/CountryButton")), "CountryItem_2_Disabled");
  EXPECT_TRUE(Shown(Find(locked, "MiddleGroup/LockButton")));
  EXPECT_FALSE(Shown(Find(locked, "BottomGroup/SliderGroup")));
  EXPECT_FALSE(Shown(Find(locked, "BottomGroup/CompleteGroup")));
  EXPECT_EQ(locked->spotLightImage_1->color.a, 0.f);
  EXPECT_EQ(locked->spotLightImage_2->color.r, 0.f);
  // Nothing has been tapped yet, so the one event comes from the opening itself.
  EXPECT_EQ(Count(SentGameEvents(), BiEventRM9::GAME_EVENT_SELECT_WORLD_POPUP, "1"), 1);
}

TEST_F(ChooseTheWorldWindowTest, AFullStepShowsTheOpenBoxAndClaimingMovesTheEntryToTheNextStep) {
  // Thirty first-star wins make step 1 full. The extra 1012 is a single second-star win, there so
  // that the next step shows 1/30 instead of zero.
  WinOneStarLevels(30);
  CommonUtils::LevelPassed(1012);
  auto* window = Open();
  auto* entry = Entry(window, 1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->currStarIdx, 1);
  EXPECT_EQ(TextOf(Find(entry, "BottomGroup/SliderGroup/NumberText")), "30/30");
  EXPECT_FLOAT_EQ(entry->progresSlider->Value(), 1.f);
  EXPECT_EQ(SpriteOf(Find(entry, "BottomGroup/SliderGroup/SliderBG")), "CountryGradeBottom_1");
  EXPECT_EQ(SpriteOf(Find(entry, "BottomGroup/SliderGroup/PromptImage/Box")), "PromptImage_1");
  EXPECT_TRUE(entry->boxAnimator->Bool("open"));

  Tap(Find(entry, "BottomGroup/SliderGroup/PromptImage"));
  // The box is switched off as soon as it is tapped, so the same reward cannot be opened twice
  // while its window is up.
  EXPECT_FALSE(entry->promptButton->interactable);
  EXPECT_FALSE(entry->boxAnimator->Bool("open"));
  auto* reward = RewardWindow();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->worldId, 1);
  EXPECT_EQ(reward->boxIndex, 1);
  // The entry passes the reward text of its step on unchanged, and the reward window turns it into
  // nodes.
  EXPECT_EQ(reward->rewardStr, World(1)->Sublevel1Rewards());
  EXPECT_TRUE(Shown(Find(reward, "Box1")));
  EXPECT_FALSE(Shown(Find(reward, "Box2")));
  EXPECT_TRUE(reward->openBoxAnimator->Bool("open1"));
  // The sample's step-1 reward is "1,10": ten gems.
  EXPECT_EQ(TextOf(Find(reward, "Box1/goods/Content/ActivityReward1/Text")), "10");
  EXPECT_EQ(SpriteOf(Find(reward, "Box1/goods/Content/ActivityReward1/Image")), "icon_gem");
  // One reward fills the first node, and the layout's spare ones have to be hidden.
  EXPECT_FALSE(Shown(Find(reward, "Box1/goods/Content/ActivityReward2")));

  // Read while the reward window is open but before its button is pressed, so the difference of
  // ten below is what the button granted.
  const int gems = DiamondModel::Instance()->DiamondNumber();
  Tap(Find(reward, "Button"));
  Step(2);
  EXPECT_EQ(RewardWindow(), nullptr);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 10);
  EXPECT_TRUE(CommonUtils::HasClaimedWorldProgressReward(1, 1));
  // Step 2 now, with the two-star count.
  EXPECT_EQ(entry->currStarIdx, 2);
  EXPECT_EQ(TextOf(Find(entry, "BottomGroup/SliderGroup/NumberText")), "1/30");
  EXPECT_EQ(SpriteOf(Find(entry, "BottomGroup/SliderGroup/SliderBG")), "CountryGradeBottom_2");
  EXPECT_FALSE(entry->boxAnimator->Bool("open"));
  EXPECT_TRUE(entry->promptButton->interactable);
}

TEST_F(ChooseTheWorldWindowTest, RewardsBeyondTheLayoutsNodesGetNodesThatGoWithTheWindow) {
  // Pairs of id and amount are split by '#'. Five pairs go in, and the unknown id is dropped,
  // which leaves four rewards for three layout nodes: one node has to be added and no fifth may
  // appear.
  World(1)->Sublevel1Rewards = "1,10#3,5#11,2#12,1#999,4";  // 999 is no reward id
  WinOneStarLevels(30);
  auto* window = Open();
  Tap(Find(Entry(window, 1), "BottomGroup/SliderGroup/PromptImage"));
  auto* reward = RewardWindow();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->cacheTransforms.size(), 1u);  // the layout holds three
  EXPECT_TRUE(Shown(Find(reward, "Box1/goods/Content/ActivityReward4")));
  EXPECT_FALSE(Find(reward, "Box1/goods/Content/ActivityReward5"));
  // The reference is taken before the window closes, because the list it comes from goes with the
  // window. It turns false once its object is destroyed, where a plain pointer could not tell.
  engine::Ref<engine::GameObject> extra = reward->cacheTransforms.front();
  Tap(Find(reward, "Button"));
  Step(2);
  EXPECT_FALSE(extra);
}

TEST_F(ChooseTheWorldWindowTest, AClaimedWorldShowsItsCompleteGroup) {
  // Claiming step 3, the last one, is enough to make the world complete. Steps 1 and 2 are not
  // claimed separately here.
  CommonUtils::ClaimWorldProgressReward(1, 3);
  // Passes three star stages on each of the 30 levels, 1011 to 1303, so the progress is full as
  // well.
  for (int level = 1; level <= 30; ++level)
    for (int sub = 1; sub <= 3; ++sub) CommonUtils::LevelPassed(1000 + level * 10 + sub);
  auto* entry = Entry(Open(), 1);
  ASSERT_NE(entry, nullptr);
  // -1 stands for no step left to work on.
  EXPECT_EQ(entry->currStarIdx, -1);
  EXPECT_FALSE(Shown(Find(entry, "BottomGroup/SliderGroup")));
  EXPECT_TRUE(Shown(Find(entry, "BottomGroup/CompleteGroup")));
  // Both outputs start with values that GetReward must overwrite. Starting from false and an empty
  // text would pass even if it wrote nothing.
  bool due = true;
  std::string text = "x";
  entry->GetReward(due, text);
  EXPECT_FALSE(due);
  EXPECT_EQ(text, "");
}

TEST_F(ChooseTheWorldWindowTest, ABoxNotYetDueShowsTheStepsRewardsInTheTip) {
  // The layout has to exist before the window is opened on it; a name and a size are enough for a
  // tip that only records.
  WriteFile("UI/Common/TipReward.json", R"({"name": "TipReward", "rect": {"sizeDelta": [400, 200]}})");
  auto* tip = UIManager::Instance()->OpenWindow<RecordingTip>("Common/TipReward", UIWindowType::PopupTip);
  ASSERT_NE(tip, nullptr);
  // Closed but kept, so the window manager still holds this recorder under the tip's path when the
  // entry asks for the tip.
  UIManager::Instance()->CloseWindow("Common/TipReward", false);

  WinOneStarLevels(30);
  // With step 1 claimed the entry moves to step 2, which counts second-star wins. There are none,
  // so the box is not due and a tap explains it instead of claiming.
  CommonUtils::ClaimWorldProgressReward(1, 1);
  auto* entry = Entry(Open(), 1);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->currStarIdx, 2);
  Tap(Find(entry, "BottomGroup/SliderGroup/PromptImage"));
  EXPECT_EQ(RewardWindow(), nullptr);
  ASSERT_EQ(tip->shown.size(), 1u);
  CommonUtils::RewardDic step2;
  ASSERT_TRUE(CommonUtils::RewardStringToData(World(1)->Sublevel2Rewards(), step2));
  // The expected rewards are parsed from the config text of step 2, so the check follows the table
  // instead of fixed amounts.
  EXPECT_EQ(tip->shown[0], step2);
  EXPECT_EQ(tip->at, Find(entry, "BottomGroup/SliderGroup/PromptImage"));
  // Unlike a claim, a tip leaves the box tappable, so it can be asked for again.
  EXPECT_TRUE(entry->promptButton->interactable);
}

TEST_F(ChooseTheWorldWindowTest, TheBoxTipIsTheGamesRewardTipWithARowPerReward) {
  WinOneStarLevels(30);
  CommonUtils::ClaimWorldProgressReward(1, 1);
  auto* entry = Entry(Open(), 1);
  ASSERT_NE(entry, nullptr);
  Tap(Find(entry, "BottomGroup/SliderGroup/PromptImage"));
  // No recorder is put in place this time, so the tap has to bring up the real tip under its own
  // path.
  auto* tip = UIManager::Instance()->GetUIWindow<TipRewardController>(TipRewardController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));
  CommonUtils::RewardDic step2;
  ASSERT_TRUE(CommonUtils::RewardStringToData(World(1)->Sublevel2Rewards(), step2));
  ASSERT_FALSE(step2.empty());
  ASSERT_TRUE(tip->RewardTr);
  // RewardTr is itself a child of the counted parent, so the first reward uses it and the others
  // add rows beside it. The check above that the rewards are not empty keeps this from comparing
  // against zero.
  EXPECT_EQ(tip->RewardTr->Parent()->ChildCount(), static_cast<int>(step2.size()));
}

TEST_F(ChooseTheWorldWindowTest, TappingAWorldTravelsClosesOrExplainsTheLock) {
  // Opens worlds up to 3, which leaves world 4 as the locked one for the last part of the test.
  Mgr().SetWorldIdMax(3);
  struct Case {
    int current, tapped;
    std::string loading;  // empty: no travel
  };
  // The number in the loading name is not simply the world tapped: going from 1 to 3 expects
  // World2Loading_2, while going from 2 back to 1 expects World1Loading_2. The last case taps the
  // world the player is already in.
  const std::vector<Case> cases = {
      {1, 2, "UI/Common/World1Loading_2"},
      {1, 3, "UI/Common/World2Loading_2"},
      {2, 1, "UI/Common/World1Loading_2"},
      {1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.tapped));
    // The current world, the travel request and the loading name outlive a case, so they are set
    // anew each time. Otherwise a leftover from the previous case could satisfy the checks.
    Mgr().CurrWorldId = c.current;
    Mgr().EnterWorldParm = ::EnterWorldParm{};
    UiLoadingController::CurrLoadingPrefab.clear();
    auto* window = Open();
    auto* entry = Entry(window, c.tapped);
    ASSERT_NE(entry, nullptr);
    Tap(entry->gameObject()->transform());
    // The button goes off on the first tap whether the player travels or stays, so a second tap
    // has no effect.
    EXPECT_FALSE(entry->countryButton->interactable);
    if (c.loading.empty()) {
      EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(ChooseTheWorldUIController::kPath));
      // -1 is the value of a fresh request, so no travel was asked for.
      EXPECT_EQ(Mgr().EnterWorldParm->WorldId, -1);
    } else {
      EXPECT_TRUE(Mgr().EnterWorldParm->Navigate);
      EXPECT_EQ(Mgr().EnterWorldParm->WorldId, c.tapped);
      EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, c.loading);
      bool sent = false;
      // The events are searched for this case's world, because other events, such as the one for
      // the opening, are in the list too.
      for (const auto& e : SentGameEvents())
        sent |= e.type == BiEventRM9::GAME_EVENT_ENTER_WORLD && e.data1 == std::to_string(c.tapped) &&
                e.data2 == "worldselect";
      EXPECT_TRUE(sent);
      // On a travel the test closes the window itself, so the next case starts with a new one. The
      // frames stepped below let the closing finish.
      ChooseTheWorldUIController::CloseWindow();
    }
    Step(2);
  }

  Mgr().CurrWorldId = 1;
  Mgr().EnterWorldParm = ::EnterWorldParm{};
  auto* entry = Entry(Open(), 4);
  ASSERT_NE(entry, nullptr);
  // A locked world answers with a notice: no travel is requested and the button stays on, so it
  // can be tapped again.
  Tap(entry->gameObject()->transform());
  EXPECT_NE(UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath), nullptr);
  EXPECT_EQ(Mgr().EnterWorldParm->WorldId, -1);
  EXPECT_TRUE(entry->countryButton->interactable);
}

TEST_F(ChooseTheWorldWindowTest, TheListScrollsToTheCurrentWorld) {
  // The first three worlds have their own positions, and world 4 expects the same one as world 1.
  for (const auto& [world, position] : std::vector<std::pair<int, float>>{{1, 0.02f}, {2, 0.3753391f}, {3, 0.67f},
                                                                          {4, 0.02f}}) {
    SCOPED_TRACE(world);
    Mgr().CurrWorldId = world;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->scroll->HorizontalNormalizedPosition(), position, 1e-4);
    // Closed and stepped before the next round, so that each position is set by an opening and not
    // left over from the last one.
    ChooseTheWorldUIController::CloseWindow();
    Step(2);
  }
}

TEST_F(ChooseTheWorldWindowTest, ItsOwnMusicPlaysWhileOpenAndTheWorldsAfterwards) {
  // The clips have to be on disk before the window opens, or there would be nothing to load and
  // play.
  WriteFile("Audios/BGM/bgm_choicewolrd/bgm_choicewolrd.json", R"({"length": 30})");
  WriteFile("Audios/BGM/world1/world1.json", R"({"length": 30})");  // world 1's WorldBGM is "world1"
  // True only for a clip that loads, is playing, loops and is not on its way to a stop. A track
  // that is fading out counts as no longer playing, so the check does not depend on how long the
  // fade takes.
  auto playing = [](const std::string& name) {
    auto clip = AudioManager::LoadAudio(AudioManager::AudioType::MUSIC, name);
    auto entry = clip ? CorvaneKit::Audio::AudioManager::GetMusicAudio(clip) : nullptr;
    return entry && entry->playing() && !entry->stopping() && entry->loop();
  };
  ASSERT_NE(Open(), nullptr);
  Step(2);
  EXPECT_TRUE(playing("bgm_choicewolrd/bgm_choicewolrd"));
  ChooseTheWorldUIController::CloseWindow();
  Step(2);
  EXPECT_TRUE(playing("world1/world1"));
  EXPECT_FALSE(playing("bgm_choicewolrd/bgm_choicewolrd"));
}

TEST_F(ChooseTheWorldWindowTest, AMalformedRewardOpeningGrantsNothing) {
  // The opening carries just two numbers and no reward text, so there is nothing to grant.
  auto* reward = UIManager::Instance()->OpenWindow<ChooseTheWorldRewardUIController>(
      ChooseTheWorldRewardUIController::kPath, UIWindowType::PopupTip, {std::any(1), std::any(7)});
  ASSERT_NE(reward, nullptr);
  const int gems = DiamondModel::Instance()->DiamondNumber();
  // The button still has to close the window, or the player would be stuck in it, but no gems are
  // added and no step is marked as claimed.
  Tap(Find(reward, "Button"));
  Step(2);
  EXPECT_EQ(RewardWindow(), nullptr);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems);
  EXPECT_FALSE(CommonUtils::HasClaimedWorldProgressReward(1, 7));
}

}  // namespace
}  // namespace worldtest
