// The card cell's looks per mode and ownership, its reactions to new cards and
// fragment changes, the new mark saved on leaving a shelf; the achievement
// card reward window's paging, go button and close.
#include <memory>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryAchievementRewardController.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "gallery/ui/GalleryUIController.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace {

using P = GalleryCardObtainPosition;
using Mode = GalleryCardCellController::DisplayType;

// Exercises the card cell, the shelf that holds such cells and the achievement card reward window
// on real layouts. Tests change ownership through the card model or fragment counts through
// DebrisModel, then inspect which child objects are active. Step runs a frame, which a new cell
// needs for its first drawing, and Deliver passes on queued events, so checks on reactions come
// after it. The reward window's fixture derives from this one and so shares the installed gallery
// and the UI root.
class GalleryCardCellTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  static std::shared_ptr<Config::CardConfig> Card(int id) { return Configs()->GetCardConfig(id); }
  // A cell on the UI root, drawn as on its first frame.
  GalleryCardCellController* MakeCell(int cardId, Mode mode) {
    auto* cell = GalleryCardCellController::Create(UIRoot::Instance()->mRoot.Get());
    EXPECT_TRUE(cell);
    if (!cell) return nullptr;
    cell->Init(Card(cardId), mode, {}, -1, false, false);
    Step();
    return cell;
  }
  // Reads the object's own active flag, not that of its parents, so a child can count as shown
  // under a hidden parent. An absent child also gives false, which means a mistyped path would
  // satisfy an EXPECT_FALSE unnoticed.
  static bool Shown(GalleryCardCellController* cell, const std::string& path) {
    engine::Transform* t = cell->transform()->Find("GalleryCardCell/" + path);
    return t && t->gameObject()->ActiveSelf();
  }
  // Counts the active children numbered 1 to 5 after the prefix, each true adding one. A card with
  // three stars must have exactly three of them on, though not necessarily the first three.
  static int StarsShown(GalleryCardCellController* cell, const std::string& prefix) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += Shown(cell, prefix + std::to_string(k));
    return n;
  }
  // Takes the first food card of room 101. front() needs a list that is not empty, so the config
  // must keep at least one such card.
  static int FoodCard() { return Cards(GT::RESTAURANT, 101, CT::FOOD).front(); }
};

// Runs the cell through ownership, fragment count and display mode, with a fresh cell for each
// row.
TEST_F(GalleryCardCellTest, LooksFollowOwnershipModeAndFragments) {
  const int food = FoodCard();
  const auto card = Card(food);
  ASSERT_TRUE(card);
  const auto debris = static_cast<Debris>(card->GalleryDebrisType());
  struct Case {
    const char* name;
    bool owned;
    bool rich;  // enough fragments to buy the card
    Mode mode;
    bool flag, exchange, newMark, grey;
  };
  // The parent flag is expected on exactly when one of its two marks is. The large card hides the
  // new mark of an owned card but still offers the exchange of a missing one, and grey follows
  // ownership alone.
  for (const Case& c : {Case{"owned new, shelf", true, false, Mode::Gallery, true, false, true, false},
                        Case{"owned new, large card", true, false, Mode::Info, false, false, false, false},
                        Case{"missing, poor, shelf", false, false, Mode::Gallery, false, false, false, true},
                        Case{"missing, rich, shelf", false, true, Mode::Gallery, true, true, false, true},
                        Case{"missing, rich, large card", false, true, Mode::Info, true, true, false, true},
                        Case{"missing, poor, large card", false, false, Mode::Info, false, false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The saved cards are emptied and the model set up again from them; otherwise the card saved
    // in the first row would still be owned in the rows that expect it missing.
    Save().CardsDict.Clear();
    Model()->Init();
    if (c.owned) Model()->SaveCard(food, P::Achievement, nullptr, false);
    // Tests the edge of the price: a card that costs 10 is affordable with 10 fragments and not
    // with 9.
    DebrisModel::Instance()->SetValue(debris, c.rich ? card->CardChip() : card->CardChip() - 1);
    auto* cell = MakeCell(food, c.mode);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Shown(cell, "__Flag"), c.flag);
    EXPECT_EQ(Shown(cell, "__Flag/__ExchangeState"), c.exchange);
    EXPECT_EQ(Shown(cell, "__Flag/__NewState2"), c.newMark);
    EXPECT_EQ(cell->IsNewCard(), c.newMark);
    EXPECT_EQ(Shown(cell, "__DisStars"), c.grey);
    EXPECT_EQ(Shown(cell, "__SimpleCard/__DisSimpleCard"), c.grey);
    EXPECT_EQ(StarsShown(cell, "__Stars/__StarImage"), card->CardStar());
    // Because Shown ignores parents, zero here means the cell switches the grey stars off one by
    // one, beyond hiding the group that holds them.
    EXPECT_EQ(StarsShown(cell, "__DisStars/__DisStarImage"), c.grey ? card->CardStar() : 0);
    EXPECT_EQ(StarsShown(cell, "ImageBgLevelGroup/__ImageBgLevel"), card->CardStar());
    EXPECT_TRUE(Shown(cell, "__SimpleCard"));
    EXPECT_FALSE(Shown(cell, "__AchievementCard"));
    engine::Destroy(cell->gameObject());
  }
}

// Even 100000 fragments must not light the exchange mark, which shows that the card's kind is
// looked at and not just the price.
TEST_F(GalleryCardCellTest, AnAchievementCardIsNeverRedeemableWhateverTheFragments) {
  const auto card = Card(1024);
  ASSERT_TRUE(card);
  DebrisModel::Instance()->SetValue(static_cast<Debris>(card->GalleryDebrisType()), 100000);
  auto* cell = MakeCell(1024, Mode::Gallery);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(Shown(cell, "__AchievementCard"));
  EXPECT_TRUE(Shown(cell, "__AchievementCard/__DIsDecorationGroup"));
  EXPECT_FALSE(Shown(cell, "__Flag/__ExchangeState"));
  // With neither the new mark nor the exchange mark on, their common parent is off as well.
  EXPECT_FALSE(Shown(cell, "__Flag"));
}

// Checks both directions of the event handling: the cell concerned changes, and its neighbour
// keeps its old look until an event reaches it.
TEST_F(GalleryCardCellTest, FragmentsAndNewCardsRedrawOnlyTheCellsTheyConcern) {
  const auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  const auto card = Card(foods[0]);
  const auto debris = static_cast<Debris>(card->GalleryDebrisType());
  // Starting from zero makes the later exchange mark a result of the added fragments and not of a
  // count left by the fixture.
  DebrisModel::Instance()->SetValue(debris, 0);
  auto* first = MakeCell(foods[0], Mode::Gallery);
  auto* second = MakeCell(foods[1], Mode::Gallery);
  ASSERT_TRUE(first && second);
  // A fragment change alone lights the redeem mark.
  DebrisModel::Instance()->Add(debris, card->CardChip(),
                               RMBI::ItemChangeReasonArgs(rm9_bi::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), true);
  // The change is announced by an event, so the cells still have their old look until this call.
  Deliver();
  EXPECT_TRUE(Shown(first, "__Flag/__ExchangeState"));

  // A new card for the first leaves the second as it was.
  Model()->SaveCard(foods[0], P::Achievement, nullptr, true);
  Deliver();
  EXPECT_FALSE(Shown(first, "__DisStars"));
  EXPECT_TRUE(Shown(first, "__Flag/__NewState2"));
  EXPECT_TRUE(Shown(second, "__DisStars"));
  // The second owned without its own event stays grey until an event without a card.
  Model()->SaveCard(foods[1], P::Achievement, nullptr, false);
  // Called although no event is expected from the save: anything queued by mistake would be handed
  // out here and turn the second cell bright.
  Deliver();
  EXPECT_TRUE(Shown(second, "__DisStars"));
  // A null card in the event addresses every cell, so the second one rereads its ownership and
  // loses the grey look.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryGetNewCardEvent<std::shared_ptr<Config::CardConfig>>>(
      nullptr, GalleryEventNames::kGetNewCard));
  Deliver();
  EXPECT_FALSE(Shown(second, "__DisStars"));
}

// Hiding a cell is what saves the mark. Each mode starts from a newly saved card, so a mark
// cleared in one pass cannot affect the next.
TEST_F(GalleryCardCellTest, OnlyAShelfCellSavesItsNewMarkAsSeenWhenItIsHidden) {
  const int food = FoodCard();
  for (Mode mode : {Mode::Info, Mode::Lottery, Mode::Gallery}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Save().CardsDict.Clear();
    Model()->Init();
    Model()->SaveCard(food, P::Achievement, nullptr, false);
    ASSERT_TRUE(Model()->ShouldShowNewFlag(food));
    auto* cell = MakeCell(food, mode);
    ASSERT_TRUE(cell);
    if (mode == Mode::Gallery) {
      // The mark must be shown to count as seen.
      ASSERT_TRUE(Shown(cell, "__Flag/__NewState2"));
    } else {
      // Force the mark on: a large or drawn card must not save it anyway.
      cell->NewCardFlag()->SetActive(true);
    }
    cell->gameObject()->SetActive(false);
    // After hiding, the model must still want the mark for the large and the drawn card and no
    // longer want it for the shelf card.
    EXPECT_EQ(Model()->ShouldShowNewFlag(food), mode != Mode::Gallery);
    engine::Destroy(cell->gameObject());
  }
}

// Covers a draw that repeats an owned card, then reuses the same cell for a draw that does not, so
// leftovers of the first would show.
TEST_F(GalleryCardCellTest, ADrawnDuplicateShowsItsFragmentsAndPlaysItsMarkOnRequest) {
  const int food = FoodCard();
  const auto card = Card(food);
  auto* cell = GalleryCardCellController::Create(UIRoot::Instance()->mRoot.Get());
  ASSERT_TRUE(cell);
  // Mode and the repeat flag are set at once and can be read before a frame has run; the mark
  // itself is checked after Step.
  cell->InitAtLottery(GalleryLotteryModel{card, true, card->CardChipReward()});
  EXPECT_EQ(cell->Mode(), Mode::Lottery);
  EXPECT_TRUE(cell->doesRepeat);
  Step();
  EXPECT_TRUE(cell->RepeatObj()->ActiveSelf());
  auto* text = cell->transform()->Find("GalleryCardCell/__Flag/__RepeatState/RepeatImage/RepeatText");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(card->CardChipReward()));
  // Switched off by hand so that the next check proves the animation call turned it on again.
  cell->RepeatObj()->SetActive(false);
  cell->PlayDebrisAnimation();
  EXPECT_TRUE(cell->RepeatObj()->ActiveSelf());

  // A new draw of the card is no duplicate.
  cell->InitAtLottery(GalleryLotteryModel{card, false, 0});
  // Redraws directly, with no frame in between; InitAtLottery alone is not relied on to update the
  // mark.
  cell->UpdateInfo();
  EXPECT_FALSE(cell->RepeatObj()->ActiveSelf());
  // For a card that is no duplicate the same call must leave the mark off.
  cell->PlayDebrisAnimation();
  EXPECT_FALSE(cell->RepeatObj()->ActiveSelf());
}

// Follows a shelf through its life: list cleaned on Init, cells made when its tab first goes on,
// kept while it goes off and on, and given back on destruction.
TEST_F(GalleryCardCellTest, AShelfDropsRepeatsMakesItsCellsOnceAndReturnsThemToThePool) {
  auto foods = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(foods.size(), 2u);
  auto* view = engine::GameObject::Create("Shelf", UIRoot::Instance()->mRoot.Get(), true);
  // The inner call runs first and supplies the parent, which yields the path Viewport/Content
  // where the cells are expected below.
  engine::GameObject::Create("Content", engine::GameObject::Create("Viewport", view, true), true);
  auto* tab = engine::GameObject::Create("Tab", UIRoot::Instance()->mRoot.Get(), true)->AddComponent<engine::Toggle>();
  // Set before Init and without notice, so the shelf meets a tab that is already off and starts
  // hidden.
  tab->SetIsOnWithoutNotify(false);
  auto* shelf = view->AddComponent<GalleryCardsShelfController>();
  // The second card twice, after the first: the first occurrence stays.
  shelf->Init({Card(foods[1]), Card(foods[0]), Card(foods[1])}, tab);
  ASSERT_EQ(shelf->Cards().size(), 2u);
  // Less or equal, since two cards may share the same order value.
  EXPECT_LE(shelf->Cards()[0]->CardOrder(), shelf->Cards()[1]->CardOrder());
  EXPECT_FALSE(view->ActiveSelf());
  EXPECT_TRUE(shelf->Cells().empty());  // tab off: no cell yet

  // Unlike the silent setter above, this one notifies; the shelf makes its cells within the call,
  // so no Step is needed.
  tab->SetIsOn(true);
  ASSERT_EQ(shelf->Cells().size(), 2u);
  // Kept to compare identity after the tab has gone off and on; equal counts alone would not
  // reveal cells that were made anew.
  const auto first = shelf->Cells()[0];
  EXPECT_EQ(first->Mode(), Mode::Gallery);
  EXPECT_EQ(first->transform()->LocalScale().x, 0.8f);
  EXPECT_EQ(first->transform()->Parent(), view->transform()->Find("Viewport/Content"));
  tab->SetIsOn(false);
  EXPECT_FALSE(view->ActiveSelf());
  tab->SetIsOn(true);
  ASSERT_EQ(shelf->Cells().size(), 2u);
  EXPECT_EQ(shelf->Cells()[0].Get(), first.Get());  // reused, not made again

  EXPECT_EQ(shelf->Scroll2NewCard(), nullptr);  // nothing new yet
  Model()->SaveCard(shelf->Cards()[1]->CardId(), P::Achievement, nullptr, true);
  Deliver();
  // Cards and cells share their index: the card saved at position 1 must lead to the cell at
  // position 1.
  EXPECT_EQ(shelf->Scroll2NewCard(), shelf->Cells()[1].Get());

  // Going away, the shelf hands its cells back; the pool still serves cells after.
  engine::Destroy(view);
  // The destruction is completed by this frame, so the cells are back before the pool is asked for
  // another one.
  Step();
  auto* again = GalleryCardCellController::Create(UIRoot::Instance()->mRoot.Get());
  ASSERT_TRUE(again);
  // The shelf's cells may have been returned inactive, so a cell taken from the pool has to be
  // switched on again.
  EXPECT_TRUE(again->gameObject()->ActiveSelf());
}

// ---- the achievement card reward window ----

class GalleryAchievementRewardTest : public GalleryCardCellTest {
 protected:
  void SetUp() override {
    GalleryCardCellTest::SetUp();
    EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kAchievementClosed,
                                                  [this](BaseEvent& e) { heard.push_back(e.type); });
  }
  // Saves the cards as owned without an event, opens the window and only then hands it the list.
  // The pointer is returned even if Init has closed the window, so callers ask IsOpen for its
  // state.
  static GalleryAchievementRewardController* Open(std::vector<EnterGalleryAchievementRewardParm> cards) {
    for (const auto& c : cards) Model()->SaveCard(c.CardId, P::Achievement, nullptr, false);
    auto* window = UIManager::Instance()->OpenWindow<GalleryAchievementRewardController>(
        GalleryAchievementRewardController::kPath, UIWindowType::PopupTip);
    EXPECT_TRUE(window);
    if (window) window->Init(std::move(cards));
    return window;
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(GalleryAchievementRewardController::kPath); }
  // Records the achievement card guide as done, the condition for the go button to appear.
  static void FinishCardGuide() { WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_GalleryAchievementCard)); }
  // A missing text child gives an empty string, so the comparison in the test fails with a
  // readable difference and not with a null access.
  static std::string Description(GalleryAchievementRewardController* w) {
    auto* t = w->transform()->Find("GalleryAchievementReward/CardInsertPosition/__DescriptionText");
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "";
  }
};

// With three cards the first two taps page on and the third closes the window, which is when the
// closed event is sent, once.
TEST_F(GalleryAchievementRewardTest, EachTapShowsTheNextCardAndOnlyTheLastCarriesTheGoButton) {
  FinishCardGuide();
  auto* window = Open({{1024, 5}, {1025, 20}, {1026, 50}});
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->Cell());
  EXPECT_EQ(window->Cell()->Mode(), Mode::Info);
  const std::vector<int> ids{1024, 1025, 1026};
  // These repeat as text the numbers passed to Open, in the same order, because they are placed
  // into the description.
  const std::vector<std::string> needs{"5", "20", "50"};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(window->Shown()->CardId(), ids[i]);
    EXPECT_EQ(window->Cell()->Config()->CardId(), ids[i]);
    EXPECT_EQ(Description(window), LocalizationManager::Instance().GetLocalizedStringWithFormat(
                                       window->Shown()->CardDes(), needs[i]));
    // For three cards this is true at i = 2 alone, so the button must stay hidden on the first
    // two.
    EXPECT_EQ(window->GotoShown(), i + 1 == ids.size());
    Deliver();
    // Checked before each tap, after the queue has been emptied, so paging between cards must not
    // have announced a close.
    EXPECT_TRUE(Heard(GalleryEventNames::kAchievementClosed).empty());
    window->OnBtnClose();
  }
  EXPECT_FALSE(IsOpen());
  Deliver();
  EXPECT_EQ(Heard(GalleryEventNames::kAchievementClosed).size(), 1u);
}

// The same kind of window is opened before and after the guide step is saved. One card is enough,
// as it is also the last and could carry the button.
TEST_F(GalleryAchievementRewardTest, TheGoButtonWaitsForTheAchievementCardGuide) {
  auto* window = Open({{1024, 5}});
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->GotoShown());
  window->OnBtnClose();
  EXPECT_FALSE(IsOpen());

  FinishCardGuide();
  window = Open({{1025, 20}});
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->GotoShown());
}

TEST_F(GalleryAchievementRewardTest, GoOpensTheAchievementAlbumsAtTheFirstCardWithoutTheClosedEvent) {
  FinishCardGuide();
  auto* window = Open({{1027, 5}, {1024, 5}});
  ASSERT_TRUE(window);
  // Moves to the second and last card, the one that carries the button, before it is pressed.
  window->OnBtnClose();
  window->OnGoto();
  EXPECT_FALSE(IsOpen());
  auto* gallery = UIManager::Instance()->GetUIWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(gallery);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GalleryUIController::kPath));
  EXPECT_EQ(gallery->SelectedTab(), GT::ACHIEVEMENT);
  Deliver();
  // Leaving by the go button closes the window silently; a listener waiting for the closed event
  // must not act while the gallery is opening.
  EXPECT_TRUE(Heard(GalleryEventNames::kAchievementClosed).empty());
}

// With no card to show, Init closes the window itself. The pointer is still returned, so the check
// is on the window's open state.
TEST_F(GalleryAchievementRewardTest, AnEmptyListClosesAtOnce) {
  auto* window = Open({});
  ASSERT_TRUE(window);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace gallerytest
