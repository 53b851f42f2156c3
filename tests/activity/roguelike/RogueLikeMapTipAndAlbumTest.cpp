// The map's reward tip box and the event album's puzzle window, opened from
// the event's layouts on the engine's frame step: the box lists one stage's
// free and golden rewards next to a node, offers the coupon only while it is
// not bought and closes on a press outside its text; the puzzle shows the
// album's cards as pieces and reveals a new card once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RogueLikeFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/roguelike/RogueLikeMapTipBox.h"
#include "activity/roguelike/RogueLikePuzzleBuy.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEvents.h"
#include "ui/UIManager.h"

namespace rogueliketest {
namespace rogue_like_map_tip_and_album_test {

namespace rui = Corvane::roguelike_ui;

constexpr const char* kAlbum = R"({
  "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicType": 1036, "CardType": 1036,
                      "CardChipType": 1036, "PicActType": 1036, "DownloadRes": [],
                      "GalleryPrefab": "GalleryActivity/Easter2022/GalleryEaster2022"}],
  "cardconfig": [{"CardId": 501, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 502, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 503, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 504, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                 {"CardId": 505, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036}]})";

class RogueLikeMapTipAndAlbumTest : public RogueLikeFixture {
 protected:
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    Step();
    RogueLikeFixture::TearDown();
  }
  static int Children(engine::GameObject* root, const char* path) {
    engine::GameObject* group = rui::Find(root, path);
    if (!group) return -1;
    int shown = 0;
    for (const auto& child : group->Children()) shown += child->ActiveSelf() ? 1 : 0;
    return shown;
  }
  static engine::Vector2 Centre(engine::RectTransform* rt) {
    const auto [lo, hi] = rui::ScreenRect(rt);
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  }
};

TEST_F(RogueLikeMapTipAndAlbumTest, TheTipBoxListsAStagesRewardsNextToTheNodeAndClosesOnAPressOutsideItsText) {
  Json config = SampleConfig();
  config["stages"][1]["FreeReward"] = {1, 2};
  config["stages"][1]["FreeRewardCount"] = {5, 6};
  config["stages"][1]["KeyReward"] = {2, 3, 4};
  config["stages"][1]["KeyRewardCount"] = {1, 7, 8};
  List(config, "rogue-tip");
  auto row = RogueLikeConfigManager::Instance().RewardsList->at(1);
  ASSERT_EQ(row->Id(), 2);
  engine::GameObject* node = engine::GameObject::Create("Dot", nullptr, true);
  node->transform()->SetPosition({40, 30, 0});

  auto* box = RogueLikeMainUITipBoxController::Open(node->transform(), row, 0, -200);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RogueLikeMainUITipBoxController::GetWindow(), box);
  engine::GameObject* go = box->gameObject();
  EXPECT_EQ(Children(go, RogueLikeMainUITipBoxController::kFreeGroup), 2);
  EXPECT_EQ(Children(go, RogueLikeMainUITipBoxController::kGoldenGroup), 3);
  // Back stays under the window, where the offset from the node put it.
  ASSERT_NE(box->Back, nullptr);
  EXPECT_EQ(box->Back->Parent(), go->transform());
  const engine::Vector3 at = box->Back->Position();
  EXPECT_NEAR(at.x, 40, 0.01);
  EXPECT_NEAR(at.y, 30 - 200, 0.01);
  EXPECT_TRUE(rui::Shown(go, RogueLikeMainUITipBoxController::kCouponButton));

  // A press on the text keeps it, one elsewhere closes it.
  engine::PointerEventData press;
  press.position = Centre(box->TextBack.Get());
  EXPECT_TRUE(box->IsOnText(press.position));
  box->OnPointerDown(press);
  Step();
  EXPECT_EQ(RogueLikeMainUITipBoxController::GetWindow(), box);
  press.position = {1, 1};
  EXPECT_FALSE(box->IsOnText(press.position));
  box->OnPointerDown(press);
  Step();
  EXPECT_EQ(RogueLikeMainUITipBoxController::GetWindow(), nullptr);

  // Once the coupon is owned the box no longer offers it; an earlier row draws its own rewards only.
  M().SetGoldenCouponState(true);
  box = RogueLikeMainUITipBoxController::Open(node->transform(), RogueLikeConfigManager::Instance().RewardsList->at(0),
                                              0, 0);
  ASSERT_NE(box, nullptr);
  Step();
  EXPECT_FALSE(rui::Shown(box->gameObject(), RogueLikeMainUITipBoxController::kCouponButton));
  EXPECT_EQ(Children(box->gameObject(), RogueLikeMainUITipBoxController::kFreeGroup), 1);
  EXPECT_EQ(Children(box->gameObject(), RogueLikeMainUITipBoxController::kGoldenGroup), 1);
  engine::Destroy(node);
}

TEST_F(RogueLikeMapTipAndAlbumTest, ThePuzzleShowsTheAlbumsCardsAndRevealsANewCardOnce) {
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
  GalleryActivityModelManager::Instance()->Init();
  Json config = SampleConfig();
  config["activitytype"][0]["ActivityGalleryType"] = "OPS_EVENT_TYPE_EASTER2022";
  List(config, "rogue-album");
  ASSERT_NE(M().GetGalleryActivityModel(), nullptr);
  auto* cards = GalleryActivityModelManager::Instance();
  ASSERT_TRUE(cards->SaveCard(502, true));
  cards->SaveHasShownNewFlag(502);
  ASSERT_TRUE(cards->SaveCard(504, true));  // new, not yet seen
  EXPECT_EQ(M().GetGalleryInfo(), "2/5");

  OpenRogueLikePuzzleBuy();
  auto* puzzle = RogueLikePuzzleBuyController::Get();
  ASSERT_NE(puzzle, nullptr);
  engine::GameObject* go = puzzle->gameObject();
  ASSERT_EQ(puzzle->Cells().size(), 5u) << "one piece per card of the album";
  EXPECT_FALSE(rui::Shown(go, "__ROOT/BottomGroup/__CostButton"));
  EXPECT_FALSE(rui::Shown(go, "__Mapleleaves"));
  struct Look {
    bool normal, disabled, selected;
  };
  const std::vector<Look> looks{{false, true, false}, {true, false, false}, {false, true, false},
                                {true, true, true}, {false, true, false}};
  for (std::size_t k = 0; k < looks.size(); ++k) {
    SCOPED_TRACE(k);
    GalleryThanksgivingCell* cell = puzzle->Cells()[k].Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->card->CardId(), static_cast<int>(501 + k));
    EXPECT_EQ(cell->normalState->ActiveSelf(), looks[k].normal);
    EXPECT_EQ(cell->disabledState->ActiveSelf(), looks[k].disabled);
    EXPECT_EQ(cell->selectedState->ActiveSelf(), looks[k].selected);
  }
  // The new card's piece is drawn in front and its clip reveals it and puts it back.
  GalleryThanksgivingCell* fresh = puzzle->Cells()[3].Get();
  const int slot = fresh->SlingIndex();
  EXPECT_EQ(fresh->transform()->GetSiblingIndex(), fresh->transform()->Parent()->ChildCount() - 1);
  EXPECT_TRUE(fresh->gameObject()->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
  EXPECT_FALSE(cards->IsNew(504));
  Step(70);
  EXPECT_FALSE(fresh->disabledState->ActiveSelf());
  EXPECT_EQ(fresh->transform()->GetSiblingIndex(), slot);
  EXPECT_TRUE(rui::Shown(go, "__ROOT/BottomGroup/__ShareButton"));
  EXPECT_TRUE(rui::Shown(go, "__ROOT/BottomGroup/__CheckButton"));

  // A second opening shows it owned, without the clip.
  ASSERT_TRUE(rui::Press(go, "__ROOT/__ReturnButton"));
  Step();
  EXPECT_EQ(RogueLikePuzzleBuyController::Get(), nullptr);
  puzzle = RogueLikePuzzleBuyController::Open();
  ASSERT_NE(puzzle, nullptr);
  fresh = puzzle->Cells()[3].Get();
  EXPECT_TRUE(fresh->normalState->ActiveSelf());
  EXPECT_FALSE(fresh->disabledState->ActiveSelf());
  EXPECT_FALSE(fresh->selectedState->ActiveSelf());
  EXPECT_FALSE(fresh->gameObject()->GetComponent<engine::Animator>()->Enabled());
}

// The album button leads to the album as from a list of albums: the album's
// back then closes the album only, not the pop-ups beneath it.
TEST_F(RogueLikeMapTipAndAlbumTest, TheAlbumButtonOpensTheAlbumAsFromAListSoItsBackClosesOnlyTheAlbum) {
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
  GalleryActivityModelManager::Instance()->Init();
  Json config = SampleConfig();
  config["activitytype"][0]["ActivityGalleryType"] = "OPS_EVENT_TYPE_EASTER2022";
  List(config, "rogue-album-check");
  constexpr const char* kBeneath = "Common/Notice";
  constexpr const char* kAlbumPath = "GalleryActivity/Easter2022/GalleryEaster2022";
  ASSERT_NE(UIManager::Instance()->OpenWindow(kBeneath, UIWindowType::PopupTip), nullptr);
  auto* puzzle = RogueLikePuzzleBuyController::Open();
  ASSERT_NE(puzzle, nullptr);
  ASSERT_TRUE(rui::Press(puzzle->gameObject(), "__ROOT/BottomGroup/__CheckButton"));
  Step();
  EXPECT_EQ(RogueLikePuzzleBuyController::Get(), nullptr);
  auto* album = dynamic_cast<GallerySeasonAlbumWindow*>(UIManager::Instance()->GetUIWindow<UIWindow>(kAlbumPath));
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(album->Entry(), GalleryActivityEntry::Gallery);
  album->OnBtnBack();
  Step(30);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UIWindow>(kAlbumPath), nullptr);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<UIWindow>(kBeneath), nullptr) << "the pop-up beneath stays";
}

TEST_F(RogueLikeMapTipAndAlbumTest, AnEventWithoutAnAlbumOpensNoPuzzle) {
  OpenRogueLikePuzzleBuy();
  EXPECT_EQ(RogueLikePuzzleBuyController::Get(), nullptr);
}

}  // namespace rogue_like_map_tip_and_album_test
}  // namespace rogueliketest
