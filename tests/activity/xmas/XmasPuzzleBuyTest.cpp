// The snow album's puzzle buy window: it pays only a price the snowflakes
// cover (a shortfall goes to the shortage window, whose diamond purchase it
// takes as its own), the share and album buttons come with the piece's
// completion, and the main window hears of the card once, when the window
// closes, and only then offers the stage the card reached.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "activity/xmas/XmasWarnings.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace xmastest {
namespace {

// Opens the real windows on their layouts and writes down every refresh event meant for the main
// window, so a test can check what was told, in which order and how often.
class XmasPuzzleBuyTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Texts that begin with "&key" are looked up and the others pass through unchanged, so plain
    // numbers such as a price keep their value.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    InstallXmasLevelWindows();
    // Other events sent under the same name fail the cast and are not recorded.
    token = EventDispatcher::Instance()->AddEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [this](BaseEvent& e) {
      if (auto* got = dynamic_cast<GalleryRefreshMainUIEvent*>(&e)) told.push_back({got->ActivityCardID, got->SpecialValue});
    });
  }
  void TearDown() override {
    // The listener holds this fixture's pointer, so it is removed before the fixture goes. The
    // text localizer is shared by the whole program and is reset so that it does not reach the
    // next test.
    EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
    UIRoot::SetTextLocalizer(nullptr);
    XmasFixture::TearDown();
  }
  static bool Shown(UIWindow* w, std::string_view path) {
    engine::GameObject* go = w ? w->gameObject()->Find(path) : nullptr;
    // Unlike the object's own flag, this also asks its parents: a piece inside a hidden group
    // counts as not shown.
    return go && go->ActiveInHierarchy();
  }
  static std::string TextOf(UIWindow* w, std::string_view path) {
    engine::GameObject* go = w ? w->gameObject()->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static bool Shown(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  static bool Shown(engine::Component* c) { return c && Shown(c->gameObject()); }
  static std::string TextOf(engine::Text* text) { return text ? text->text() : "<none>"; }
  // The two groups number their cells alike, so a piece is named by both: Piece(2, 1) is
  // "ROOT/__PuzzleContentGroup2/__PuzzleCell1". Any group other than 1 means the second.
  static std::string Piece(int group, int n) {
    return std::string(group == 1 ? "ROOT/__PuzzleContentGroup1" : "ROOT/__PuzzleContentGroup2") +
           "/__PuzzleCell" + std::to_string(n);
  }
  // Sets the balance to n and does not add to it, so the test knows the amount before a purchase.
  static void Diamonds(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                              RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  // The close tweens and the piece's completion clip (1 s).
  static void Settle() { Step(90); }

  // One refresh event: the card and its special value. In these tests the value is true for the
  // purchase made in the shortage window and false for the news the buy window gives on closing.
  struct Told {
    int card;
    bool special;
    bool operator==(const Told&) const = default;
  };
  std::vector<Told> told;
  EventListenerToken token = 0;
};

TEST_F(XmasPuzzleBuyTest, ExactlyEnoughSnowflakesBuyThePieceAndTheMainWindowHearsOnceWhenItCloses) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Step(3);  // the opening's stage check has run: nothing to claim yet
  // Exactly the price of 10. A check that asked for more than the price would send this purchase
  // to the shortage window.
  Record().Snow = 10;
  main->OnCardClick(20001);
  auto* buy = XmasPuzzleBuyController::GetWindow();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(TextOf(buy->view().PriceText.Get()), "10");
  EXPECT_EQ(TextOf(buy->view().SnowflakeText.Get()), "10");
  EXPECT_TRUE(Shown(buy->view().CostButton.Get()));
  EXPECT_TRUE(Shown(buy, Piece(2, 1) + "/__SelectedState")) << "the piece for sale is highlighted";

  // The card and the payment take effect at once, 10 - 10 = 0, while the share and album buttons
  // wait for the piece's animation.
  buy->OnClickBuy();
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(Snow().SnowNumber(), 0);
  EXPECT_EQ(TextOf(buy->view().SnowflakeText.Get()), "0");
  EXPECT_FALSE(Shown(buy->view().CostButton.Get()));
  EXPECT_FALSE(Shown(buy->view().ShareButton.Get())) << "not before the piece's completion";
  buy->OnClickBuy();
  EXPECT_EQ(Snow().SnowNumber(), 0) << "an owned card is never paid again";
  // Long enough for the piece to complete, with the buy window still open.
  Step(45);
  EXPECT_TRUE(Shown(buy->view().ShareButton.Get()));
  EXPECT_TRUE(Shown(buy->view().CheckButton.Get()));
  EXPECT_TRUE(told.empty()) << "nothing is announced while the window is open";
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr);

  buy->OnCloseClick();
  Settle();
  EXPECT_EQ(told, (std::vector<Told>{{20001, false}}));
  // The card reached the first stage: its reward window opens now.
  auto* reward = UIManager::Instance()->GetUIWindow<XmasRewardController>();
  ASSERT_NE(reward, nullptr);
  // One card reaches stage 1 only; stage 2 needs the next card.
  EXPECT_EQ(reward->PendingStages(), (std::vector<int>{1}));
  // The main window's own counter has followed the payment too.
  EXPECT_EQ(main->view().SnowflakeView.__QuantityTextTextMesh->text(), "0");
}

TEST_F(XmasPuzzleBuyTest, OneSnowflakeShortOpensTheShortageWhoseDiamondsCompleteThePieceHere) {
  // One below the price of 10, the smallest shortfall there is.
  Record().Snow = 9;
  auto* buy = XmasPuzzleBuyController::Open(20001);
  ASSERT_NE(buy, nullptr);
  buy->OnClickBuy();
  EXPECT_FALSE(Albums().IsMyCard(20001));
  EXPECT_EQ(Snow().SnowNumber(), 9);
  EXPECT_TRUE(Shown(buy->view().CostButton.Get())) << "the buy window stays as it was";
  auto* lack = UIManager::Instance()->GetUIWindow<XmasLackOfResourcesController>();
  ASSERT_NE(lack, nullptr);
  // The manager having the window is not enough; it must be open to take the click.
  ASSERT_TRUE(lack->mIsOpen);

  // The missing snowflake costs ceil(1.5 x 1) = 2 diamonds, so 10 leave 8, and the 9 snowflakes
  // are used up.
  Diamonds(10);
  lack->OnClickBuy();
  Settle();
  EXPECT_TRUE(Albums().IsMyCard(20001));
  EXPECT_EQ(Snow().SnowNumber(), 0) << "all the snow and ceil(1.5 x 1) diamonds";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 8);
  // This purchase is told at once, while the buy window is still open.
  EXPECT_EQ(told, (std::vector<Told>{{20001, true}}));
  // The buy window goes to its bought look without a purchase of its own.
  EXPECT_FALSE(Shown(buy->view().CostButton.Get()));
  EXPECT_TRUE(Shown(buy->view().CheckButton.Get()));

  buy->OnCloseClick();
  Settle();
  // Closing tells of the same card again, now without the special value, because the window took
  // the purchase as its own.
  EXPECT_EQ(told, (std::vector<Told>{{20001, true}, {20001, false}}));
}

TEST_F(XmasPuzzleBuyTest, ThePiecesShowTheOwnedCardsAndClosingWithoutAPurchaseTellsNothing) {
  // Card 20002 is owned and 20001 is for sale, so pieces 1, 2 and 3 stand for the three cases: for
  // sale, owned, and neither.
  Albums().SaveCard(20002, false);
  auto* buy = XmasPuzzleBuyController::Open(20001);
  ASSERT_NE(buy, nullptr);
  ASSERT_EQ(buy->Cells().size(), 16u);
  EXPECT_TRUE(Shown(buy, Piece(2, 1)));
  EXPECT_TRUE(Shown(buy, Piece(2, 2))) << "owned";
  // In the first group the normal look marks an owned piece, so piece 2 has it and piece 3 does
  // not.
  EXPECT_TRUE(Shown(buy, Piece(1, 2) + "/__NormalState"));
  EXPECT_FALSE(Shown(buy, Piece(2, 2) + "/__SelectedState"));
  EXPECT_FALSE(Shown(buy, Piece(2, 3))) << "not owned";
  EXPECT_FALSE(Shown(buy, Piece(1, 3) + "/__NormalState"));
  EXPECT_TRUE(Shown(buy->view().Snowflake.Get()));
  buy->OnCloseClick();
  Settle();
  // The window was closed with card 20001 still unbought, so there is no news for the main window.
  EXPECT_TRUE(told.empty());
}

TEST_F(XmasPuzzleBuyTest, OnceEveryStageIsClaimedTheWindowOnlyShowsThePicture) {
  // With the event's cards owned and its stages claimed there is nothing left to sell, so both the
  // price button and the snowflake counter stay hidden.
  CompleteSnow();
  auto* buy = XmasPuzzleBuyController::Open(20001);
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(Shown(buy->view().CostButton.Get()));
  EXPECT_FALSE(Shown(buy->view().Snowflake.Get()));
  Step(45);
  EXPECT_TRUE(Shown(buy->view().CheckButton.Get())) << "the piece plays its completion";
}

}  // namespace
}  // namespace xmastest
