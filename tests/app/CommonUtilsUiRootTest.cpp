// Work hosted on the UI root: the guarded click and the delayed asset release.
#include "app/CommonUtilsUiRoot.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/Object.h"
#include "support/engine/WorldTest.h"

namespace common_utils_ui_root_test {
using namespace engine;

namespace {

// Clicks a button from inside a frame's Update, as the event system does.
class Clicker : public Behaviour {
 public:
  Button* button = nullptr;
  bool armed = false;
  void Update() override {
    if (armed && button) button->onClick.Invoke();
    armed = false;
  }
};

class CommonUtilsUiRootTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    CommonUtils::SetUiRootHooks({}, {});
    WorldTest::TearDown();
  }
};

TEST_F(CommonUtilsUiRootTest, AGuardedClickShieldsTheScreenUntilTheNextFrameAndRunsOnceAtTheFrameEnd) {
  GameObject* shield = GameObject::Create("Shield");
  shield->SetActive(false);
  Ref<GameObject> shieldRef(shield);
  CommonUtils::SetUiRootHooks({}, [shieldRef] { return shieldRef.Get(); });
  Button* button = GameObject::Create("Play")->AddComponent<Button>();
  int other = 0, guarded = 0;
  button->onClick.Add([&] { ++other; });
  CommonUtils::AddClickListener(button, [&] { ++guarded; });
  auto* clicker = GameObject::Create("Clicker")->AddComponent<Clicker>();
  clicker->button = button;
  Step();
  bool shieldUpAtClick = false;
  int guardedAtClick = -1;
  button->onClick.Add([&] {
    shieldUpAtClick = shield->ActiveSelf();
    guardedAtClick = guarded;
  });
  clicker->armed = true;
  Step();
  EXPECT_TRUE(shieldUpAtClick);
  EXPECT_EQ(guardedAtClick, 0);  // the action waits for the end of the frame
  EXPECT_EQ(other, 1);
  EXPECT_EQ(guarded, 1);
  EXPECT_TRUE(shield->ActiveSelf());  // until the next frame
  Step(2);
  EXPECT_FALSE(shield->ActiveSelf());
  EXPECT_EQ(guarded, 1);

  // A button destroyed before the frame ends never runs its action.
  button->onClick.Add([&] { DestroyImmediate(button->gameObject()); });
  clicker->armed = true;
  Step(2);
  EXPECT_EQ(guarded, 1);
}

TEST_F(CommonUtilsUiRootTest, WithoutAShieldTheClickRunsAtOnceAndWithoutARootNothingIsReleased) {
  Button* button = GameObject::Create("Play")->AddComponent<Button>();
  int guarded = 0;
  CommonUtils::AddClickListener(button, [&] { ++guarded; });
  button->onClick.Invoke();
  EXPECT_EQ(guarded, 1);
  CommonUtils::DelayClearUnused();  // logs once, no crash

  auto* root = GameObject::Create("UIRoot")->AddComponent<Behaviour>();
  Ref<Behaviour> rootRef(root);
  CommonUtils::SetUiRootHooks([rootRef] { return rootRef.Get(); }, {});
  CommonUtils::DelayClearUnused();
  Step(3, 1.0);  // the release runs on the root two seconds later
}

}  // namespace

}  // namespace common_utils_ui_root_test
