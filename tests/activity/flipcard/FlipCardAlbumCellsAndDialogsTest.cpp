// The album card cell (owned and missing looks, its purchase animation
// events in the card purchase window), the purchase window's grid under its
// mask, the get-reward dialog, the board's prize-list tip, the end-reward box
// and the album placeholders in localized texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "FlipCardFixture.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "engine/anim/Animator.h"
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

// Every test here runs with the whole event installed, so windows open from their shipped layouts
// and the fixture's recorder list stays empty. Tests look at child nodes by path and at live
// window objects instead of at recorded strings.
class CellsAndDialogsTest : public FlipCardFixture {
 protected:
  // The flag has to be set in the constructor: gtest builds the fixture before it calls SetUp, and
  // the base SetUp reads the flag to choose between the real install and the recorders.
  CellsAndDialogsTest() { installAll = true; }
  void SetUp() override {
    // Goes before the base SetUp, which installs the event, lists it and takes a step, so that
    // anything loaded on the way already finds the layouts.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
  // Turns seconds into steps at 60 to the second. The cast truncates, so the added 0.5 rounds to
  // the nearest step: 1.2 gives 72 and 0.5 gives 30.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // A card slot with the named state children.
  static engine::GameObject* Slot(std::initializer_list<const char*> children) {
    // The name ends in 1 whichever card a test later puts in the slot; these tests go by the card
    // given to Init, not by the name.
    auto* slot = engine::GameObject::Create("ThanksgivingGalleryCell1");
    for (const char* name : children) engine::GameObject::Create(name)->transform()->SetParent(slot->transform());
    return slot;
  }
  // False means either that the child is absent or that it is switched off, so slots built without
  // a state can go through the same checks. Only the child's own flag counts, not that of its
  // parents.
  static bool Active(engine::GameObject* slot, const char* child) {
    auto* t = slot->transform()->Find(child);
    return t && t->gameObject()->ActiveSelf();
  }
  // Finds the row in the loaded album by id, 10 to 13 in the fixture's data; any other id gives
  // null, which callers here do not expect.
  static std::shared_ptr<Config::GalleryActivityCardConfig> Card(int id) {
    for (const auto& c : M().GetGalleryActivityModel()->Cards())
      if (c->CardId() == id) return c;
    return nullptr;
  }
};

TEST_F(CellsAndDialogsTest, CellShowsOwnedOrMissingAndSkipsAbsentChildren) {
  // Card 10 is saved and card 11 is not, which gives the cases below one owned and one missing
  // card.
  Albums().SaveCard(10, false);
  struct Case {
    int card;
    bool withDisabled;
    // The looks expected after Init. In the last case both are false: the card is missing, so the
    // normal look goes off, and the slot has no disabled child to turn on instead.
    bool normal, disabled;
  } cases[] = {{10, true, true, false}, {11, true, false, true}, {11, false, false, false}};
  for (const Case& c : cases) {
    auto* slot = c.withDisabled ? Slot({"__NormalState", "__DisabledState", "__SelectedState", "ShadowImage"})
                                : Slot({"__NormalState", "ShadowImage"});
    // Starts the normal look at the opposite of what is expected, so the check passes only if Init
    // really wrote it. For card 10 it starts off and must come on; for card 11 it starts on and
    // must go off.
    slot->transform()->Find("__NormalState")->gameObject()->SetActive(!c.normal);
    // Turned on first so that finding it off afterwards means something. The short slot has no
    // such child, hence the null test.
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
  // Compares shared pointers, so the cell must hold the album's own row and not an equal copy.
  EXPECT_EQ(cell->card, Card(11));
  // Card 11 is missing, so a refresh would have switched this look off, as in the cases above.
  // Finding it still on shows that Init left the slot alone.
  EXPECT_TRUE(Active(slot, "__NormalState"));
  EXPECT_TRUE(Active(slot, "__SelectedState"));
}

TEST_F(CellsAndDialogsTest, PurchaseAnimationEventsReturnTheSlotAndShowTheButtons) {
  // Both cell classes are driven through the same base pointer, because they answer the same event
  // and differ only in the last check.
  for (const bool xmas : {false, true}) {
    auto* parent = engine::GameObject::Create("Content");
    // Three siblings take places 0 to 2, so the slot joins at 3 and a return to place 1 is a
    // visible move.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Other")->transform()->SetParent(parent->transform());
    auto* slot = Slot({"__NormalState", "__DisabledState"});
    slot->transform()->SetParent(parent->transform());
    auto* check = engine::GameObject::Create("Check");
    check->SetActive(false);
    GalleryThanksgivingCell* cell = xmas ? slot->AddComponent<GalleryChristmas2020Cell>()
                                         : slot->AddComponent<GalleryThanksgivingCell>();
    cell->checkButton = check;  // no mask: its step is skipped
    // Gives the cell the place to go back to. The slot is then moved to the end, the way the
    // purchase window raises the offered card, and the event has to bring it from 3 to 1.
    cell->SetSlingIndex(1);
    slot->transform()->SetAsLastSibling();
    engine::AnimationEvent event;
    event.function = "mask_disappear";
    // The event is sent by name straight to the slot, so no clip has to play. A true result means
    // some component on the slot took it.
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
  // The purchase is stored at once, while the button waits for the animation. The assertion on
  // ownership comes first because the later button checks mean nothing if the purchase failed.
  buy->OnClickBuy();
  ASSERT_TRUE(Albums().IsMyCard(10));
  EXPECT_FALSE(check->ActiveSelf()) << "not before the clip's event";
  // 72 steps, long enough for the clip to reach the event that shows the button.
  Seconds(1.2);
  EXPECT_TRUE(check->ActiveSelf());
}

TEST_F(CellsAndDialogsTest, PurchaseWindowRaisesTheOfferedCardAboveTheMaskAndShowsOnlyOwnedOthers) {
  // Card 12 belongs to cell 3, so exactly one card besides the offer should be visible.
  Albums().SaveCard(12, false);
  int announced = 0;
  const auto token = EventDispatcher::Instance()->AddEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI",
                                                                   [&](BaseEvent&) { ++announced; });
  auto* buy = ThanksgivingPuzzleBuyController::Open(10, false);  // 20 tokens, 30 held
  ASSERT_NE(buy, nullptr);
  engine::Transform* grid = buy->transform()->Find("__ROOT/__ContentGroup");
  // Cells are looked up by name because the window reorders the grid's children; an index would
  // point at another cell once the offer has been raised.
  auto cell = [&](int i) { return grid->Find("ThanksgivingGalleryCell" + std::to_string(i))->gameObject(); };
  engine::GameObject* mask = buy->Mask();
  ASSERT_NE(mask, nullptr);
  // Later siblings are drawn over earlier ones, so the order at the end of the grid must be the
  // other cells, then the mask, then the offered card.
  const int last = grid->ChildCount() - 1;
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_EQ(cell(1)->transform()->GetSiblingIndex(), last) << "the offered card lies above the mask";
  EXPECT_EQ(mask->transform()->GetSiblingIndex(), last - 1);
  // The album's cards 10-13 pair with cells 1-4: the offer, two missing cards and one owned.
  EXPECT_TRUE(cell(1)->ActiveSelf());
  EXPECT_TRUE(Active(cell(1), "__SelectedState"));
  // Cell 2 pairs with card 11, which is neither offered nor owned, so it is hidden altogether
  // instead of showing its missing look. Cell 4 with card 13 is the same case.
  EXPECT_FALSE(cell(2)->ActiveSelf());
  EXPECT_TRUE(cell(3)->ActiveSelf());
  EXPECT_TRUE(Active(cell(3), "__NormalState"));
  EXPECT_FALSE(Active(cell(3), "__SelectedState"));
  EXPECT_FALSE(cell(4)->ActiveSelf());
  EXPECT_TRUE(cell(1)->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_appear"));

  buy->OnClickBuy();
  EXPECT_TRUE(Albums().IsMyCard(10));
  // 30 tokens less the price of 20.
  EXPECT_EQ(M().LeavesNumber(), 10);
  EXPECT_FALSE(buy->CostShown());
  Seconds(1.2);  // the completion clip: its events return the card, show the buttons; the mask fades out
  // The offer came from the first place in the grid, so that is where the clip's event must put it
  // back.
  EXPECT_EQ(cell(1)->transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(mask->GetComponent<engine::Animator>()->IsInState("Mask_disappear")) << "the mask fades by its clip";
  EXPECT_TRUE(buy->transform()->Find("__ROOT/BottomGroup/__ShareButton")->gameObject()->ActiveSelf());
  EXPECT_TRUE(buy->transform()->Find("__ROOT/BottomGroup/__CheckButton")->gameObject()->ActiveSelf());

  // Taken just before closing, so that only what the close itself announces is counted, whatever
  // the purchase may have sent earlier.
  const int before = announced;
  buy->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(announced, before + 1) << "closing after the card was obtained announces it";
  // Card 11 costs 40 and 10 tokens are left, but the window still opens to show the offer. It is
  // closed without buying to test the quiet path.
  ASSERT_NE(ThanksgivingPuzzleBuyController::Open(11, false), nullptr);
  ThanksgivingPuzzleBuyController::GetWindow()->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(announced, before + 1) << "an offer not bought announces nothing";
  // The listener refers to the local counter, so it must be gone before the test body ends.
  EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
}

TEST_F(CellsAndDialogsTest, AfterTheFinalRewardThePurchaseWindowShowsTheCardObtainedWithoutPriceOrTokens) {
  // Written straight into the live record, without playing through the stages. Card 13 is then
  // opened with the same arguments as an ordinary offer, and this flag alone makes the difference.
  Record().ClaimedFinalReward = true;
  auto* buy = ThanksgivingPuzzleBuyController::Open(13, false);
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(buy->CostShown());
  EXPECT_FALSE(buy->transform()->Find("__Mapleleaves")->gameObject()->ActiveSelf());
  // Cells count from 1 and cards from 10, so card 13 is in cell 4.
  engine::GameObject* cell = buy->transform()->Find("__ROOT/__ContentGroup/ThanksgivingGalleryCell4")->gameObject();
  EXPECT_TRUE(cell->ActiveSelf());
  EXPECT_TRUE(cell->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
}

TEST_F(CellsAndDialogsTest, GetRewardDialogShowsTheTwoLargestIdsAndFliesOnlyFilledSlots) {
  // Three rewards for two slots: ordered by falling id they are 21, 2 and 1, so the gems with id 1
  // are left out even though they come first in the list.
  auto* dialog = FlipCardCommonGetRewardController::Open({{1, 5}, {21, 1}, {2, 100}});
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->Cell(0), nullptr);
  ASSERT_NE(dialog->Cell(1), nullptr);
  ASSERT_TRUE(dialog->Cell(0)->RewardConfig());
  ASSERT_TRUE(dialog->Cell(1)->RewardConfig());
  EXPECT_EQ(dialog->Cell(0)->RewardConfig()->Id(), 21);
  EXPECT_EQ(dialog->Cell(1)->RewardConfig()->Id(), 2);
  EXPECT_EQ(dialog->Cell(1)->Num(), 100);
  auto* text = dialog->transform()->Find("Content/FlipCardCommonGetRewardItem02/Text")->gameObject();
  // The expected text comes from the same formatter the game data uses, so the check is about the
  // right reward and amount reaching the label, not about the number format.
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(),
            Config::RewardsConfig::ParseRewardNumText(dialog->Cell(1)->RewardConfig().get(), 100));
  dialog->OnCloseClick();
  Step();

  // One reward: the second slot keeps its look and holds nothing to fly; the
  // callback runs while the dialog is still open.
  bool openAtCallback = false;
  // The callback notes whether the window is still open at the moment it runs; asking after the
  // step would be too late, since the dialog has closed by then.
  dialog = FlipCardCommonGetRewardController::Open({{1, 5}}, [&] {
    openAtCallback = UIManager::Instance()->IsWindowOpen(FlipCardCommonGetRewardController::kPath);
  });
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->Cell(1)->RewardConfig());
  EXPECT_TRUE(dialog->transform()->Find("Content/FlipCardCommonGetRewardItem02")->gameObject()->ActiveSelf());
  // Pressed through the button component, unlike the direct OnCloseClick above, so the button's
  // hookup is tested as well.
  dialog->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->Press();
  Step();
  EXPECT_TRUE(openAtCallback);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardCommonGetRewardController::kPath));
}

TEST_F(CellsAndDialogsTest, SlotTemplateMakesASlotUnderItsParent) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  auto* slot = FlipCardCommonGetRewardItemController::Create(parent->transform());
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->transform()->Parent(), parent->transform());
  slot->Init(GameConfigManager::Instance()->GetRewardConfig(2), 7);
  EXPECT_EQ(slot->Num(), 7);
  // Checks only that some text was set, which leaves the number format free to change.
  EXPECT_NE(slot->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "");
}

TEST_F(CellsAndDialogsTest, PrizeTipShowsEachPoolKindOnceAndClosesOutsideItsBubble) {
  auto* tip = FlipCardRewardTipsGroupController::Open();
  ASSERT_NE(tip, nullptr);
  tip->Init(0, 0);
  // The number after Tip names a slot and is not a reward id: Tip21 shows coins, whose reward id
  // is 2, and Tip22 shows the album card, whose id is 21. The sample pool has two kinds, so the
  // third slot must be off.
  const std::string group = "Root/TipBackgroud2/PropGroup/Tip";
  EXPECT_TRUE(tip->transform()->Find(group + "21")->gameObject()->ActiveSelf());   // coins
  EXPECT_TRUE(tip->transform()->Find(group + "22")->gameObject()->ActiveSelf());   // album card
  EXPECT_FALSE(tip->transform()->Find(group + "23")->gameObject()->ActiveSelf());  // no third kind
  EXPECT_FALSE(tip->transform()->Find(group + "21/Text")->gameObject()->ActiveSelf());

  // Find returns a plain Transform, and the corners exist only on a RectTransform; the cast gives
  // null if the node is of another kind.
  auto* root = dynamic_cast<engine::RectTransform*>(tip->transform()->Find("Root"));
  ASSERT_NE(root, nullptr);
  const auto corners = root->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  // Maps fractions of the bubble to a point, from its bottom-left corner at (0, 0) to its
  // top-right at (1, 1). This lets the edge checks hit the borders exactly, whatever size the
  // layout has.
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
  // The fixture's reward table has no row 999, so the box has nothing to show; it must still open
  // and close normally.
  empty->Init(999, 1);  // no such reward
  empty->OnCloseClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardEndRewardUIController::kPath));
}

TEST_F(CellsAndDialogsTest, LocalizedTextsFillTheAlbumPlaceholders) {
  // Event texts come first in every lookup; the placeholder's key is one of them here.
  std::vector<Config::AddedI18nConfig> rows(2);
  rows[0].Key = "GalleryActivityName_Ocean_2021";
  // Only the English text is filled in, which is why the lookup below asks for "en".
  rows[0].En = "Ocean Album";
  rows[1].Key = "UI_test_album_line";
  // The placeholder appears twice, so replacing just the first occurrence would fail the test.
  rows[1].En = "Open the {GalleryActivityName} now, {GalleryActivityName}!";
  ReplaceLocalConfigManager::Instance().AddedI18nConfigs(rows);
  EXPECT_EQ(LocalizationManager::Instance().GetLocalizedString("UI_test_album_line", "en"),
            "Open the Ocean Album now, Ocean Album!");
}

}  // namespace
}  // namespace FlipCardAlbumCellsAndDialogsTest
