// The claim window is a bare window: a layout naming it gets a plain window base.
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "support/engine/WorldTest.h"
#include "ui/ClaimController.h"

namespace claim_controller_test {

namespace {

class ClaimControllerTest : public testsupport::WorldTest {};

TEST_F(ClaimControllerTest, ALayoutCanAttachItByNameAndItSetsUpWithoutChildren) {
  engine::GameObject* go = engine::GameObject::Create("Claim", nullptr, true);
  auto* claim = dynamic_cast<ClaimController*>(engine::ComponentRegistry::AddTo(go, "ClaimController"));
  ASSERT_NE(claim, nullptr);
  claim->SetUpWindow();
  claim->OpenWindow();
  EXPECT_TRUE(claim->mIsOpen);
  claim->CloseWindow(true);
  EXPECT_FALSE(claim->mIsOpen);
}

}  // namespace

}  // namespace claim_controller_test
