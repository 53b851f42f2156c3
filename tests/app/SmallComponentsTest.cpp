/*
 * Tests small helpers that have little to do with each other: hashing, colour constants, two
 * components that follow or watch another object, and random tips. The hash and colour tests
 * compare fixed tables and need no world. The component tests place objects, step a frame and look
 * at the result, once with references set in code and once with references resolved from a layout.
 * The tip tests plug in a fake localization that counts its lookups, which makes the caching
 * visible.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "app/DistanceWatcher.h"
#include "app/EColor.h"
#include "app/GameTextUtils.h"
#include "app/PositionFollower.h"
#include "app/Sha1.h"
#include "support/engine/WorldTest.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Transform.h"
#include "engine/Math.h"

namespace small_components_test {

using engine::GameObject;
using engine::Vector3;

namespace {

TEST(Sha1Test, DigestsTheUtf8Bytes) {
  struct Case {
    const char* text;
    const char* hex;
    const char* base64;
  };
  // The last text is one character but two bytes in UTF-8, so its digest shows that bytes are
  // hashed. A null base64 skips that comparison.
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "2jmj7l5rSw0yVb/vlWAYkK/YBwk="},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
      {"\xC3\xA9", "bf15be717ac1b080b4f1c456692825891ff5073d", nullptr},  // "é"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sha1::HashEx(c.text), c.hex) << c.text;
    if (c.base64) {
      EXPECT_EQ(Sha1::Hash(c.text), c.base64) << c.text;
    }
  }
  // A SHA-1 digest has 20 bytes, and Base64 turns each started group of three into four
  // characters: 7 groups give 28.
  EXPECT_EQ(Sha1::Hash("any").size(), 28u);
}

TEST(EColorTest, ChannelsAreTheByteValuesOver255) {
  struct Case {
    Color color;
    int r, g, b;
  };
  using Corvane::EColor;
  const Case cases[] = {
      {EColor::NOT_HAS_COINS, 255, 101, 101},      {EColor::TABVIEW_CLOSE_TEXT, 255, 255, 255},
      {EColor::TABVIEW_CLOSE_SHADOW, 123, 72, 39}, {EColor::TABVIEW_OPEN_TEXT, 166, 80, 26},
      {EColor::TABVIEW_OPEN_SHADOW, 255, 191, 40}, {EColor::BUTTON_GREEN_TEXT, 40, 68, 22},
      {EColor::BUTTON_GREEN_SHADOW, 151, 212, 74}, {EColor::BUTTON_GRAY_TEXT, 38, 59, 83},
      {EColor::BUTTON_GRAY_SHADOW, 162, 183, 207},
  };
  for (const Case& c : cases) {
    // For example, a byte value of 101 must come out as 101 / 255, about 0.396.
    EXPECT_FLOAT_EQ(c.color.r, c.r / 255.f);
    EXPECT_FLOAT_EQ(c.color.g, c.g / 255.f);
    EXPECT_FLOAT_EQ(c.color.b, c.b / 255.f);
    EXPECT_FLOAT_EQ(c.color.a, 1.f);
  }
}

class FollowerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    target = GameObject::Create("Target");
    self = GameObject::Create("Self");
  }
  GameObject* target = nullptr;
  GameObject* self = nullptr;
};

TEST_F(FollowerTest, DistanceWatcherHidesItsObjectWithinReach) {
  struct Case {
    float distance;
    bool staysActive;
  };
  // The limit itself does not count as within reach: 1.4 hides the object, exactly 1.5 leaves it
  // active.
  for (const Case& c : {Case{1.4f, false}, Case{1.5f, true}, Case{0.f, false}}) {
    // An earlier pass may have hidden the object, and an inactive one gets no update, so it is
    // switched on again before each step.
    self->SetActive(true);
    self->transform()->SetPosition({0, 0, 0});
    target->transform()->SetPosition({0, c.distance, 0});
    // The object is reused in every pass, so this keeps it at one watcher instead of adding
    // another each time.
    auto* watcher = self->GetOrAddComponent<DistanceWatcher>();
    watcher->reference = target->transform();
    Step();
    EXPECT_EQ(self->ActiveSelf(), c.staysActive) << c.distance;
  }
  // A missing or destroyed reference hides it at once.
  self->SetActive(true);
  engine::DestroyImmediate(target);
  Step();
  EXPECT_FALSE(self->ActiveSelf());
}

TEST_F(FollowerTest, PositionFollowerCopiesTheWorldPositionOnly) {
  GameObject* parent = GameObject::Create("Parent");
  // The scaled parent separates world from local position: reaching world {4, 6, 8} takes a local
  // position of {2, 3, 4}. Copying the target's numbers into the local position would end at {8,
  // 12, 16}.
  parent->transform()->SetLocalScale({2, 2, 2});
  self->SetParent(parent);
  self->transform()->SetLocalScale({3, 3, 3});
  auto* follower = self->AddComponent<PositionFollower>();
  Step();  // no reference: nothing happens
  EXPECT_EQ(self->transform()->LocalPosition(), Vector3(0, 0, 0));

  follower->reference = target->transform();
  target->transform()->SetPosition({4, 6, 8});
  Step();
  EXPECT_TRUE(engine::Approximately(self->transform()->Position(), {4, 6, 8}));
  EXPECT_EQ(self->transform()->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(FollowerTest, ReferencesComeFromTheLayoutByTheirPathInTheTree) {
  const nlohmann::json scene = nlohmann::json::parse(R"({
    "name": "Scene",
    "children": [
      {"name": "Props", "children": [{"name": "Target", "transform": {"position": [4, 6, 0]}}]},
      {"name": "Follower", "components": [{"type": "PositionFollower", "reference": "Props/Target"}]},
      {"name": "Near", "transform": {"position": [4, 7, 0]},
       "components": [{"type": "DistanceWatcher", "reference": "Props/Target"}]},
      {"name": "Far", "transform": {"position": [0, 0, 0]},
       "components": [{"type": "DistanceWatcher", "reference": "Props/Target"}]},
      {"name": "Lost", "components": [{"type": "DistanceWatcher", "reference": "Props/Nothing"}]}
    ]})");
  GameObject* root = engine::Layout::Build(scene);
  ASSERT_NE(root, nullptr);
  // This local hides the fixture's target, another object with the same name outside the layout.
  // The path starts below the root, so "Scene" is not part of it.
  GameObject* target = root->Find("Props/Target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(root->Find("Follower")->GetComponent<PositionFollower>()->reference.Get(), target->transform());
  Step();
  EXPECT_TRUE(engine::Approximately(root->Find("Follower")->transform()->Position(), {4, 6, 0}));
  // Near is 1 unit from the target at {4, 6, 0}, below the limit of 1.5. Far is about 7.2 units
  // away.
  EXPECT_FALSE(root->Find("Near")->ActiveSelf()) << "within reach of its reference";
  EXPECT_TRUE(root->Find("Far")->ActiveSelf()) << "its reference is found, and far away";
  EXPECT_FALSE(root->Find("Lost")->ActiveSelf()) << "a path that finds nothing leaves no reference";
}

// Connects a fake localization that returns "locale:key", so a tip shows which locale it was
// looked up in.
class GameTextUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cache is static, so tips left by another test would be returned without a lookup and
    // spoil the count.
    Corvane::GameTextUtils::localTipsDict.clear();
    Corvane::GameTextUtils::SetLocalization({
        [this] { return locale; },
        [this](const std::string& key, const std::string& loc) {
          ++lookups;
          return loc + ":" + key;
        },
    });
  }
  void TearDown() override {
    // The callbacks hold this fixture's address, so they must be disconnected before the object is
    // destroyed.
    Corvane::GameTextUtils::SetLocalization({});
    Corvane::GameTextUtils::localTipsDict.clear();
  }
  std::string locale = "en";
  int lookups = 0;
};

TEST_F(GameTextUtilsTest, TipsComeFromTheCurrentLocaleOnly) {
  ASSERT_EQ(Corvane::GameTextUtils::tips.size(), 12u);
  EXPECT_EQ(Corvane::GameTextUtils::tips.front(), "&key.UI_tips_text1");
  EXPECT_EQ(Corvane::GameTextUtils::tips.back(), "&key.UI_tips_text12");

  std::set<std::string> seen;
  // With even draws, the chance that 300 calls miss one of the 12 tips is below one in a billion.
  for (int i = 0; i < 300; ++i) seen.insert(Corvane::GameTextUtils::GetRandomTip());
  EXPECT_EQ(seen.size(), 12u);  // every tip turns up
  EXPECT_TRUE(seen.count("en:&key.UI_tips_text7"));
  // The first call looks up all 12 tips for the locale and stores them; the other 299 add no
  // lookups.
  EXPECT_EQ(lookups, 12);  // cached after the first call

  locale = "fr";
  const std::string tip = Corvane::GameTextUtils::GetRandomTip();
  // rfind with position 0 can match only at the start, so this is a prefix test; the tip's number
  // is random.
  EXPECT_EQ(tip.rfind("fr:&key.UI_tips_text", 0), 0u) << tip;
  // The French list replaces the English one, so the cache holds one locale at a time.
  EXPECT_EQ(Corvane::GameTextUtils::localTipsDict.size(), 1u);
  EXPECT_TRUE(Corvane::GameTextUtils::localTipsDict.count("fr"));
}

// Uses no fixture, so nothing is connected. The result does not depend on test order, because the
// fixture disconnects and clears the cache when it finishes.
TEST(GameTextUtilsUnconnected, WithoutLocalizationEveryTipIsEmpty) {
  EXPECT_EQ(Corvane::GameTextUtils::GetRandomTip(), "");
}

}  // namespace

}  // namespace small_components_test
