#include "activity/rush/HamburgerRushWindows.h"

// The windows are made in SeasonalRushWindows.cpp with the other rushes',
// as is InstallHamburgerRushWindows(); here they get the names the layouts
// open them by.
#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushMainUIController, HamburgerRushMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailNoticeController, HamburgerRushFailNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushHelpUIController, HamburgerRushHelpUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushButtonController, HamburgerRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailUIController, HamburgerRushFailUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushTipRewardController, HamburgerRushTipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFloatingObjectController, HamburgerRushFloatingObjectController);
