// The shared chef character's skin follows the Christmas event when it is created.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "support/engine/WorldTest.h"
#include "ui/CommonNpcController.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace common_npc_controller_test {
using namespace engine;

namespace {

// The model names both skins the test expects, so a wrong choice shows up as the other name.
std::shared_ptr<const SkeletonModel> ChefModel() {
  return SkeletonModel::Parse(nlohmann::json::parse(R"({"name": "RM_Chef_SkeletonData",
    "animations": [{"name": "idle", "duration": 1}], "skins": ["Normal", "Christmas"]})"), "test");
}

class CommonNpcControllerTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    // ChristmasOpen hands out a reference to one shared hook, so a function left in it would
    // decide the skin in whichever test runs next.
    ChefAvatar::ChristmasOpen() = nullptr;
    WorldTest::TearDown();
  }
};

TEST_F(CommonNpcControllerTest, TheSkinIsChosenWhenTheComponentIsCreated) {
  struct Case {
    const char* what;
    std::function<bool()> open;
    const char* skin;
  } cases[] = {
      {"event open", [] { return true; }, "Christmas"},
      {"event closed", [] { return false; }, "Normal"},
      {"no event model", nullptr, "Normal"},
  };
  for (const Case& c : cases) {
    // The hook has to be in place before the controller is added, because the skin is read from it
    // at creation. The third case stores an empty function, which must count as closed.
    ChefAvatar::ChristmasOpen() = c.open;
    GameObject* go = GameObject::Create("Chef");
    auto* figure = go->AddComponent<SkeletonFigure>();
    figure->SetData(ChefModel());
    figure->Rebuild();
    auto* npc = go->AddComponent<CommonNpcController>();
    Step();
    EXPECT_EQ(npc->_skeletonGraphic.Get(), figure) << c.what;
    // An assertion rather than an expectation, since the next line dereferences the rig.
    ASSERT_NE(figure->Rig(), nullptr) << c.what;
    EXPECT_EQ(figure->Rig()->SkinInUse(), c.skin) << c.what;
  }
}

TEST_F(CommonNpcControllerTest, AnObjectWithoutAFigureIsLeftAlone) {
  // The event is open here, so the missing figure is the only reason for nothing being picked up.
  ChefAvatar::ChristmasOpen() = [] { return true; };
  auto* npc = GameObject::Create("NoChef")->AddComponent<CommonNpcController>();
  Step();
  EXPECT_EQ(npc->_skeletonGraphic.Get(), nullptr);
}

}  // namespace

}  // namespace common_npc_controller_test
