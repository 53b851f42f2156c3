// The gallery main window: the order its album cells take (and leave in the
// store), the pairing of cells of one restaurant map, the appear clips of a
// world filter, its own top bar and cached toggle layout, the world toggles'
// looks and arrows, the analytics of tabs and closes, and the album reward
// pop-up and tip.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjectPoolManager.h"
#include "config/CommonUtilsLevels.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/input/EventSystem.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryGuider.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryAlbumCells.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryMainViews.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_main_window_test {

class GalleryMainWindowTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  static GalleryUIController* Open() {
    return UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  }
  static engine::Toggle* Tab(GalleryUIController* w, const char* name) {
    return w->transform()->Find(std::string("ROOT/ToggleGroup/") + name)->gameObject()->GetComponent<engine::Toggle>();
  }
  static std::vector<int> RowIds(const std::vector<engine::Ref<GalleryAlbumCellController>>& cells) {
    std::vector<int> ids;
    for (const auto& ref : cells) ids.push_back(ref->Row->RewardId());
    return ids;
  }
  static RestaurantDownloadingListener* PartnerOf(const engine::Ref<GalleryAlbumCellController>& cell) {
    auto* album = dynamic_cast<GalleryRestaurantCellController*>(cell.Get());
    return album ? album->RestaurantDownloadingListenerOfSameRestaurant.Get() : nullptr;
  }
  static RestaurantDownloadingListener* AsListener(const engine::Ref<GalleryAlbumCellController>& cell) {
    return dynamic_cast<GalleryRestaurantCellController*>(cell.Get());
  }
  static int GameEvents(int type, const std::string& data1) {
    int n = 0;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && static_cast<int>(m.game_event().game_event_type()) == type &&
          m.game_event().data1() == data1)
        ++n;
    return n;
  }
};

TEST_F(GalleryMainWindowTest, BuildingTheAlbumsSortsTheStoreRowsAndPairsTheCellsOfOneRestaurantMap) {
  // The store's rows in another order than the window's.
  std::reverse(Configs()->RewardConfigs.begin(), Configs()->RewardConfigs.end());
  auto* window = Open();
  ASSERT_TRUE(window);
  // The store itself now reads achievements first, then by id, as every later reader sees it.
  std::vector<int> store;
  for (const auto& r : Configs()->GetRewardConfigs()) store.push_back(r->RewardId());
  EXPECT_EQ(store, (std::vector<int>{7, 8, 1, 2, 3, 4, 5, 6, 9}));
  ASSERT_EQ(RowIds(window->_cells), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // Rows 1-3 are one restaurant's map, rows 4-6 another's: each cell without a
  // partner takes the first other cell of its map, replacing that one's partner.
  const auto& c = window->_cells;
  ASSERT_EQ(c[0]->Restaurant, c[2]->Restaurant);
  ASSERT_NE(c[0]->Restaurant, c[3]->Restaurant);
  EXPECT_EQ(PartnerOf(c[0]), AsListener(c[2]));
  EXPECT_EQ(PartnerOf(c[1]), AsListener(c[0]));
  EXPECT_EQ(PartnerOf(c[2]), AsListener(c[0]));
  EXPECT_EQ(PartnerOf(c[3]), AsListener(c[5]));
  EXPECT_EQ(PartnerOf(c[4]), AsListener(c[3]));
  EXPECT_EQ(PartnerOf(c[5]), AsListener(c[3]));

  // The achievement albums pair only among themselves: the room-101 album has no
  // other cell of its map in its list, the general album has no restaurant.
  Tab(window, "__ToggleAchievement")->SetIsOn(true);
  ASSERT_EQ(RowIds(window->_achievementCells), (std::vector<int>{7, 8}));
  EXPECT_EQ(PartnerOf(window->_achievementCells[0]), nullptr);
  EXPECT_EQ(PartnerOf(window->_achievementCells[1]), nullptr);
  EXPECT_FALSE(window->_achievementCells[1]->Restaurant);
  // The puzzle tab walks the sorted store.
  Tab(window, "__TogglePuzzle")->SetIsOn(true);
  EXPECT_EQ(RowIds(window->_puzzleCells), (std::vector<int>{9}));
}

TEST_F(GalleryMainWindowTest, AWorldFilterReplaysTheAppearClipOfEveryShownCell) {
  auto* window = Open();
  ASSERT_TRUE(window);
  Step(40);  // the opening's clips have run out
  auto animator = [](const engine::Ref<GalleryAlbumCellController>& cell) {
    return cell->gameObject()->GetComponent<engine::Animator>();
  };
  for (const auto& cell : window->_cells) ASSERT_TRUE(animator(cell)) << cell->Row->RewardId();
  window->SelectWorld(1);
  for (const auto& cell : window->_cells) {
    ASSERT_TRUE(cell->gameObject()->ActiveSelf());
    EXPECT_TRUE(animator(cell)->IsInState(GalleryUIController::RestaurantAppearClip)) << cell->Row->RewardId();
    EXPECT_LT(animator(cell)->NormalizedTime(), 0.01f);
  }
  // The achievement tab's change filters to the current world: the room-101 album shows and appears.
  Tab(window, "__ToggleAchievement")->SetIsOn(true);
  ASSERT_EQ(window->_achievementCells.size(), 2u);
  EXPECT_TRUE(window->_achievementCells[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(window->_achievementCells[1]->gameObject()->ActiveSelf());  // general album: world 0 only
  EXPECT_TRUE(animator(window->_achievementCells[0])->IsInState(GalleryUIController::AchievementAppearClip));
}

TEST_F(GalleryMainWindowTest, TheWindowPlacesAndBindsItsBarAndTakesTheToggleLayoutFromTheCache) {
  auto* window = Open();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->View().MissingPaths().empty());
  ASSERT_TRUE(window->View().InformationButtonTransform_c9e5f1a2);
  EXPECT_EQ(window->View().InformationButtonTransform_c9e5f1a2->Parent(), window->View().__PuzzleDebrisTransform.Get());
  ASSERT_TRUE(window->TopBar());
  const auto at = window->TopBar()->gameObject()->rectTransform()->anchoredPosition;
  EXPECT_FLOAT_EQ(at.x, GalleryUIController::kTopBarX);
  EXPECT_FLOAT_EQ(at.y, GalleryUIController::kTopBarY);
  // The toggles' layout comes through the resource manager's cache.
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsCached(GalleryUIWorldSelectToggleController::kLayout));
}

TEST_F(GalleryMainWindowTest, AWorldToggleShowsOneLookByLockAndSelectionAndTheArrowsStopAtTheEnds) {
  auto* window = Open();
  ASSERT_TRUE(window);
  const auto& toggles = window->m_WorldSelectToggles;
  ASSERT_GE(toggles.size(), 3u);
  auto* all = toggles[0].Get();
  auto* locked = toggles.back().Get();
  ASSERT_FALSE(ClientMgr::Instance()->IsWorldUnlocked(locked->WorldId()));
  struct Case {
    GalleryUIWorldSelectToggleController* toggle;
    bool select;
    const char* shown;
  };
  for (const Case& c : {Case{all, true, "__SelectIconGroup"}, Case{all, false, "__NormalIconGroup"},
                        Case{locked, true, "__DisableSeletIconGroup"}, Case{locked, false, "__DisableIconGroup"}}) {
    c.toggle->Select(c.select);
    for (const char* group : {"__NormalIconGroup", "__SelectIconGroup", "__DisableIconGroup", "__DisableSeletIconGroup"})
      EXPECT_EQ(c.toggle->transform()->Find(std::string("Root/") + group)->gameObject()->ActiveSelf(),
                std::string(group) == c.shown)
          << c.toggle->WorldId() << " " << c.select << " " << group;
  }
  window->SelectWorld(0);
  window->OnLeftClick();  // the first toggle: nothing before it
  EXPECT_TRUE(all->Select());
  window->SelectWorld(locked->WorldId());  // locked worlds can be selected
  window->OnRightClick();  // the last toggle: nothing after it
  EXPECT_TRUE(locked->Select());
  window->OnLeftClick();
  EXPECT_TRUE(toggles[toggles.size() - 2]->Select());
  EXPECT_FALSE(locked->Select());
}

TEST_F(GalleryMainWindowTest, TabChangesOpeningsAndClosesAreReportedOnlyPastLevel1150) {
  constexpr int kTapTab = 207, kOpen = 345, kClose = 346;
  for (const int level : {1150, 1151}) {
    SCOPED_TRACE(level);
    ClientMgr::Instance()->SetMaxLevel(level);
    const int taps = GameEvents(kTapTab, "3"), opens = GameEvents(kOpen, ""), closes = GameEvents(kClose, "");
    auto* window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(Model()->biGalleryType, static_cast<int>(GT::RESTAURANT));
    Tab(window, "__ToggleAchievement")->SetIsOn(true);
    EXPECT_EQ(Model()->biGalleryType, static_cast<int>(GT::ACHIEVEMENT));
    window->OnBtnClose();
    Step();
    EXPECT_EQ(Model()->biGalleryType, -1);
    const int sent = level > 1150 ? 1 : 0;
    EXPECT_EQ(GameEvents(kTapTab, "3") - taps, sent);
    EXPECT_EQ(GameEvents(kOpen, "") - opens, sent);
    EXPECT_EQ(GameEvents(kClose, "") - closes, sent);
  }
}

// The album guides need their album: with no restaurant album the
// first-restaurant guide neither starts nor takes the guide's step.
class GalleryMainWindowGuideTest : public GalleryMainWindowTest {
 protected:
  void SetUp() override {
    GalleryMainWindowTest::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    Step();
  }
  void TearDown() override {
    GuideServices::Uninstall();
    GalleryMainWindowTest::TearDown();
  }
};

TEST_F(GalleryMainWindowGuideTest, WithoutARestaurantAlbumTheFirstRestaurantGuideDoesNotStart) {
  using E = GuideStepEnum;
  auto* wgm = WorldGuideManager::Instance();
  CommonUtils::LevelPassed(1023);
  for (E step : {E::E_GalleryAchievementCard, E::E_GalleryNextAchievementCard, E::E_Gallery})
    wgm->SaveStep(static_cast<int>(step));
  const auto packs = Model()->GetGuideCardBagConfigList();
  ASSERT_FALSE(packs.empty());
  Model()->SaveGuideLotteryPackage(packs[0]->CardBagId());
  ASSERT_TRUE(GalleryGuider::Instance()->IsAfterLottery());
  std::erase_if(Configs()->RewardConfigs, [](const auto& r) { return r->GalleryType() == GT::RESTAURANT; });
  wgm->CurrentStep = 0;
  auto* window = Open();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->_cells.empty());
  Step(3);
  EXPECT_NE(wgm->CurrentStep, static_cast<int>(E::E_GalleryAfterLottery));
  EXPECT_TRUE(GalleryGuider::Instance()->IsAfterLottery());
}

// ---- album reward pop-up and reward tip ----

class GalleryAwardTest : public GalleryMainWindowTest {
 protected:
  static std::shared_ptr<Config::RewardConfig> Row(int id) { return Configs()->GetRewardConfig(id); }
  static PublicGetAwardController* OpenAward(int rowId, int stage) {
    UIManager::Instance()->OpenWindow("Common/PublicGetAward", UIWindowType::PopupTip,
                                      {std::any(Row(rowId)), std::any(stage), std::any(std::function<void()>{})});
    return UIManager::Instance()->GetUIWindow<PublicGetAwardController>(PublicGetAwardController::kPath);
  }
  static bool Shown(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::string Amount(int rewardId, int count) {
    auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
    return reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), count) : std::string();
  }
};

TEST_F(GalleryAwardTest, ThePopUpShowsTheStagesRewardsTheRingOnlyForAchievementsAndTheTextAtTheLastStage) {
  // Achievement row 7: stage 1 pays reward 1 (10), stage 2 rewards 1 and 2 (20, 500).
  auto* award = OpenAward(7, 2);
  ASSERT_TRUE(award);
  ASSERT_GE(award->_cells.size(), 2u);
  EXPECT_TRUE(award->_cells[0].object->ActiveSelf());
  EXPECT_TRUE(award->_cells[1].object->ActiveSelf());
  EXPECT_EQ(award->_cells[0].text->text(), Amount(1, 20));
  EXPECT_EQ(award->_cells[1].text->text(), Amount(2, 500));
  for (std::size_t i = 2; i < award->_cells.size(); ++i) EXPECT_FALSE(award->_cells[i].object->ActiveSelf()) << i;
  EXPECT_TRUE(Shown(award->transform(), "__AwardTypeGroup/__AchievementCircleGroup"));
  EXPECT_TRUE(award->DescriptionShown());  // the last of two stages
  award->OnClose();
  Step();

  award = OpenAward(7, 1);
  ASSERT_TRUE(award);
  EXPECT_TRUE(award->_cells[0].object->ActiveSelf());
  EXPECT_FALSE(award->_cells[1].object->ActiveSelf());
  EXPECT_FALSE(award->DescriptionShown());
  award->OnClose();
  Step();

  // A restaurant album: no ring.
  award = OpenAward(1, 1);
  ASSERT_TRUE(award);
  EXPECT_FALSE(Shown(award->transform(), "__AwardTypeGroup/__AchievementCircleGroup"));
}

TEST_F(GalleryAwardTest, TheTipListsOneStageAndHidesAtTheNextTouch) {
  auto* tipObject = engine::GameObject::Create("GalleryTipReward", UIRoot::Instance()->mRoot.Get(), true);
  auto* rewards = engine::GameObject::Create("__rewards", tipObject, true);
  for (int i = 0; i < 3; ++i) {
    auto* slot = engine::GameObject::Create("Reward" + std::to_string(i), rewards, true);
    engine::GameObject::Create("Image", slot, true)->AddComponent<engine::Image>();
    engine::GameObject::Create("Text", slot, true)->AddComponent<engine::Text>();
  }
  auto* tip = tipObject->AddComponent<GalleryTipRewardController>();
  tip->Init(rewards->transform());
  ASSERT_EQ(tip->_cells.size(), 3u);
  for (const auto& cell : tip->_cells) EXPECT_FALSE(cell.object->ActiveSelf());
  tip->Refresh(*Row(7), 2);
  EXPECT_TRUE(tip->_cells[0].object->ActiveSelf());
  EXPECT_TRUE(tip->_cells[1].object->ActiveSelf());
  EXPECT_FALSE(tip->_cells[2].object->ActiveSelf());
  EXPECT_EQ(tip->_cells[1].text->text(), Amount(2, 500));
  tip->Refresh(*Row(7), 1);  // every slot hidden first
  EXPECT_TRUE(tip->_cells[0].object->ActiveSelf());
  EXPECT_FALSE(tip->_cells[1].object->ActiveSelf());
  Step();
  EXPECT_TRUE(tip->IsActive());
  engine::Input::InjectTap({10, 10});
  Step();
  EXPECT_FALSE(tip->IsActive());
  engine::Input::Reset();
}

// The gallery window's, the top bar's and the world toggles' bindings: each
// binds its layout whole with the root moved to its local zero, and a child
// the layout lacks fails the bind with a log line naming layout and path.
TEST_F(GalleryMainWindowTest, EachMainBindingBindsItsLayoutWholeAndAMissingChildFailsByLayoutAndPath) {
  struct Case {
    const char* layout;
    std::function<bool(engine::Transform*, std::vector<std::string>&)> bind;
    const char* removed;  // a child the second pass takes out of the layout
  };
  // A fresh view for every bind: a view's binders point into its own fields.
  auto with = [](auto tag) {
    return [](engine::Transform* root, std::vector<std::string>& missing) {
      typename decltype(tag)::type view;
      const bool ok = view.FindChildren(root, true);
      missing = view.MissingPaths();
      return ok;
    };
  };
  const std::vector<Case> cases = {
      {GalleryUIView::AssetPath4Component, with(std::type_identity<GalleryUIView>{}), "ROOT/__WorldSelectToggleGroup/RightButton"},
      {GalleryTopUIView::AssetPath4Component, with(std::type_identity<GalleryTopUIView>{}), "TopUILayout/__PuzzleDebris/InformationButton"},
      {GalleryUIWorldSelectToggleView::AssetPath4Component, with(std::type_identity<GalleryUIWorldSelectToggleView>{}),
       "Root/__DisableSeletIconGroup/__TitleText"},
      {World1SelectToggleView::AssetPath4Component, with(std::type_identity<World1SelectToggleView>{}), nullptr},
      {"UI/GalleryCardPackage/World2SelectToggle", with(std::type_identity<World1SelectToggleView>{}), nullptr},
      {WorldCommingSoonView::AssetPath4Component, with(std::type_identity<WorldCommingSoonView>{}), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::GameObject* go = engine::Resources::InstantiateLayout(c.layout, nullptr);
    ASSERT_TRUE(go);
    go->transform()->SetLocalPosition({40, 30, 0});
    std::vector<std::string> missing;
    EXPECT_TRUE(c.bind(go->transform(), missing));
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(go->transform()->LocalPosition().x, 0.f);
    EXPECT_EQ(go->transform()->LocalPosition().y, 0.f);
    if (!c.removed) continue;
    engine::GameObject* broken = engine::Resources::InstantiateLayout(c.layout, nullptr);
    engine::Transform* gone = broken->transform()->Find(c.removed);
    ASSERT_TRUE(gone) << c.removed;
    engine::DestroyImmediate(gone->gameObject());
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    auto previous = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
    const bool bound = c.bind(broken->transform(), missing);
    engine::Debug::SetHandler(previous);
    EXPECT_FALSE(bound);
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing.front(), c.removed);
    const std::string layout = std::string(c.layout).substr(std::string(c.layout).rfind('/') + 1);
    EXPECT_TRUE(log->Contains("layout \"" + layout)) << layout;
    EXPECT_TRUE(log->Contains("lacks \"" + std::string(c.removed) + "\""));
  }
}

// The card-pack shop shows coins and blue fragments on its own bar; the
// gallery's bar, raised above the shop on its first frame, would draw its
// counts over the same strip, so it stays hidden until the shop closes.
TEST_F(GalleryMainWindowTest, TheCardPackShopLeavesTheGallerysBarShownAndRaisesItAbove) {
  auto* gallery = Open();
  ASSERT_TRUE(gallery && gallery->TopBar());
  auto* shop = UIManager::Instance()->OpenWindow<GalleryCardLotteryResultController>(
      GalleryCardLotteryResultController::kPath, UIWindowType::PopupTip);
  ASSERT_TRUE(shop && shop->TopBar());
  shop->Init(Configs()->GetCardBagConfig(1), 1, false, 1);
  Step(2);
  EXPECT_TRUE(gallery->TopBar()->gameObject()->ActiveSelf());
  EXPECT_TRUE(shop->TopBar()->gameObject()->ActiveSelf());
  EXPECT_GT(gallery->TopBar()->gameObject()->GetComponent<engine::Canvas>()->sortingOrder,
            shop->gameObject()->GetComponent<engine::Canvas>()->sortingOrder);
  UIManager::Instance()->CloseWindow(GalleryCardLotteryResultController::kPath, true);
  Step();
  EXPECT_TRUE(gallery->TopBar()->gameObject()->ActiveSelf());
}

}  // namespace gallery_main_window_test
}  // namespace gallerytest
