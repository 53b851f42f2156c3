/*
 * Tests a tree of counters under dotted keys, where leaves are set directly and ancestors follow
 * from their children. Changes arrive as REDPOINT events through the dispatcher, and the fixture
 * records them as pairs of index and value. After a Set made between frames, the ancestors' events
 * come with the first step and the leaf's own with the second, so tests that want both step twice.
 */
#include "app/RedPointCenter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCfgModel.h"
#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace red_point_test {

namespace {

using Badge = std::pair<int, int>;  // index, value
using Badges = std::vector<Badge>;

class RedPointTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    EventDispatcher::Instance()->AddEventListener("REDPOINT", [this](BaseEvent& e) {
      // The cast relies on REDPOINT being raised with a RedPointEvent and nothing else.
      auto& badge = static_cast<RedPointEvent&>(e);
      heard.emplace_back(badge.Index, badge.Value);
    });
    center = RedPointCenter::Instance();
    // Set is ignored until Init has built the tree, so this has to come before the test body.
    center->Init();
  }
  // The events delivered over the next frame.
  Badges Frame() {
    // Cleared first, so the result holds this step's events alone. Tests that call Step directly
    // let events pile up in heard instead.
    heard.clear();
    Step();
    return heard;
  }
  // The result of FindKey is used unchecked, so the key must be in the tree.
  static int Index(const std::string& key) { return RedPointCenter::Instance()->FindKey(key)->Index; }

  RedPointCenter* center = nullptr;
  Badges heard;
};

TEST_F(RedPointTest, InitLinksEveryKeyUnderItsNearestAncestor) {
  struct Row {
    const char* key;
    const char* parent;
    bool leaf;
  };
  // Rows stand in index order, because the loop compares each node's Index with its row number:
  // menu.set is row 5 and must have Index 5. A new key therefore has to go in at its own place.
  const std::vector<Row> table = {
      {"dailyTask", nullptr, true},          {"achievement", nullptr, true},
      {"menu", nullptr, false},              {"menu.dailybonus", "menu", true},
      {"menu.fbfriends", "menu", true},      {"menu.set", "menu", false},
      {"menu.set.contact_us", "menu.set", true}, {"mailbox", nullptr, false},
      {"mailbox.system", "mailbox", true},   {"mailbox.friend", "mailbox", true},
      {"endless", nullptr, true},            {"xmasbutton", nullptr, false},
      {"xmasbutton.snow", "xmasbutton", true}, {"xmasbutton.bell", "xmasbutton", true},
      {"Easter2020Button", nullptr, true},   {"Halloween2020Button", nullptr, true},
      {"RogueLikeStageButton", nullptr, true}, {"store", nullptr, true},
      {"storeNewChef", nullptr, true},       {"halloween", nullptr, true},
  };
  ASSERT_EQ(center->RedPointCfgs->Count(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    Corvane::RedPointConfig* node = center->FindKey(table[i].key);
    ASSERT_NE(node, nullptr) << table[i].key;
    EXPECT_EQ(node->Key, table[i].key);
    EXPECT_EQ(node->Index, static_cast<int>(i)) << table[i].key;
    EXPECT_EQ(node->Leaf, table[i].leaf) << table[i].key;
    EXPECT_TRUE(node->IsSumValue);
    EXPECT_EQ(node->Value, 0);
    if (table[i].parent) {
      ASSERT_NE(node->Parent, nullptr) << table[i].key;
      EXPECT_EQ(node->Parent->Key, table[i].parent);
      // The link is checked in both directions, from child to parent and back.
      EXPECT_EQ(node->Parent->Children.Find(table[i].key), node);
    } else {
      EXPECT_EQ(node->Parent, nullptr) << table[i].key;
    }
  }
  // The three are dailybonus, fbfriends and set; contact_us belongs to menu.set and is not counted
  // here.
  EXPECT_EQ(center->FindKey("menu")->Children.Count(), 3u);

  // A second Init changes nothing.
  center->Set("store", 4);
  center->Init();
  // A rebuilt tree would have brought the value back to 0.
  EXPECT_EQ(center->Get("store"), 4);
}

TEST_F(RedPointTest, AncestorsSumAtOnceAndTheLeafIsAnnouncedAfterTheFrame) {
  center->Set("mailbox.system", 1);
  EXPECT_EQ(center->Get("mailbox"), 1);  // ancestors follow at once
  // The ancestor's event is queued during Set; the leaf's is raised at the end
  // of the frame and delivered one bus step later.
  EXPECT_EQ(Frame(), (Badges{{Index("mailbox"), 1}}));
  EXPECT_EQ(Frame(), (Badges{{Index("mailbox.system"), 1}}));
  EXPECT_EQ(Frame(), Badges{});

  // Both children now count: 1 + 1 = 2. Clearing system below takes the sum back to 1.
  center->Set("mailbox.friend", 1);
  EXPECT_EQ(center->Get("mailbox"), 2);
  center->Set("mailbox.system", 0);
  EXPECT_EQ(center->Get("mailbox"), 1);
  Step(2);
  // Events are not merged: mailbox is announced with 2 and then 1, although both changes fell
  // between the same two frames. The leaves follow a step later, in the order they were set.
  EXPECT_EQ(heard, (Badges{{Index("mailbox"), 2}, {Index("mailbox"), 1}, {Index("mailbox.friend"), 1},
                           {Index("mailbox.system"), 0}}));
}

TEST_F(RedPointTest, OnlyTheChangedPathIsAnnounced) {
  center->Set("menu.set.contact_us", 1);
  Step(2);
  // Ancestors are announced from the nearest one upwards, menu.set before menu.
  EXPECT_EQ(heard, (Badges{{Index("menu.set"), 1}, {Index("menu"), 1}, {Index("menu.set.contact_us"), 1}}));

  heard.clear();
  center->Set("menu.fbfriends", 1);
  Step(2);
  // The sum for menu is 1 from menu.set plus 1 from fbfriends. The sibling menu.set did not change
  // and stays silent.
  EXPECT_EQ(heard, (Badges{{Index("menu"), 2}, {Index("menu.fbfriends"), 1}}));
  EXPECT_EQ(center->Get("menu.set"), 1);

  // The same value again raises nothing.
  heard.clear();
  center->Set("menu.fbfriends", 1);
  Step(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(RedPointTest, InnerNodesAndUnknownKeysAreRefused) {
  // An inner node's value comes from its children, so setting it directly is refused. The next key
  // is not in the tree at all.
  center->Set("menu", 1);
  center->Set("springbutton", 3);
  Step(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(center->Get("menu"), 0);
  EXPECT_EQ(center->Get("springbutton"), 0);
  EXPECT_EQ(center->FindKey("springbutton", true), nullptr);
}

TEST_F(RedPointTest, NonSummingNodeOnlyTellsWhetherAnyChildIsSet) {
  center->FindKey("xmasbutton")->IsSumValue = false;
  center->Set("xmasbutton.snow", 1);
  EXPECT_EQ(center->Get("xmasbutton"), 1);
  Step(2);
  heard.clear();

  center->Set("xmasbutton.snow", 2);
  center->Set("xmasbutton.bell", 5);
  // Summing would give 2 + 5 = 7; with the flag off, any child above zero gives just 1.
  EXPECT_EQ(center->Get("xmasbutton"), 1);
  Step(2);
  // The parent stayed at 1, so only the leaves are announced.
  EXPECT_EQ(heard, (Badges{{Index("xmasbutton.snow"), 2}, {Index("xmasbutton.bell"), 5}}));

  heard.clear();
  center->Set("xmasbutton.snow", 0);
  center->Set("xmasbutton.bell", 0);
  Step(2);
  // Clearing snow leaves bell at 5 and the parent at 1. Clearing bell then turns the parent to 0,
  // hence a single event for it.
  EXPECT_EQ(heard, (Badges{{Index("xmasbutton"), 0}, {Index("xmasbutton.snow"), 0}, {Index("xmasbutton.bell"), 0}}));
}

TEST_F(RedPointTest, SetDuringAFrameAnnouncesTheLeafAtThatFramesEnd) {
  struct Setter : engine::Behaviour {
    void Update() override {
      if (!done) RedPointCenter::Instance()->Set("store", 2);
      done = true;
    }
    bool done = false;
  };
  engine::GameObject::Create("Setter")->AddComponent<Setter>();
  Step();  // Set runs in Update; the leaf's event is raised at this frame's end
  // The store key has no parent, so its own event is the only one.
  EXPECT_EQ(Frame(), (Badges{{Index("store"), 2}}));
}

TEST(RedPointBeforeInit, SetAndGetOfAnUninitialisedTreeDoNothing) {
  // The fixture would call Init, so this test does without it and resets the world itself, in case
  // an earlier test left a built tree.
  engine::World::Reset();
  RedPointCenter* center = RedPointCenter::Instance();
  center->Set("store", 1);
  EXPECT_EQ(center->Get("store"), 0);
  EXPECT_EQ(center->FindKey("store"), nullptr);
  engine::World::Reset();
}

}  // namespace

}  // namespace red_point_test
