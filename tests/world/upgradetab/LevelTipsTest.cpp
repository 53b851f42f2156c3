// The level tips window: when the tips are due, the order of the listed items
// (a strict weak order), the two faces with their cells and titles, and the
// ways out, each taken once, with no cells or answers stacked on a reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/LocalizationManager.h"
#include "world/WorldModel.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/restaurant/LevelTipsCellControllers.h"
#include "world/restaurant/LevelTipsController.h"
#include "world/upgradetab/UpgradeTabFixture.h"

namespace upgradetab {
namespace {

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Each test starts from world 1 with two levels made harder, so that tips can be due at all: 1021
// at difficulty 2 and 1022 at difficulty 1. The tests pass those same numbers on to
// CanOpenLevelTips.
class LevelTipsTest : public UpgradeTabFixture {
 protected:
  void SetUp() override {
    UpgradeTabFixture::SetUp();
    Enter();
    SetDifficulty(1021, 2);
    SetDifficulty(1022, 1);
  }
  // Writes through the config row that the lookup returns, so the change has to come after Enter
  // in SetUp. A failed assertion here leaves just this helper, and the test goes on with the old
  // difficulty.
  static void SetDifficulty(int levelId, int difficulty) {
    auto row = CommonUtils::GetLevelCfgByLevelId(levelId);
    ASSERT_TRUE(row);
    row->LevelDifficulty = difficulty;
  }
  // Makes a new parameter object on each call. A test that checks what the window wrote into it,
  // or that the same object comes back, has to keep one in a variable and pass that.
  static std::shared_ptr<EnterRestaurantParm> Parm() {
    auto parm = std::make_shared<EnterRestaurantParm>();
    parm->worldModel = ClientMgr::Instance()->WorldModel();
    parm->restaurantModel = parm->worldModel->Restaurants.front();
    parm->MapId = kMap;
    return parm;
  }
  // Gives null when the face or its CookerGroup child is missing. Listed copes with that, while
  // callers that read ChildCount directly rely on the group being there.
  static engine::Transform* Group(LevelTipsController* w, bool upgradeable) {
    auto& t = upgradeable ? w->_view.__UpgradeableGroupTransform : w->_view.__NotUpgradeableGroupTransform;
    return t ? t->Find("CookerGroup") : nullptr;
  }
  // The items of the upgradeable face's cells, in order.
  static std::vector<int> Listed(LevelTipsController* w) {
    std::vector<int> ids;
    engine::Transform* group = Group(w, true);
    // Children without the cell component are skipped, so other nodes under the group do not
    // count. A missing group also gives an empty list, so an empty result alone does not prove
    // that the face was built.
    for (int i = 0; group && i < group->ChildCount(); ++i)
      if (auto* cell = group->GetChild(i)->gameObject()->GetComponent<LevelTipsFoodCookerCellController>())
        ids.push_back(cell->_item->ID);
    return ids;
  }
  static bool RestaurantOpen() { return UIManager::Instance()->IsWindowOpen(LevelPropertyController::kPath); }
  static bool TipsOpen() { return UIManager::Instance()->IsWindowOpen(LevelTipsController::kPath); }
  // IsWindowOpen answers just yes or no, so the window stack itself is counted to notice a second
  // restaurant window on top of the first.
  static int OpenRestaurantWindows() {
    int n = 0;
    for (const auto& entry : UIManager::Instance()->mStackWindows)
      if (entry && entry->WindowName() == LevelPropertyController::kPath) ++n;
    return n;
  }
};

TEST_F(LevelTipsTest, TheOrderIsAStrictWeakOrderWithThisLevelsItemsLast) {
  const int level = 1022;
  // The data holds the cases that matter to the order: two items of a higher level with different
  // priorities, two of this level, and items 3 and 6, which are equal in both level and priority.
  SetShop({{.id = 1, .recommendLevel = 1031, .recommendPriority = 1},
           {.id = 2, .recommendLevel = 1031, .recommendPriority = 5},
           {.id = 3, .recommendLevel = 1021, .recommendPriority = 9},
           {.id = 4, .recommendLevel = level, .recommendPriority = 9},
           {.id = 5, .recommendLevel = level, .recommendPriority = 1},
           {.id = 6, .recommendLevel = 1021, .recommendPriority = 9}});
  std::vector<std::shared_ptr<UpgradeShopItemModel>> items;
  for (int id = 1; id <= 6; ++id) items.push_back(Item(id));
  auto before = [level](const auto& a, const auto& b) { return LevelTipsController::ListsBefore(*a, *b, level); };
  // Sorting with a comparison that breaks these laws is undefined behaviour, so they are checked
  // over all 216 triples of the six items, including those that repeat an item.
  for (const auto& a : items) {
    EXPECT_FALSE(before(a, a)) << "irreflexive: item " << a->ID;
    for (const auto& b : items) {
      if (before(a, b)) {
        EXPECT_FALSE(before(b, a)) << "asymmetric: " << a->ID << ", " << b->ID;
      }
      for (const auto& c : items) {
        // Two items are equivalent when neither comes before the other, and that relation has to
        // be transitive too. Items 3 and 6 are such a pair.
        const bool abEq = !before(a, b) && !before(b, a), bcEq = !before(b, c) && !before(c, b);
        if (abEq && bcEq) {
          EXPECT_TRUE(!before(a, c) && !before(c, a)) << a->ID << b->ID << c->ID;
        }
        if (before(a, b) && before(b, c)) {
          EXPECT_TRUE(before(a, c)) << a->ID << b->ID << c->ID;
        }
      }
    }
  }
  // A stable sort keeps equivalent items in input order, which fixes 3 before 6. Level 1031 comes
  // first with priority 5 ahead of 1, then 1021, and the items of level 1022 close the list, again
  // by falling priority: 2, 1, 3, 6, 4, 5.
  std::stable_sort(items.begin(), items.end(), before);
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item->ID);
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 6, 4, 5}));
}

TEST_F(LevelTipsTest, TipsAreDueOncePerLevelAndFaceOnlyForHarderLevelsWithoutBoosts) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .recommendLevel = 1011}});
  // No experience out of the 20 needed, so the cooker is not ready and the face in question is the
  // not-upgradeable one. The shop is entered again after the save because SetShop built its model
  // before it.
  SaveItem(4, 0, 0);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 0, false)) << "an ordinary level";
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 2, true)) << "boosts are on";
  // Re-unlocked levels are stored as text, not as numbers. The list is cleared again so that the
  // following checks fail or pass for their own reasons.
  Cook().ReunlockLevelIds.Add("1021");
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 2, false)) << "a re-unlocked level";
  Cook().ReunlockLevelIds.Clear();

  EXPECT_TRUE(LevelTipsController::CanOpenLevelTips(1021, 2, false)) << "a cooker is recommended";
  // Each face has its own list of levels already shown. Adding the level by hand has the effect of
  // an earlier opening without building the window.
  LevelTipsController::OpenedNotUpgradesLevels().push_back(1021);
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 2, false));

  // 25 reaches the 20 needed, so the upgradeable face is now the one to show. Its list does not
  // hold 1021 yet, and the entry in the other list does not count against it.
  SaveItem(4, 0, 25);  // now it can level up: the other face is still due
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  EXPECT_TRUE(LevelTipsController::CanOpenLevelTips(1021, 2, false));
  LevelTipsController::OpenedLevels().push_back(1021);
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 2, false));

  // Level 1022 is in neither list and counts as harder, so the missing cooker is what decides
  // here.
  SetShop({{.id = 1, .recommendLevel = 1011}});  // a food only: no cooker to recommend
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1022, 1, false));
}

TEST_F(LevelTipsTest, TheUpgradeableFaceListsAtMostThreeReadyItems) {
  SetShop({{.id = 1, .recommendLevel = 1021, .recommendPriority = 1},
           {.id = 2, .recommendLevel = 1011, .recommendPriority = 1},
           {.id = 3, .recommendLevel = 1012, .recommendPriority = 1},
           {.id = 4, .recommendLevel = 1013, .recommendPriority = 1},
           {.id = 5, .recommendLevel = 1013, .recommendPriority = 2}});
  // 20 is exactly what level 0 needs, so items 1 to 4 count as ready at the boundary itself.
  for (int id = 1; id <= 4; ++id) SaveItem(id, 0, 20);
  SaveItem(5, 0, 3);  // not ready: never listed
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto* tips = LevelTipsController::OpenLevelTips(1021, Parm());
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->NotUgprageable);
  // By the listing order the ready items are 4 (1013), 3 (1012), 2 (1011) and then 1, which is
  // last because 1021 is the level being played. The limit of three then cuts item 1 off.
  EXPECT_EQ(Listed(tips), (std::vector<int>{4, 3, 2})) << "item 1, recommended for this level, comes last";
  EXPECT_EQ(tips->_view.__TitleTextTextMesh->text(), Localized("&key.UI_upgrade_levelup2"));
  EXPECT_TRUE(Shown(tips->_view.__UpgradeableGroupTransform->gameObject()));
  EXPECT_FALSE(Shown(tips->_view.__NotUpgradeableGroupTransform->gameObject()));
  // Opening the window records the level for the face it showed, which is what keeps
  // CanOpenLevelTips from asking again.
  EXPECT_EQ(LevelTipsController::OpenedLevels(), (std::vector<int32_t>{1021}));
}

TEST_F(LevelTipsTest, AReadyItemThatIsStillLockedGivesTheFaceWithoutCells) {
  // The fixture passes just level 1011, so an item unlocked by 1013 stays locked even with 50
  // experience. Readiness picks the face, while the lock keeps the item out of the cells, and the
  // title changes to the levelup1 text.
  SetShop({{.id = 1, .unlockLevelId = 1013}});
  SaveItem(1, 0, 50);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto* tips = LevelTipsController::OpenLevelTips(1022, Parm());
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->NotUgprageable);
  EXPECT_TRUE(Listed(tips).empty());
  EXPECT_EQ(tips->_view.__TitleTextTextMesh->text(), Localized("&key.UI_upgrade_levelup1"));
}

TEST_F(LevelTipsTest, TheNotUpgradeableFaceShowsTheCookerNowAndAfterItsNextLevel) {
  SetShop({{.id = 4, .type = UpgradeConfigType::Cooker, .recommendLevel = 1011}});
  // Level 1 with 3 of the 30 experience needed: not ready, and one more level ahead for the cell
  // to preview.
  SaveItem(4, 1, 3);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto* tips = LevelTipsController::OpenLevelTips(1022, Parm());
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->NotUgprageable);
  ASSERT_NE(tips->_detailModel, nullptr);
  EXPECT_EQ(tips->_view.__TitleTextTextMesh1->text(), Localized("&key.UI_upgrade_recommend1"));
  engine::Transform* group = Group(tips, false);
  ASSERT_EQ(group->ChildCount(), 1);
  auto* cell = group->GetChild(0)->gameObject()->GetComponent<LevelTipsNotUpgradeableCellController>();
  ASSERT_NE(cell, nullptr);
  const auto& v = cell->_view;
  EXPECT_TRUE(Shown(v.__ImageTransform->gameObject()) && Shown(v.__Image1Transform->gameObject()));
  // A level shows one pip more than its number, so level 1 lights two and level 2 lights three.
  EXPECT_FALSE(Shown(v.__Image2Transform->gameObject())) << "level 1 now: two pips";
  EXPECT_TRUE(Shown(v.__Image2Transform1->gameObject())) << "after the next level: three pips";
  EXPECT_EQ(LevelTipsController::OpenedNotUpgradesLevels(), (std::vector<int32_t>{1022}));
}

TEST_F(LevelTipsTest, WithNoCookerToRecommendTheWindowClosesAndTheRestaurantComesBack) {
  SetShop({{.id = 1}});
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  LevelTipsController::OpenLevelTips(1022, Parm());
  Step();
  EXPECT_FALSE(TipsOpen());
  EXPECT_TRUE(RestaurantOpen());
  // A window that had nothing to show must not use up the level's turn, so it is left out of the
  // list.
  EXPECT_TRUE(LevelTipsController::OpenedNotUpgradesLevels().empty());
}

TEST_F(LevelTipsTest, ConfirmLeadsOnceToTheUpgradeTabAndAReopeningStacksNothing) {
  SetShop({{.id = 1}, {.id = 2}});
  SaveItem(1, 0, 20);
  SaveItem(2, 0, 20);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto parm = Parm();
  auto* tips = LevelTipsController::OpenLevelTips(1021, parm);
  ASSERT_NE(tips, nullptr);
  // Hidden rather than destroyed (another window's close-all), then asked again.
  UIManager::Instance()->CloseWindow(LevelTipsController::kPath, false);
  Step();
  auto* again = LevelTipsController::OpenLevelTips(1021, parm);
  ASSERT_EQ(again, tips) << "the cached window comes back";
  Step();
  // Two ready items give two cells. If the second opening added to the first one's cells there
  // would be four.
  EXPECT_EQ(Group(tips, true)->ChildCount(), 2) << "its cells are not stacked";

  // The three presses come before any frame passes, while the window is still there to take them.
  // A second Confirm taken as an answer would open another restaurant window, and the Cancel would
  // change the tab.
  tips->_view.ConfirmButtonButton->Press();
  tips->_view.ConfirmButtonButton->Press();
  tips->_view.CancelButtonButton->Press();
  EXPECT_EQ(parm->tab, OpenLevelUIEvent::Tab::Upgrade);
  Step();
  EXPECT_FALSE(TipsOpen());
  EXPECT_EQ(OpenRestaurantWindows(), 1) << "one answer opens one restaurant window";
}

TEST_F(LevelTipsTest, CancelAndBackReopenTheRestaurantOnTheSameLevel) {
  SetShop({{.id = 1}});
  SaveItem(1, 0, 20);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  auto parm = Parm();
  // The target level travels inside the parameter object, so getting the same object back below
  // also means getting the same level back.
  parm->targetLevelModel = parm->worldModel->Levels[1];
  auto* tips = LevelTipsController::OpenLevelTips(1021, parm);
  ASSERT_NE(tips, nullptr);
  tips->_view.BackButtonButton->Press();
  Step();
  EXPECT_FALSE(TipsOpen());
  auto* restaurant = LevelPropertyController::Get();
  ASSERT_NE(restaurant, nullptr);
  EXPECT_EQ(restaurant->Parm(), parm);
  EXPECT_EQ(parm->tab, OpenLevelUIEvent::Tab::Level);
  // Item 1 is still ready, so the upgradeable face would be the one due, but the opening above has
  // already recorded 1021 for it.
  EXPECT_FALSE(LevelTipsController::CanOpenLevelTips(1021, 2, false)) << "the next play goes to the level";
}

TEST_F(LevelTipsTest, WithoutAnOpeningArgumentTheWindowStaysEmptyAndOnlyCloses) {
  SetShop({{.id = 1}});
  SaveItem(1, 0, 20);
  ClientMgr::Instance()->EneterUpgradeShop(kMap);
  // Item 1 is ready, so the empty list below comes from the missing parameter. Without it there is
  // also nothing to reopen the restaurant with, and Confirm just closes the window.
  auto* tips = LevelTipsController::OpenLevelTips(1021, nullptr);
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(Listed(tips).empty());
  tips->_view.ConfirmButtonButton->Press();
  Step();
  EXPECT_FALSE(TipsOpen());
  EXPECT_FALSE(RestaurantOpen());
}

}  // namespace
}  // namespace upgradetab
