// The ranking window: 100 reused player rows, the own row that follows its
// place while the place is fully in view and is pinned at an edge otherwise,
// the profile picture cut, and the close after the tween.
#include <gtest/gtest.h>

#include <memory>

#include "activity/ranking/RankingListController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/ReuseScrollView.h"

namespace rankingtest {
namespace {

using namespace Corvane;

class RankingListControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UIRoot::Instance();
  }
  // A viewport of 500 over a content, and an own row 100 high for place 10.
  ReuseItemSelf* OwnRow() {
    engine::GameObject* panel = engine::GameObject::Create("Panel", nullptr, true);
    panel->rectTransform()->sizeDelta = {800, 500};
    auto* scroll = panel->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = engine::GameObject::Create("Content", panel, true);
    content->rectTransform()->sizeDelta = {800, 10000};
    scroll->content = content->rectTransform();
    engine::GameObject* own = engine::GameObject::Create("Own", panel, true);
    own->rectTransform()->sizeDelta = {800, 100};
    auto* self = own->AddComponent<ReuseItemSelf>();
    self->selfRank = 10;
    self->Setup(scroll);
    return self;
  }
};

TEST_F(RankingListControllerTest, TheOwnRowFollowsItsPlaceInViewAndIsPinnedAtTheEdgesOtherwise) {
  ReuseItemSelf* self = OwnRow();
  EXPECT_FLOAT_EQ(self->lastAppearY, 900);
  EXPECT_FLOAT_EQ(self->firstAppearY, 500);
  EXPECT_FLOAT_EQ(self->minOffY, -445);
  EXPECT_FLOAT_EQ(self->maxOffY, -50);
  struct Case {
    float y, placed;
  } cases[] = {
      {700, -250},  // in view: follows its place
      {500, -450},  // the place just fully in view at the bottom
      {900, -50},   // the place at the top edge
      {950, -50},   // scrolled above: pinned half a row below the top
      {300, -445},  // still below: pinned 0.55 of a row above the bottom
  };
  for (const Case& c : cases) {
    self->contentRT->anchoredPosition.y = c.y;
    self->FixLocalPosition(c.y);
    EXPECT_FLOAT_EQ(self->selfTransform->anchoredPosition.y, c.placed) << c.y;
  }
}

TEST_F(RankingListControllerTest, APictureOfTheRowsPlayerIsCutTo84AndAnotherPlayersIsIgnored) {
  ReuseItemSelf* self = OwnRow();
  auto* avatar = engine::GameObject::Create("Avatar", self->gameObject(), true)->AddComponent<engine::Image>();
  self->avatarImage = avatar;
  self->fbId = "fb-1";
  engine::PixelImage pixels;
  pixels.width = pixels.height = 128;
  pixels.rgba.assign(128 * 128 * 4, 255);
  auto picture = std::make_shared<engine::Texture>(pixels, "picture");
  self->OnPicLoaded("fb-2", picture);
  EXPECT_EQ(avatar->sprite(), nullptr) << "another player's picture";
  self->OnPicLoaded("fb-1", picture);
  ASSERT_NE(avatar->sprite(), nullptr);
  EXPECT_EQ(avatar->sprite()->texture, picture);
  EXPECT_FLOAT_EQ(avatar->sprite()->region.width, 84);
  EXPECT_FLOAT_EQ(avatar->sprite()->region.height, 84);
}

TEST_F(RankingListControllerTest, TheWindowListsAHundredRowsAndClosesAfterItsTween) {
  auto* window = UIManager::Instance()->OpenWindow<RankingListController>(RankingListView::AssetPath4UIWindow,
                                                                          UIWindowType::Normal);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->view().MissingPaths().empty());
  ASSERT_NE(window->scrollView.Get(), nullptr);
  EXPECT_EQ(window->scrollView->totalNumberItem, RankingListController::kRowCount);
  ASSERT_FALSE(window->scrollView->loopItemList.empty());
  auto* row = window->scrollView->loopItemList.front()->GetComponent<ReuseItemPlayer>();
  ASSERT_NE(row, nullptr) << "the list gives every row a player row";
  EXPECT_NE(row->nameText.Get(), nullptr);
  EXPECT_NE(row->boxButton.Get(), nullptr);
  ASSERT_NE(window->itemSelf.Get(), nullptr);
  EXPECT_EQ(window->itemSelf->targetSR.Get(), window->rankPanel.Get());

  window->OnBtnClose();
  Step(1, 1.0 / 60);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(RankingListView::AssetPath4UIWindow)) << "the tween runs first";
  for (int i = 0; i < 300 && UIManager::Instance()->IsWindowOpen(RankingListView::AssetPath4UIWindow); ++i)
    Step(1, 1.0 / 60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(RankingListView::AssetPath4UIWindow));
}

}  // namespace
}  // namespace rankingtest
