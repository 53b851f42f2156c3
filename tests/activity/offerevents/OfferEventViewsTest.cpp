// The offer events' view bindings over their shipped layouts, a layout that
// lacks a bound child, and the lobby button that both five offers editions
// share: its tap, its time text and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "OfferEventFixture.h"
#include "activity/offerevents/MagicBoxWindows.h"
#include "activity/offerevents/OfferEventViews.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "analytics/RMBI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"

namespace offer_event_views_test {
using namespace offereventtest;

namespace {

using Corvane::CodeGenView;
using Corvane::UIManager;
using RM9 = RMBI::BiEventRM9;
using Corvane::RemoveButtonFromActivityListEvent;

// Pairs a layout path with a factory, so views of different types fit in one table and are created
// fresh when their turn comes.
struct Binding {
  const char* layout;
  std::function<std::unique_ptr<CodeGenView>()> make;
};

// The view type is fixed at compile time and erased into the std::function, which returns it as a
// CodeGenView.
template <class V>
Binding Of(const char* layout) {
  return {layout, [] { return std::make_unique<V>(); }};
}

class OfferEventViewsTest : public OfferEventTest {};

TEST_F(OfferEventViewsTest, EveryViewBindsEveryChildOfItsShippedLayout) {
  const std::vector<Binding> bindings{
      Of<Corvane::FiveOffersButtonView>(Corvane::FiveOffersButtonView::AssetPath4Component),
      Of<Corvane::FiveOffers2022ButtonView>("UI/Activities/FiveOffers2022/FiveOffersButton"),
      Of<Corvane::FiveOffersMainUIView>(Corvane::FiveOffersMainUIView::AssetPath4Component),
      Of<Corvane::FiveOffers2022MainUIView>(Corvane::FiveOffers2022MainUIView::AssetPath4Component),
      Of<Corvane::LimitOfferButtonView>(Corvane::LimitOfferButtonView::AssetPath4Component),
      Of<Corvane::LimitOfferMainUIView>(Corvane::LimitOfferMainUIView::AssetPath4Component),
      Of<Corvane::LimitOfferItemView>(Corvane::LimitOfferItemView::AssetPath4Component),
      Of<Corvane::LimitOfferItemCellView>(Corvane::LimitOfferItemCellView::AssetPath4Component),
      Of<Corvane::MagicalSaleView>(Corvane::MagicalSaleView::AssetPath4Component),
      Of<Corvane::MagicalSaleButtonView>(Corvane::MagicalSaleButtonView::AssetPath4Component),
      Of<Corvane::BottomRewardCellView>(Corvane::BottomRewardCellView::AssetPath4Component),
  };
  engine::GameObject* parent = engine::GameObject::Create("parent");
  for (const auto& b : bindings) {
    // Adds the layout path to any failure in this round, since the same checks run for all the
    // rows.
    SCOPED_TRACE(b.layout);
    engine::GameObject* go = engine::Resources::InstantiateLayout(b.layout, parent);
    ASSERT_NE(go, nullptr);
    auto view = b.make();
    EXPECT_TRUE(view->FindChildren(go->transform()));
    // The streamed front() is evaluated only when the check fails, that is, when the list has at
    // least one entry.
    EXPECT_TRUE(view->MissingPaths().empty()) << view->MissingPaths().front();
    // Guards against a view that looks up nothing and would pass the two checks above for that
    // reason.
    EXPECT_FALSE(view->BoundPaths().empty());
  }
}

TEST_F(OfferEventViewsTest, ACellThatLacksItsSoldOutButtonFailsTheBindNamingTheLayoutAndThePath) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  engine::GameObject* go =
      engine::Resources::InstantiateLayout(Corvane::FiveOffersMainUIView::AssetPath4Component, parent);
  ASSERT_NE(go, nullptr);
  engine::Transform* soldOut =
      go->transform()->Find("Root/BGGroup/FiveOffersGiftGroup/**FiveOffersItemCell2/Root/SoldOutButton");
  ASSERT_NE(soldOut, nullptr);
  // Destroyed at once, not at the end of the frame, so the child is gone when FindChildren looks
  // for it.
  engine::DestroyImmediate(soldOut->gameObject());

  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  // The capturing handler is in place for the bind alone. The result is kept in a bool and the old
  // handler put back before the first check, so an early return cannot leave the capture installed
  // for later tests.
  engine::Debug::SetHandler(log);
  Corvane::FiveOffersMainUIView view;
  const bool bound = view.FindChildren(go->transform());
  engine::Debug::SetHandler(previous);

  EXPECT_FALSE(bound);
  // A cell keeps its own list of missing paths. The window's list stays empty although its
  // FindChildren returns false.
  EXPECT_TRUE(view.MissingPaths().empty()) << "the window's own children are all there";
  // Cells counts from zero, so Cells[1] is the layout's FiveOffersItemCell2. The size is asserted
  // first because front() on an empty list is undefined.
  ASSERT_EQ(view.Cells[1].MissingPaths().size(), 1u);
  EXPECT_EQ(view.Cells[1].MissingPaths().front(), "Root/SoldOutButton");
  EXPECT_TRUE(view.Cells[0].MissingPaths().empty());
  EXPECT_TRUE(view.Cells[1].ButtonButton) << "the rest of the cell is bound";
  EXPECT_TRUE(log->Contains("lacks \"Root/SoldOutButton\""));
  EXPECT_TRUE(log->Contains("FiveOffersMainUI"));
}

// 2022: one package bought once, in the default payer group.
Json Chain2022() {
  // The rows are joined by id: the user group's PiggyListId 1 matches the list row with Id 1,
  // whose ConfigId 11 matches the package row selling shop item 1811. NextId is -1 because no
  // package follows. Changing one id means changing its partner too.
  return Json{{"activityconfig",
               {{{"Id", 11}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"RewardIdList", {1}},
                 {"RewardCountList", {10}}, {"ShopItemId", 1811}, {"CurPrice", "$1"}, {"Discount", 30},
                 {"ShowName", "one"}}}},
              {"activitylist", {{{"Id", 1}, {"NextId", -1}, {"ConfigId", 11}, {"Name", "one"}}}},
              {"usergroup",
               {{{"Id", 2},
                 {"PaymentAmountMin", "-1"},
                 {"PaymentAmountMax", "10"},
                 {"LastPaymentTimeMin", "-1"},
                 {"LastPaymentTimeMax", "100000"},
                 {"AvgPaymentMin", "-1"},
                 {"AvgPaymentMax", "100000"},
                 {"PiggyListId", 1}}}}};
}

// Flattens the queued reports of one type into strings, in queue order. An automatic report with
// action 5 and data1 "lobby" becomes "5a:lobby"; a manual one becomes "5:lobby".
std::vector<std::string> OpsOf(RM9::OpsEventType type) {
  std::vector<std::string> out;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_ops_event() && m.ops_event().event_type() == type)
      out.push_back(std::to_string(m.ops_event().event_action()) + (m.ops_event().is_auto() ? "a:" : ":") +
                    m.ops_event().data1());
  return out;
}

// Takes both editions through the same life: start, lobby button, tap, purchase of the sole
// package, end. The cases differ in config, shop item, list type and expected reports.
TEST_F(OfferEventViewsTest, BothFiveOffersEditionsButtonsOpenTheirWindowAndLeaveTheListWhenTheEditionEnds) {
  struct Case {
    const char* type;
    Json config;
    int shopItem, listType;
    RM9::OpsEventType ops;
    std::function<Corvane::FiveOffersButtonBase*(engine::Transform*)> create;
    std::function<bool()> windowOpen;
    std::vector<std::string> events;  // action, "a" when automatic, data1
  };
  const std::string show = std::to_string(RM9::OPS_EVENT_ACTION_SHOW_ICON) + "a:lobby";
  const std::string pop = std::to_string(RM9::OPS_EVENT_ACTION_POP_MAIN);
  // Both configs hold a single offer that can be bought once, so one delivery sells the edition
  // out.
  const std::vector<Case> cases{
      {"42", Sections("x", Json::array({Offer(1, 1801, 1)})), 1801, 207, RM9::OPS_EVENT_TYPE_FIVE_OFFERS,
       [](engine::Transform* p) { return Corvane::FiveOffersButtonController::CreateButton(p); },
       [] { return Corvane::FiveOffersMainUIController::Get() != nullptr; },
       {show, pop + ":lobby", std::to_string(RM9::OPS_EVENT_ACTION_FIVE_OFFERS_SUCCESS) + ":1"}},
      {"44", Chain2022(), 1811, 208, RM9::OPS_EVENT_TYPE_FIVE_OFFERS_2022,
       [](engine::Transform* p) { return Corvane::FiveOffers2022ButtonController::CreateButton(p); },
       [] { return Corvane::FiveOffers2022MainUIController::Get() != nullptr; },
       // The last package closes the edition before its success report, which then stays unsent.
       {show, pop + ":11", std::to_string(RM9::OPS_EVENT_ACTION_POP_EVENT_END) + "a:11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Start(c.type, std::string("edition-") + c.type, c.config);
    engine::GameObject* list = engine::GameObject::Create("list");
    Corvane::FiveOffersButtonBase* button = c.create(list->transform());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->view().MissingPaths().empty());
    // The button needs some frames to run before its time text is filled in.
    Frames(2);
    ASSERT_TRUE(button->view().__TimerTextTextMesh);
    EXPECT_FALSE(button->view().__TimerTextTextMesh->text().empty()) << "the time left is written";

    ASSERT_TRUE(button->view().Button);
    button->view().Button->Press();
    Step();
    EXPECT_TRUE(c.windowOpen()) << "the tap opens the edition's window";

    // The listener captures this vector by reference, so it must be removed before the round ends
    // and the vector dies.
    std::vector<int> dropped;
    auto token = EventDispatcher::Instance()->AddEventListener(RemoveButtonFromActivityListEvent::kName, [&](BaseEvent& e) {
      if (auto* r = dynamic_cast<RemoveButtonFromActivityListEvent*>(&e)) dropped.push_back(r->ButtonType);
    });
    // The transaction id carries the edition's type, so the two purchases have different ids,
    // "t-42" and "t-44".
    Deliver(c.shopItem, std::string("t-") + c.type);
    CloseRewardWindow();
    // Twelve frames of 0.1 seconds give 1.2 seconds, time for the button to notice the end and ask
    // for its removal.
    Frames(12);
    // Removed before the ASSERT below, whose early return would otherwise leave a listener writing
    // to a dead vector.
    EventDispatcher::Instance()->RemoveEventListener(RemoveButtonFromActivityListEvent::kName, token);
    ASSERT_FALSE(dropped.empty()) << "sold out: the button asks the list to drop it";
    EXPECT_EQ(dropped.front(), c.listType);
    EXPECT_FALSE(c.windowOpen()) << "and the window closes";

    // Reports of the first edition are still queued in the second round; the filter by type keeps
    // them apart.
    auto sent = OpsOf(c.ops);
    // The end report repeats with every tick until the list drops the button.
    sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
    // The whole list is compared, so an extra report, a lost one or a changed order fails.
    EXPECT_EQ(sent, c.events);
    // Destroys the button along with its parent, so it does not go on ticking into the next case.
    engine::DestroyImmediate(list);
  }
}

TEST_F(OfferEventViewsTest, TheMagicBoxEndReportGoesOutOncePerRun) {
  // The flag is static and outlives a test, so it is cleared first; a true left by an earlier run
  // could hold the report back.
  Corvane::MagicBoxBI::sendEnd = false;
  Corvane::MagicBoxBI::EndActivity();
  Corvane::MagicBoxBI::EndActivity();
  const auto sent = OpsOf(RM9::OPS_EVENT_TYPE_UPGRADE_BUNDLE);
  // Two calls must leave exactly one automatic end report with data1 "0".
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::to_string(RM9::OPS_EVENT_ACTION_POP_EVENT_END) + "a:0"), 1);
  // Cleared again so later tests in this process start with the report unsent.
  Corvane::MagicBoxBI::sendEnd = false;
}

}  // namespace
}  // namespace offer_event_views_test
