// In a level, the pause window's discard button opens the settings' discard
// mode pop-up over it.
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "level/driver/LevelDriverTest.h"
#include "level/ui/PauseController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace leveldrivertest {
namespace {

using PauseDiscardModeTest = LevelDriverTest;

TEST_F(PauseDiscardModeTest, TheDiscardButtonOpensTheSettingsDiscardModePopUp) {
  EnterLevel(1011);
  ClientMgr::Instance()->EnterWorld(1);
  auto* pause = UIManager::Instance()->OpenWindow<PauseController>(PauseController::kPath, UIWindowType::PopupTip);
  ASSERT_NE(pause, nullptr);
  pause->Init(Level(), false);
  ASSERT_TRUE(pause->CookingDiscardButton);
  pause->CookingDiscardButton->Press();
  // The settings' pop-up, opened by its layout's name.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("CookingDiscard/CookingDiscardSelectControl"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(PauseController::kPath)) << "over the pause window";
}

}  // namespace
}  // namespace leveldrivertest
