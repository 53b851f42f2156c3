// The key fragment window: keys against a cost, its one button that either
// leads to a level with a key or pays for the level's round, and the
// tutorial step that points at that button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "app/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "world/finder/FinderFixture.h"
#include "world/windows/Fragment1Controller.h"

namespace worldtest {
namespace {

// Records what the window sends over the event bus. The two plain events are kept by type in order
// of arrival, and the unlock event by its map id, so a test can check both what was announced and
// what was not.
class Fragment1Test : public FinderFixture {
 protected:
  void SetUp() override {
    FinderFixture::SetUp();
    auto* bus = EventDispatcher::Instance();
    for (const char* name : {"CLOSE_LEVEL_PROPERY_WINDOW", "SCROLL_TO_1ST_KEY_LEVEL_CELL"})
      bus->AddEventListener(name, [this](BaseEvent& e) { heard.push_back(e.type); });
    bus->AddEventListener("UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED", [this](BaseEvent& e) {
      // An event of another class under this name is not recorded, so a test that expects a map id
      // would fail on the empty list.
      if (auto* unlock = dynamic_cast<UnlockNewRestaurantEvent*>(&e)) unlocked.push_back(unlock->mapId);
    });
  }
  static bool Open() { return UIManager::Instance()->IsWindowOpen(Fragment1Controller::kPath); }
  static engine::GameObject* Node(Fragment1Controller* window, const char* path) {
    engine::Transform* t = window->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // The placeholder turns a missing text component into a readable mismatch instead of a null
  // access.
  static std::string TextOf(engine::Text* text) { return text ? text->text() : "<none>"; }
  static void Tap(Fragment1Controller* window, const char* path) {
    engine::GameObject* node = Node(window, path);
    // The assertion leaves only this helper. The test goes on after a missing node and fails again
    // at its later checks.
    ASSERT_NE(node, nullptr) << path;
    node->GetComponent<engine::Button>()->Press();
  }
  // The close tween and the bus.
  void Settle() { Step(30); }

  std::vector<std::string> heard;
  std::vector<int> unlocked;
};

TEST_F(Fragment1Test, TooFewKeysLeadToALevelThatGivesKeys) {
  HoldKeys(3);
  // The window shows the two numbers it is given, while HoldKeys sets the player's real stock.
  // Both are 3 here, and the stock is read again at the end to show that nothing was paid.
  Fragment1Controller* window = Fragment1Controller::Open(3, 5, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window->KeyText.Get()), "3/5");
  EXPECT_EQ(TextOf(window->_buttonText.Get()), Localized("&key.UI_button_find"));
  EXPECT_TRUE(window->_buttonKey->ActiveSelf());

  Tap(window, "Fragment1/Button");
  Settle();
  EXPECT_FALSE(Open());
  // The order counts: the level window has to be told to close before the map is asked to scroll
  // to a level with a key.
  EXPECT_EQ(heard, (std::vector<std::string>{"CLOSE_LEVEL_PROPERY_WINDOW", "SCROLL_TO_1ST_KEY_LEVEL_CELL"}));
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(KeyModel::PlayerKeys(), 3);
}

TEST_F(Fragment1Test, EnoughKeysPayForTheRoundAndAnnounceTheRestaurantItOpens) {
  // A level costs the keys given by the round before its own. C is in round 2 and costs round 1's
  // 1 key; D is in round 3 and costs round 2's 2 keys. So maxRound is one below the level's round,
  // and paying raises it by one.
  struct Case {
    const char* what;
    int maxRound;
    Level level;
    int keys;
    int expectedMap;
  } cases[] = {
      {"a later round of an open restaurant", 1, C, 1, -1},
      {"the first round of the next restaurant", 2, D, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlocked.clear();
    Mgr().SetMaxRoundId(c.maxRound);
    HoldKeys(c.keys);
    // Entering again builds the world for the new highest round. At reads the world member, so the
    // level is fetched only after this.
    world = Enter();
    auto level = At(c.level);
    ASSERT_EQ(level->KeysCost(), c.keys);
    Fragment1Controller* window = Fragment1Controller::Open(c.keys, level->KeysCost(), level);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->KeyText.Get()), std::to_string(c.keys) + "/" + std::to_string(c.keys));
    EXPECT_EQ(TextOf(window->_buttonText.Get()), Localized("&key.UI_frag_more_popup_title_text"));
    EXPECT_FALSE(window->_buttonKey->ActiveSelf());

    Tap(window, "Fragment1/Button");
    Tap(window, "Fragment1/Button");  // a second tap during the close tween pays nothing more
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(KeyModel::PlayerKeys(), 0);
    EXPECT_EQ(Mgr().MaxRoundId(), c.maxRound + 1);
    // The event is sent in both cases. It carries -1 when the round belongs to a restaurant that
    // is already open, and the new restaurant's id otherwise.
    EXPECT_EQ(unlocked, std::vector<int>{c.expectedMap});
    EXPECT_TRUE(heard.empty());
  }
}

TEST_F(Fragment1Test, EnoughKeysWithoutALevelOnlyClose) {
  HoldKeys(5);
  // 5 of 5 is enough, but without a level there is no round to pay for, so the button neither
  // takes keys nor sends the player looking for more.
  Fragment1Controller* window = Fragment1Controller::Open(5, 5, nullptr);
  ASSERT_NE(window, nullptr);
  Tap(window, "Fragment1/Button");
  Settle();
  EXPECT_FALSE(Open());
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(KeyModel::PlayerKeys(), 5);
}

TEST_F(Fragment1Test, TheCountAloneAlwaysFindsKeys) {
  // This form takes no cost. Four keys would cover C's price of 1, yet the button still offers to
  // find keys and does not pay.
  Fragment1Controller* window = Fragment1Controller::Open(4, At(C));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextOf(window->KeyText.Get()), "4");
  EXPECT_EQ(TextOf(window->_buttonText.Get()), Localized("&key.UI_button_find"));
  EXPECT_TRUE(window->_buttonKey->ActiveSelf());
  Tap(window, "Fragment1/Button");
  Settle();
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(unlocked.empty());
}

TEST_F(Fragment1Test, TheCloseButtonOnlyCloses) {
  HoldKeys(5);
  // With these arguments the main button would pay, so the untouched keys show that the close
  // button takes another path.
  Fragment1Controller* window = Fragment1Controller::Open(5, 5, At(C));
  ASSERT_NE(window, nullptr);
  Tap(window, "Fragment1/close");
  Settle();
  EXPECT_FALSE(Open());
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(KeyModel::PlayerKeys(), 5);
}

TEST_F(Fragment1Test, TheTutorialPointsAtTheButtonUntilItsStepIsDone) {
  Fragment1Controller* window = Fragment1Controller::Open(3, 5, nullptr);
  ASSERT_NE(window, nullptr);
  Step(6);  // 0.1 s: still waiting
  EXPECT_TRUE(ui.guides.worldGuides.empty());
  // Twelve more steps bring the total to 18, or 0.3 s, so the guide has to appear after 0.1 s and
  // by 0.3 s.
  Step(12);
  ASSERT_EQ(ui.guides.worldGuides.size(), 1u);
  const WorldGuideData& guide = ui.guides.worldGuides.front();
  EXPECT_EQ(guide.step, 10152);
  EXPECT_EQ(guide.subStep, 2);
  EXPECT_TRUE(guide.isSave);
  EXPECT_TRUE(guide.hasCircle);
  EXPECT_EQ(guide.target, Node(window, "Fragment1/Button"));
  ASSERT_TRUE(guide.callbackInside);
  guide.callbackInside();  // a tap inside the circle is the button's tap
  Settle();
  EXPECT_FALSE(Open());
  EXPECT_EQ(heard.size(), 2u);

  ui.guides.finishedSteps.insert(10152);
  // The guide recorded in the first half is removed, so an empty list at the end means that no new
  // one came. The 30 steps are half a second, longer than the first guide needed.
  ui.guides.worldGuides.clear();
  Fragment1Controller::Open(3, 5, nullptr);
  Step(30);
  EXPECT_TRUE(ui.guides.worldGuides.empty());
}

}  // namespace
}  // namespace worldtest
