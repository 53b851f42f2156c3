// The album card cell (owned and missing looks, its purchase animation
// events in the card purchase window), the board's prize-list tip, the
// end-reward box and the album placeholders in localized texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "FlipCardFixture.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace FlipCardAlbumCellsAndDialogsTest {
namespace {

using namespace flipcardtest;

class CellsAndDialogsTest : public FlipCardFixture {
 protected:
  CellsAndDialogsTest() { installAll = true; }
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // A card slot with the named state children.
  static engine::GameObject* Slot(std::initializer_list<const char*> children) {
    auto* slot = engine::GameObject::Create("ThanksgivingGalleryCell1");
    for (const char* name : children) engine::GameObject::Create(name)->transform()->SetParent(slot->transform());
    return slot;
  }
  static bool Active(engine::GameObject* slot, const char* child) {
    auto* t = slot->transform()->Find(child);
    return t && t->gameObject()->ActiveSelf();
  }
  static std::shared_ptr<Config::GalleryActivityCardConfig> Card(int id) {
    for (const auto& c : M().GetGalleryActivityModel()->Cards())
      if (c->CardId() == id) return c;
    return nullptr;
  }
};

TEST_F(CellsAndDialogsTest, CellShowsOwnedOrMissingAndSkipsAbsentChildren) {
  Albums().SaveCard(10, false);
  struct Case {
    int card;
    bool withDisabled;
    bool normal, disabled;
  } cases[] = {{10, true, true, false}, {11, true, false, true}, {11, false, false, false}};
  for (const Case& c : cases) {
    auto* slot = c.withDisabled ? Slot({"__NormalState", "__DisabledState", "__SelectedState", "ShadowImage"})
                                : Slot({"__NormalState", "ShadowImage"});
    slot->transform()->Find("__NormalState")->gameObject()->SetActive(!c.normal);
    if (auto* sel = slot->transform()->Find("__SelectedState")) sel->gameObject()->SetActive(true);
    auto* cell = slot->AddComponent<GalleryThanksgivingCell>();
    cell->Init(Card(c.card), true);
    EXPECT_EQ(Active(slot, "__NormalState"), c.normal) << c.card;
    EXPECT_EQ(Active(slot, "__DisabledState"), c.disabled) << c.card;
    EXPECT_FALSE(Active(slot, "__SelectedState"));
    EXPECT_TRUE(Active(slot, "ShadowImage")) << "left to the window";
  }
  // Without a refresh only the card is kept.
  auto* slot = Slot({"__NormalState", "__DisabledState", "__SelectedState"});
  auto* cell = slot->AddComponent<GalleryThanksgivingCell>();
  cell->Init(Card(11), false);
  EXPECT_EQ(cell->card, Card(11));
  EXPECT_TRUE(Active(slot, "__NormalState"));
  EXPECT_TRUE(Active(slot, "__SelectedState"));
}

TEST_F(CellsAndDialogsTest, PurchaseAnimationEventsReturnTheSlotAndShowTheButtons) {
  for (const bool xmas : {false, true}) {
    auto* parent = engine::GameObject::Create("Content");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Other")->transform()->SetParent(parent->transform());
    auto* slot = Slot({"__NormalState", "__DisabledState"});
    slot->transform()->SetParent(parent->transform());
    auto* check = engine::GameObject::Create("Check");
    check->SetActive(false);
    GalleryThanksgivingCell* cell = xmas ? slot->AddComponent<GalleryChristmas2020Cell>()
                                         : slot->AddComponent<GalleryThanksgivingCell>();
    cell->checkButton = check;  // no mask: its step is skipped
    cell->SetSlingIndex(1);
    slot->transform()->SetAsLastSibling();
    engine::AnimationEvent event;
    event.function = "mask_disappear";
    EXPECT_TRUE(engine::AnimationEvents::Send(slot, event));
    EXPECT_TRUE(check->ActiveSelf());
    EXPECT_EQ(slot->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(Active(slot, "__DisabledState"), xmas) << "the general cell drops its missing look";
  }
}

TEST_F(CellsAndDialogsTest, BoughtCardsCompletionClipShowsTheAlbumButton) {
  auto* buy = ThanksgivingPuzzleBuyController::Open(10, false);  // 20 tokens, 30 held
  ASSERT_NE(buy, nullptr);
  auto* check = buy->transform()->Find("__ROOT/BottomGroup/__CheckButton")->gameObject();
  buy->OnClickBuy();
  ASSERT_TRUE(Albums().IsMyCard(10));
  EXPECT_FALSE(check->ActiveSelf()) << "not before the clip's event";
  Seconds(1.2);
  EXPECT_TRUE(check->ActiveSelf());
}

TEST_F(CellsAndDialogsTest, PrizeTipShowsEachPoolKindOnceAndClosesOutsideItsBubble) {
  auto* tip = FlipCardRewardTipsGroupController::Open();
  ASSERT_NE(tip, nullptr);
  tip->Init(0, 0);
  const std::string group = "Root/TipBackgroud2/PropGroup/Tip";
  EXPECT_TRUE(tip->transform()->Find(group + "21")->gameObject()->ActiveSelf());   // coins
  EXPECT_TRUE(tip->transform()->Find(group + "22")->gameObject()->ActiveSelf());   // album card
  EXPECT_FALSE(tip->transform()->Find(group + "23")->gameObject()->ActiveSelf());  // no third kind
  EXPECT_FALSE(tip->transform()->Find(group + "21/Text")->gameObject()->ActiveSelf());

  auto* root = dynamic_cast<engine::RectTransform*>(tip->transform()->Find("Root"));
  ASSERT_NE(root, nullptr);
  const auto corners = root->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  auto screen = [&](float fx, float fy) {
    return engine::Vector2{corners[0].x + (corners[2].x - corners[0].x) * fx,
                           corners[0].y + (corners[2].y - corners[0].y) * fy};
  };
  EXPECT_TRUE(tip->IsOnBubble(screen(0, 0))) << "left and bottom edges are inside";
  EXPECT_TRUE(tip->IsOnBubble(screen(0.5f, 0.5f)));
  EXPECT_FALSE(tip->IsOnBubble(screen(1, 0.5f))) << "the right edge is outside";
  EXPECT_FALSE(tip->IsOnBubble(screen(0.5f, 1))) << "the top edge is outside";
}

TEST_F(CellsAndDialogsTest, EndRewardBoxShowsItsRewardAndWithoutOneLetsTheQueueGoOn) {
  auto* box = FlipCardEndRewardUIController::Open();
  ASSERT_NE(box, nullptr);
  box->Init(2, 50);
  auto* text = box->transform()->Find("Box2/goods/Content/ActivityReward1/Text")->gameObject()->GetComponent<engine::Text>();
  EXPECT_NE(text->text(), "");
  box->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->Press();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardEndRewardUIController::kPath));

  auto* empty = FlipCardEndRewardUIController::Open();
  ASSERT_NE(empty, nullptr);
  empty->Init(999, 1);  // no such reward
  empty->OnCloseClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardEndRewardUIController::kPath));
}

TEST_F(CellsAndDialogsTest, LocalizedTextsFillTheAlbumPlaceholders) {
  // Event texts come first in every lookup; the placeholder's key is one of them here.
  std::vector<Config::AddedI18nConfig> rows(2);
  rows[0].Key = "GalleryActivityName_Ocean_2021";
  rows[0].En = "Ocean Album";
  rows[1].Key = "UI_test_album_line";
  rows[1].En = "Open the {GalleryActivityName} now, {GalleryActivityName}!";
  ReplaceLocalConfigManager::Instance().AddedI18nConfigs(rows);
  EXPECT_EQ(LocalizationManager::Instance().GetLocalizedString("UI_test_album_line", "en"),
            "Open the Ocean Album now, Ocean Album!");
}

}  // namespace
}  // namespace FlipCardAlbumCellsAndDialogsTest
