// The finders that open what they find: the newest level, a gallery card's
// room, the key finder, a re-unlocked level and the cooker level-up finders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "config/CardConfig.h"
#include "config/WorldConfig.h"
#include "world/finder/FinderFixture.h"
#include "world/map/RestaurantUtils.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

namespace worldtest {
namespace {

using S = LevelState;

// Starts each test from one known save: restaurant 1 has a finished, a half-done and a current
// level, and restaurant 2 is still locked. Tests then change states on the models or add
// re-unlocked ids to move the finders from one choice to the next.
class LevelFindersTest : public FinderFixture {
 protected:
  void SetUp() override {
    FinderFixture::SetUp();
    // A won, B at one star, C current: A to C unlocked, D and E not.
    WinSubLevels(1011, 3);
    WinSubLevels(1021, 1);
    // The save is complete before Enter, which builds the level states from it. The assertions
    // below stop a test early if that start is not as expected.
    Cook().MaxLevel = 1021;
    world = Enter();
    ASSERT_EQ(world->Levels.size(), 5u);
    ASSERT_EQ(At(A)->LevelState, S::Star3);
    ASSERT_EQ(At(B)->LevelState, S::Star1);
    ASSERT_EQ(At(C)->LevelState, S::Normal);
    // Cards name a room and not a restaurant, so each restaurant gets a room that Card can refer
    // to.
    world->Restaurants[0]->StaticData->MapRoom = 101;
    world->Restaurants[1]->StaticData->MapRoom = 102;
  }
  static Config::CardConfig Card(int room) {
    Config::CardConfig card;
    card.MapRoom = room;
    return card;
  }
  static UpgradeDetailModel Detail(int unlockLevelId) {
    // The item has no upgrade rows; the unlock level is all that the finders under test are given
    // to go by.
    auto item = std::make_shared<UpgradeShopItemModel>(std::vector<std::shared_ptr<Config::UpgradeConfig>>{}, 1);
    item->UnlockLevelId = unlockLevelId;
    return UpgradeDetailModel(item);
  }

 public:
  // Public because the case table's lambdas reach it through a LevelFindersTest reference, and
  // protected members cannot be used that way from the class that TEST_F derives.
  void Difficulty(Level level, int difficulty) { At(level)->StaticData->LevelDifficulty = difficulty; }
  static void Reunlocked(const char* levelId) { Cook().ReunlockLevelIds.Add(levelId); }
};

TEST_F(LevelFindersTest, NewestIsTheLastUnlockedPlayableLevel) {
  // D and E read as open here, but their levels are not unlocked in the save.
  Set(D, S::Normal);
  Set(E, S::Star1);
  EXPECT_EQ(RestaurantUtils::FindLevelNewest(), 1031) << "the last one, not the first (B)";
  // With C refused by the filter, the search goes back to B, which answers with its second
  // sub-level because the first is won.
  EXPECT_EQ(RestaurantUtils::FindLevelNewest([](const LevelModel& l) { return l.StaticData->LevelId() != 1031; }),
            1022);
  // B is finished and C is a key box, so neither can be played. A is at three stars too, which
  // leaves nothing.
  Set(B, S::Star3);
  Set(C, S::KeyBox);
  EXPECT_EQ(RestaurantUtils::FindLevelNewest(), -1);
  // A re-unlocked level can be played again, so the same search now ends at A.
  Set(A, S::Reunlock);
  EXPECT_EQ(RestaurantUtils::FindLevelNewest(), 1013);
}

TEST_F(LevelFindersTest, AFoundLevelClosesTheWindowsAndNoneLeavesThemOpen) {
  OpenSomeWindow();
  EXPECT_EQ(RestaurantUtils::FindLevelNewest([](const LevelModel&) { return false; }), -1);
  EXPECT_TRUE(NoticeOpen());
  RestaurantUtils::OnLevelFound(nullptr, nullptr);
  EXPECT_TRUE(NoticeOpen());

  // Without a lobby nothing opens, but the windows are already closed.
  EXPECT_EQ(RestaurantUtils::FindLevelNewest(), 1031);
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(LevelFindersTest, AGalleryCardFindsTheLevelOfItsRoom) {
  EXPECT_EQ(RestaurantUtils::PickLevel(Card(-1)), RestaurantUtils::PickLevelNewest(nullptr));
  EXPECT_EQ(IdOf(RestaurantUtils::PickLevel(Card(101))), 1031);
  // With C finished the search goes on backwards within the room's restaurant. The re-unlocked
  // levels come in only after the last unfinished one is gone.
  Set(C, S::Star3);
  EXPECT_EQ(IdOf(RestaurantUtils::PickLevel(Card(101))), 1022) << "the last unlocked level not at three stars";
  Set(B, S::Star3);
  EXPECT_EQ(RestaurantUtils::PickLevel(Card(101)), nullptr);
  Reunlocked("1013");
  EXPECT_EQ(IdOf(RestaurantUtils::PickLevel(Card(101))), 1013) << "else the last re-unlocked level";
  // Restaurant 2's levels are not unlocked yet.
  EXPECT_EQ(RestaurantUtils::PickLevel(Card(102)), nullptr);
}

TEST_F(LevelFindersTest, ACardOfAnotherWorldNamesThatWorld) {
  WorldConfigManager::Instance()->GetWorldConfig(2)->WorldName = "Faraway Bay";
  RestaurantUtils::FindLevel(Card(201));
  NoticeController* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, LocalizationManager::Instance().Format("&key.UI_achievement_tip", "Faraway Bay"));
  // The check above formats its expected text in the same way, so it would also pass if the text
  // had no place for the name. This one demands the name itself.
  EXPECT_NE(notice->Data.DescString.find("Faraway Bay"), std::string::npos);
  EXPECT_FALSE(notice->Data.HasCloseButton);
}

TEST_F(LevelFindersTest, ACardOfARoomBelowOneDoesNothing) {
  OpenSomeWindow();
  NoticeController* before = Notice();
  // Zero differs from -1: -1 stands for no room and leads to the newest level, while 0 neither
  // opens a notice nor closes the one on screen.
  RestaurantUtils::FindLevel(Card(0));
  EXPECT_EQ(Notice(), before);
  EXPECT_EQ(Notice()->Data.DescString, "in the way");
}

TEST_F(LevelFindersTest, ACardWithNoRoomOpensTheNewestLevel) {
  OpenSomeWindow();
  RestaurantUtils::FindLevel(Card(-1));
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(LevelFindersTest, TheKeyFinderClosesTheRestaurantWindowThenAsksForTheFirstKeyLevel) {
  std::vector<std::string> heard;
  auto* bus = EventDispatcher::Instance();
  for (const char* name : {"CLOSE_LEVEL_PROPERY_WINDOW", "SCROLL_TO_1ST_KEY_LEVEL_CELL"})
    bus->AddEventListener(name, [&heard](BaseEvent& e) { heard.push_back(e.type); });
  RestaurantUtils::FindKey();
  Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"CLOSE_LEVEL_PROPERY_WINDOW", "SCROLL_TO_1ST_KEY_LEVEL_CELL"}));
}

TEST_F(LevelFindersTest, AnExtraLevelComesFromTheRestaurantThenFromAnEarlierOne) {
  Reunlocked("1013");
  Reunlocked("2023");
  // A is re-unlocked as well, but the search begins in D's own restaurant, where E is the only
  // match.
  EXPECT_EQ(RestaurantUtils::PickExtraLevel(*At(D)), At(E)) << "the restaurant's own, from the end";
  Cook().ReunlockLevelIds.Remove("2023");
  Reunlocked("1023");
  EXPECT_EQ(RestaurantUtils::PickExtraLevel(*At(D)), At(B)) << "an earlier restaurant's, from the end";
  // A's own restaurant is searched from its end and not from the level asked about, so B wins
  // although it comes after A.
  EXPECT_EQ(RestaurantUtils::PickExtraLevel(*At(A)), At(B));
}

TEST_F(LevelFindersTest, NoExtraLevelOffersTheNewestInstead) {
  Reunlocked("2013");  // a later restaurant's does not count
  RestaurantUtils::FindExtraLevel(*At(A));
  NoticeController* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, Localized("&key.UI_game_level_tips_1"));
  ASSERT_TRUE(notice->Data.OKButtonText);
  EXPECT_EQ(*notice->Data.OKButtonText, Localized("&key.UI_gallery_go_level"));
  ASSERT_TRUE(notice->Data.OKCallback);
  // The notice's button runs the newest-level search. That finds C and closes the windows, this
  // notice included.
  notice->Data.OKCallback();  // the newest level: every window closes
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(LevelFindersTest, AnExtraLevelOfAnUnknownRestaurantDoesNothing) {
  LevelModel stray({LevelRow(9011), LevelRow(9012), LevelRow(9013)}, 1, 9011, RoundState::Unlock);
  RestaurantUtils::FindExtraLevel(stray);
  EXPECT_EQ(Notice(), nullptr);
  LevelModel placeholder(2);  // the next-world placeholder has no rows
  RestaurantUtils::FindExtraLevel(placeholder);
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(LevelFindersTest, ALevelledUpItemLeadsToTheFirstLevelFromItsUnlockNotDone) {
  Set(B, S::Star3);
  EXPECT_EQ(RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI(Detail(1021)), At(C)) << "A is below 1021";
  // B is at three stars, but one re-unlocked sub-level puts it back in the search, ahead of C.
  Reunlocked("1023");
  EXPECT_EQ(RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI(Detail(1021)), At(B)) << "re-unlocked counts";
  for (Level l : {C, D, E}) Set(l, S::Star3);
  // From 1031 on, C, D and E are all finished. B is still re-unlocked but lies below the unlock
  // level, so it does not help.
  EXPECT_EQ(RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI(Detail(1031)), nullptr);
  UpgradeDetailModel empty(nullptr);
  EXPECT_EQ(RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI(empty), nullptr);
}

TEST_F(LevelFindersTest, AnUpgradedItemLeadsToTheEasiestSuitedLevel) {
  struct Case {
    const char* what;
    std::function<void(LevelFindersTest&)> layout;
    int unlockLevelId;
    int levelId;
    int expected;
  };
  const Case cases[] = {
      {"1: the first easy level from the unlock level on",
       [](LevelFindersTest& t) { t.Difficulty(B, 0); }, 1021, 1021, 1022},
      {"1: in any restaurant, unlocked or not",
       [](LevelFindersTest& t) {
         // B and C come earlier but are not at difficulty 0, so the search passes them and takes D
         // in the other restaurant.
         t.Difficulty(B, 1);
         t.Difficulty(C, 2);
         t.Set(D, S::Normal);
         t.Difficulty(D, 0);
       },
       1021, 1021, 2011},
      {"3: the map's easiest group, the lowest id in it; re-unlocked levels are not in it",
       [](LevelFindersTest& t) {
         // From 2021 on there is only E at difficulty 5, so the choice falls back to the map of
         // level 1021. A has the lowest difficulty there but is re-unlocked; B and C tie at 1, and
         // 1022 is the lower id.
         t.Set(A, S::Reunlock);
         t.Difficulty(A, 0);
         t.Difficulty(B, 1);
         t.Difficulty(C, 1);
       },
       2021, 1021, 1022},
      {"3: difficulty 2 before the rest",
       [](LevelFindersTest& t) {
         // C wins although its id is higher than B's, because the difficulty group is settled
         // before the ids are compared.
         t.Difficulty(B, 3);
         t.Difficulty(C, 2);
       },
       2021, 1021, 1031},
      {"3: the last group takes any level not re-unlocked",
       [](LevelFindersTest& t) {
         // Both fall into the last group, where the lower id decides. A's id is lower still, but A
         // is at three stars and is not the answer.
         t.Difficulty(B, 3);
         t.Difficulty(C, 3);
       },
       2021, 1021, 1022},
      {"a re-unlocked level is never chosen",
       [](LevelFindersTest& t) {
         t.Set(A, S::Reunlock);
         t.Difficulty(A, 0);
         t.Set(B, S::Star3);
         t.Set(C, S::Star3);
       },
       2021, 1021, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world = Enter();
    // The layouts change only a few levels, so the difficulties go back to 5 before each case;
    // otherwise a value from the case before could decide this one.
    for (Level l : {A, B, C, D, E}) Difficulty(l, 5);
    c.layout(*this);
    // IdOf turns a null level into -1, which is how the table writes that nothing is found.
    EXPECT_EQ(IdOf(RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI2(c.levelId, Detail(c.unlockLevelId))),
              c.expected);
  }
}

}  // namespace
}  // namespace worldtest
