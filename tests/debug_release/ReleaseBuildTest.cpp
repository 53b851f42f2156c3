// A release build has no debug entry, no HUD debug button and no debug
// pop-up path: this executable compiles the units that decide them with
// NDEBUG (as the release build does) over the debug-built game layer below.
#ifndef NDEBUG
#error "these tests are compiled as a release build (NDEBUG)"
#endif

#include <gtest/gtest.h>

#include "debug/DebugGeneralTabs.h"
#include "debug/DebugInstall.h"
#include "debug/DebugModel.h"
#include "debug/DebugUiController.h"
#include "debug/GameDebugModel.h"
#include "debug/TestBehaviours.h"
#include "debug/TestNetwork.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryUtils.h"
#include "level/ui/GameUIController.h"
#include "level/ui/LevelDebugSeam.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "lobby/idfa/IDFAManager.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/quality/DiagnosticSources.h"
#include "support/engine/WorldTest.h"

#ifdef GAME_DEBUG_TOOLS
#error "the debug tools' headers declare nothing in a release build"
#endif

namespace {

using namespace Corvane;

// The debug pop-up paths and the HUD's debug click are not compiled in.
template <class T>
concept HasIdfaDebugPop = requires(T& t) { t.DEBUG_TryPop(); };
template <class T>
concept HasRemoveAdsDebugPop = requires(T& t, const Config::ShopConfig& shop) { t.Debug_TryPopRewardUi(shop, ""); };
template <class T>
concept HasHudDebugClick = requires(T& t) { t.OnClickDebug(); };
static_assert(!HasIdfaDebugPop<IDFAManager>);
static_assert(!HasRemoveAdsDebugPop<RemoveAdsModel>);
static_assert(!HasHudDebugClick<GameUIController>);
// Nor the card-pack lottery's debug switch of the menu's catalogue.
template <class T>
concept HasLotteryDebugSwitch = requires { T::debugLottery; };
static_assert(!HasLotteryDebugSwitch<GalleryUtils>);

class ReleaseBuildTest : public testsupport::WorldTest {};

TEST_F(ReleaseBuildTest, TheInstallWiresNoDebugEntry) {
  InstallDebugTools();
  EXPECT_FALSE(engine::Application::IsDevelopmentBuild());

  // The lobby's debug button is hidden and gets no controller.
  engine::GameObject* button = engine::GameObject::Create("DebugButton");
  button->AddComponent<engine::Button>();
  MainUIServices::Features().AttachDebugButton(button->transform());
  Step();
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(button->GetComponents<engine::Behaviour>().size(), 1u) << "only its button";

  // The HUD shows no debug button and a click would open nothing.
  EXPECT_FALSE(LevelDebugServices::Get().ShowDebugButton());

  // The overlays and the hourly bonus answer as without a debug panel.
  EXPECT_FALSE(DiagnosticSources::Get().CloseDebug());
  EXPECT_TRUE(DiagnosticSources::Get().CloseFPS());
  EXPECT_FALSE(HourlyBonusServices::Debug().OpenAllModule());
}

TEST_F(ReleaseBuildTest, NoDebugWindowOrBehaviourIsRegistered) {
  for (const char* name : {"DebugUiController", "DebugCellUiController", "DebugCellUi1Controller",
                           "DebugButtonController", "GameDebugUIController", "GameDebugUICellController",
                           "TestNetwork", "TestDelegate", "TestFB"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(engine::ComponentRegistry::Has(name));
  }
}

}  // namespace
