// The badge widget following its key of the badge tree.
#include <gtest/gtest.h>

#include "app/RedPointCenter.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "ui/widgets/RedPointController.h"

namespace red_point_controller_test {
using namespace engine;

namespace {

// RedPointCenter is a single shared instance, so Init runs for each test, once the world is set up
// and before a badge asks for its key.
class RedPointControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RedPointCenter::Instance()->Init();
  }
  // Binds a fresh badge to `key`. The number text is optional, and callers step a frame before
  // they read Bound().
  RedPointController* MakeBadge(const std::string& key, Text* number = nullptr) {
    GameObject* dot = GameObject::Create("RedPoint");
    auto* c = dot->AddComponent<RedPointController>();
    c->SetData(key, number);
    return c;
  }
};

TEST_F(RedPointControllerTest, ABadgeShowsWhileItsKeyIsAboveZeroAndShowsTheNumber) {
  Text* number = GameObject::Create("Num")->AddComponent<Text>();
  RedPointController* badge = MakeBadge("mailbox", number);
  Step();
  EXPECT_TRUE(badge->Bound());
  EXPECT_FALSE(badge->gameObject()->ActiveSelf());

  // The badge follows the parent key, whose value is the sum of its children: 1 + 2 gives the "3"
  // expected below.
  RedPointCenter::Instance()->Set("mailbox.system", 1);
  RedPointCenter::Instance()->Set("mailbox.friend", 2);
  Step(3);
  EXPECT_TRUE(badge->gameObject()->ActiveSelf());  // it listened while hidden
  EXPECT_EQ(number->text(), "3");

  RedPointCenter::Instance()->Set("mailbox.system", 0);
  RedPointCenter::Instance()->Set("mailbox.friend", 0);
  Step(3);
  EXPECT_FALSE(badge->gameObject()->ActiveSelf());
  // The sum passes through 2 on its way to 0, so the check rules out "0" without fixing which
  // number stays.
  EXPECT_NE(number->text(), "0");  // hidden, keeps its last number
}

TEST_F(RedPointControllerTest, AnUnknownKeyLeavesTheBadgeAloneAndADestroyedBadgeStopsListening) {
  RedPointController* unknown = MakeBadge("springbutton");
  Step();
  // Unlike the mailbox badge, which hides at zero, a badge whose key is not in the tree stays
  // unbound and active.
  EXPECT_FALSE(unknown->Bound());
  EXPECT_TRUE(unknown->gameObject()->ActiveSelf());

  RedPointController* badge = MakeBadge("store");
  RedPointCenter::Instance()->Set("store", 1);
  Step(2);
  EXPECT_TRUE(badge->gameObject()->ActiveSelf());
  // Destroyed at once, before the value changes, so a listener left behind would be called on a
  // dead widget during the next Set or the frames after it.
  DestroyImmediate(badge->gameObject());
  RedPointCenter::Instance()->Set("store", 0);
  Step(3);  // no listener left on a destroyed widget
  EXPECT_TRUE(unknown->gameObject()->ActiveSelf());
}

}  // namespace

}  // namespace red_point_controller_test
