// The card information window: the redeem with its timings and its refusals,
// paging through the shelf, the achievement progress; the card-pack
// information panel's text and its close on a press outside the board.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardInformationController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_card_info_test {

using Mode = GalleryCardCellController::DisplayType;
using Info = GalleryCardInformationController;

// Opens the card information window, either by a shelf cell's click or directly with a card, a
// list and an index, then calls its button handlers and reads the window, the owned cards and the
// fragment balance. An empty list with index -1 opens it without paging. For a redeem, the balance
// must be set before the button is pressed, and Step() drives the clock that times the save and
// the later redraw. The last test drives the pack panel in the same way, with pointer presses
// instead of buttons.
class GalleryCardInfoTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  static std::shared_ptr<Config::CardConfig> Card(int id) { return Configs()->GetCardConfig(id); }
  // Balances are kept by fragment type, so a card is paid for from the balance of this type.
  static Debris DebrisOf(int id) { return static_cast<Debris>(Card(id)->GalleryDebrisType()); }
  // Shelf cells of the cards, as a shelf makes them.
  GalleryCardCellController::Cells Shelf(const std::vector<int>& ids) {
    GalleryCardCellController::Cells cells;
    // The cells are all created before the first Init(), because each one is handed the list
    // together with its own index. In a single loop the first cell would be given a list of one.
    for (std::size_t i = 0; i < ids.size(); ++i)
      cells.emplace_back(GalleryCardCellController::Create(UIRoot::Instance()->mRoot.Get()));
    for (std::size_t i = 0; i < ids.size(); ++i)
      cells[i]->Init(Card(ids[i]), Mode::Gallery, cells, static_cast<int>(i), true, true);
    Step();
    return cells;
  }
  // Looks only under the normal layout's path; an achievement card's window has a path of its own
  // and isn't found here.
  static Info* Window() { return UIManager::Instance()->GetUIWindow<Info>(Info::kPath); }
  // Checks the whole chain of parents, so a part inside a hidden group counts as hidden.
  static bool Shown(Info* w, const std::string& path) {
    engine::Transform* t = w->transform()->Find(path);
    return t && t->gameObject()->ActiveInHierarchy();
  }
  static std::string TextOf(Info* w, const std::string& path) {
    engine::Transform* t = w->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The path must exist in the window. A part without a button reads as disabled.
  static bool Enabled(Info* w, const std::string& path) {
    auto* b = w->transform()->Find(path)->gameObject()->GetComponent<engine::Button>();
    return b && b->interactable;
  }
  static NoticeController* Notice() { return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath); }

  // The tests tell a card still to be redeemed from an owned one by which of these two groups is
  // showing.
  static constexpr const char* kRedeem = "GalleryCardInformation/BGUI/__State2";
  static constexpr const char* kShare = "GalleryCardInformation/BGUI/__State3";
  static constexpr const char* kPosition = "__CardScheduleText";
};

TEST_F(GalleryCardInfoTest, ARedeemPlaysItsEffectSavesAtSixTenthsAndRedrawsThreeSecondsLater) {
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  const int id = foods[0];
  const int price = Card(id)->CardChip();
  // Seven more than the price, so the balance left at the end shows that the price was taken
  // exactly once.
  DebrisModel::Instance()->SetValue(DebrisOf(id), price + 7);
  auto cells = Shelf(foods);
  // Opening through the cell gives the window the shelf's list, so there are paging buttons to
  // lock and unlock.
  cells[0]->OnClickInfo();
  Step();
  Info* w = Window();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Shown(w, kRedeem));
  EXPECT_FALSE(Shown(w, kShare));
  EXPECT_EQ(TextOf(w, "GalleryCardInformation/BGUI/__State2/__Button2/__CostButton2/__NumberText"),
            std::to_string(price));

  // The checks below run without a Step(): hiding the redeem group and locking the buttons must
  // happen in the click itself.
  w->OnClickCostButton();
  EXPECT_FALSE(Shown(w, kRedeem));
  for (const char* b : {"__PreviousButton", "__NextButton", "GalleryCardInformation/BGUI/__CloseButton"})
    EXPECT_FALSE(Enabled(w, b)) << b;
  Step(30, 0.01);  // 0.3 s: not saved yet
  EXPECT_FALSE(Model()->IsMyCard(id));
  // Together with the 30 steps before, 0.70 s have passed since the click.
  Step(40, 0.01);  // past 0.6 s
  EXPECT_TRUE(Model()->IsMyCard(id));
  EXPECT_EQ(DebrisModel::Instance()->GetValue(DebrisOf(id)), 7);
  EXPECT_TRUE(Enabled(w, "__NextButton"));
  EXPECT_FALSE(Shown(w, kShare));  // the redraw comes later
  // The redraw is due three seconds after the save, at about 3.6 s. This step ends at 2.7 s, still
  // too early, and the next one at 3.9 s, past it.
  Step(200, 0.01);                 // 2 s more
  EXPECT_FALSE(Shown(w, kShare));
  Step(120, 0.01);
  EXPECT_TRUE(Shown(w, kShare));
  EXPECT_FALSE(w->RedrawPending());
}

TEST_F(GalleryCardInfoTest, PagingDuringThePendingRedrawRedrawsAtOnceAndCancelsIt) {
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  DebrisModel::Instance()->SetValue(DebrisOf(foods[0]), Card(foods[0])->CardChip());
  auto cells = Shelf(foods);
  Info::Open(Card(foods[0]), cells, 0);
  Step();
  Info* w = Window();
  ASSERT_TRUE(w);
  w->OnClickCostButton();
  // 0.7 s is just after the save and long before the redraw, which is the gap in which paging has
  // to cancel it.
  Step(70, 0.01);
  ASSERT_TRUE(w->RedrawPending());
  w->OnClickNextCard();
  // No frame runs between the paging and this check, so the cancelling belongs to the click and
  // not to a later update.
  EXPECT_FALSE(w->RedrawPending());
  EXPECT_EQ(w->Parm().cfg->CardId(), foods[1]);
}

TEST_F(GalleryCardInfoTest, ARedeemIsRefusedForALockedRestaurantOrAShortBalance) {
  const auto locked = Cards(GT::RESTAURANT, 102, CT::FOOD);
  const auto open = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_FALSE(locked.empty());
  ASSERT_FALSE(open.empty());
  struct Case {
    const char* name;
    int card;
    int balanceBelowPrice;  // 0: exactly the price
    const char* notice;
  };
  // The lock is checked ahead of the balance: the card that is both locked and too dear must show
  // the unlock notice, not the one about the balance.
  for (const Case& c : {Case{"locked, rich", locked[0], 0, "&key.CardchangeUnlock"},
                        Case{"locked, poor", locked[0], 1, "&key.CardchangeUnlock"},
                        Case{"open, poor", open[0], 1, "&key.CardchangeDown"}}) {
    SCOPED_TRACE(c.name);
    // A window or notice left from the previous case would satisfy the checks at the end of this
    // one.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
    const int price = Card(c.card)->CardChip();
    // A gap of 0 gives exactly the price, so only the lock can refuse the card; a gap of 1 is the
    // smallest shortage, which must already be enough to refuse it.
    DebrisModel::Instance()->SetValue(DebrisOf(c.card), price - c.balanceBelowPrice);
    Info::Open(Card(c.card), {}, -1);
    Step();
    Info* w = Window();
    ASSERT_TRUE(w);
    w->OnClickCostButton();
    // One second goes past the 0.6 s at which an accepted redeem would have saved, so the
    // unchanged card and balance mean something.
    Step(100, 0.01);
    EXPECT_FALSE(Model()->IsMyCard(c.card));
    EXPECT_EQ(DebrisModel::Instance()->GetValue(DebrisOf(c.card)), price - c.balanceBelowPrice);
    ASSERT_TRUE(Notice());
    EXPECT_EQ(Notice()->Data.DescString, GalleryUi::Text(c.notice));
    EXPECT_TRUE(Window());  // the window stays open
  }
}

TEST_F(GalleryCardInfoTest, PagingWrapsAtBothEndsAndShowsThePosition) {
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 3u);
  // Three cards are needed to tell the directions apart; with two, a step back and a step forward
  // would land on the same card.
  const std::vector<int> ids(foods.begin(), foods.begin() + 3);
  auto cells = Shelf(ids);
  Info::Open(Card(ids[0]), cells, 0);
  Step();
  Info* w = Window();
  ASSERT_TRUE(w);
  EXPECT_EQ(TextOf(w, kPosition), "1/3");
  EXPECT_TRUE(Shown(w, "__PreviousButton"));
  // From index 0 a step back wraps to index 2, shown as "3/3"; the step forward after it wraps
  // from 2 to 0, shown as "1/3".
  w->OnClickPreCard();
  EXPECT_EQ(TextOf(w, kPosition), "3/3");
  EXPECT_EQ(w->Parm().cfg->CardId(), ids[2]);
  w->OnClickNextCard();
  EXPECT_EQ(TextOf(w, kPosition), "1/3");
  EXPECT_EQ(w->Parm().cfg->CardId(), ids[0]);
  // The card drawn inside the window must follow the paging too, not just the window's parameters.
  EXPECT_EQ(w->Cell()->Config()->CardId(), ids[0]);

  // Without a list the paging buttons hide and do nothing.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  Info::Open(Card(ids[1]), {}, -1);
  Step();
  // Fetched again, because the earlier pointer belongs to the window that was just closed.
  w = Window();
  ASSERT_TRUE(w);
  EXPECT_FALSE(Shown(w, "__PreviousButton"));
  // The handler is called although its button is hidden, so it must itself ignore a press when
  // there is no list.
  w->OnClickNextCard();
  EXPECT_EQ(w->Parm().cfg->CardId(), ids[1]);
}

TEST_F(GalleryCardInfoTest, AnOwnedCardOffersSharingAndTheCloseClaimsAReachedStage) {
  const int food = Cards(GT::RESTAURANT, 101, CT::FOOD).front();
  // Saved before the window opens, so the first draw already finds the card owned and picks the
  // share group.
  Model()->SaveCard(food, GalleryCardObtainPosition::Achievement, nullptr, false);
  Info::Open(Card(food), {}, -1);
  Step();
  Info* w = Window();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Shown(w, kShare));
  EXPECT_FALSE(Shown(w, kRedeem));
  EXPECT_FALSE(Shown(w, "GalleryCardInformation/BGUI/__StateAchievement"));
  // Sharing takes the card window away: one frame later it is no longer found.
  w->OnClickShare();
  Step();
  EXPECT_FALSE(Window());
}

TEST_F(GalleryCardInfoTest, AnAchievementCardOpensItsOwnLayoutWithItsProgress) {
  const auto card = Card(1024);
  ASSERT_TRUE(card);
  ASSERT_EQ(card->GalleryCardType(), CT::ACHIEVEMENT);
  Info::Open(card, {}, -1);
  Step();
  // The caller passes only the card; Open() chooses the layout from its type, so the window is
  // looked up under the achievement path.
  auto* w = UIManager::Instance()->GetUIWindow<Info>(Info::kAchievementPath);
  ASSERT_TRUE(w);
  EXPECT_TRUE(Shown(w, "GalleryCardInformation/BGUI/__StateAchievement"));
  EXPECT_FALSE(Shown(w, kRedeem));
  const std::string progress =
      TextOf(w, "GalleryCardInformation/BGUI/__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__ScheduleText");
  // Only the form "done/target" is checked, not the numbers. The slider must stay within 0 and 1,
  // whatever the progress.
  EXPECT_NE(progress.find('/'), std::string::npos) << progress;
  auto* slider = w->transform()
                     ->Find("GalleryCardInformation/BGUI/__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__Slider")
                     ->gameObject()
                     ->GetComponent<engine::Slider>();
  ASSERT_TRUE(slider);
  EXPECT_GE(slider->Value(), 0.0f);
  EXPECT_LE(slider->Value(), 1.0f);
}

TEST_F(GalleryCardInfoTest, ThePackPanelShowsThePackAndClosesOnAPressOutsideItsBoard) {
  const auto pack = Configs()->CardBagConfigs.front();
  ASSERT_TRUE(pack);
  // The parameters travel as std::any, which is read back by exact type. The null is therefore
  // cast to a Transform pointer; a bare nullptr would be stored as a different type.
  auto* panel = UIManager::Instance()->OpenWindow<GalleryCardInformationPanelController>(
      GalleryCardInformationPanelController::kPath, UIWindowType::PopupTip,
      {std::any(pack), std::any(static_cast<engine::Transform*>(nullptr))});
  ASSERT_TRUE(panel);
  auto* text = panel->transform()->Find("Root/BackgroundImage/InformationText")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), GalleryUi::Text(pack->DesString()));
  Step();
  auto* board = panel->transform()->Find("Root/BackgroundImage")->gameObject()->GetComponent<engine::Image>();
  ASSERT_TRUE(board);
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and (500,
  // 600) give (300, 400).
  const auto corners = board->ScreenCorners();
  const engine::Vector2 boardCentre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // A press on the board keeps the panel; one in a screen corner closes it.
  engine::PointerEventData inside;
  inside.position = boardCentre;
  panel->OnPointerDown(inside);
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GalleryCardInformationPanelController::kPath));
  // The same two points go straight to the hit test, which ties the panel's staying and closing to
  // the board's area.
  EXPECT_TRUE(panel->OnBoard(boardCentre));
  EXPECT_FALSE(panel->OnBoard({1, 1}));
  engine::PointerEventData outside;
  outside.position = {1, 1};
  panel->OnPointerDown(outside);
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(GalleryCardInformationPanelController::kPath));
}

}  // namespace gallery_card_info_test
}  // namespace gallerytest
