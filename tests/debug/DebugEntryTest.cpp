// The debug entries as the game wires them: the lobby's button, the HUD's
// question, and the switches the overlays and the hourly bonus read.
#include "DebugFixture.h"
#include "debug/DebugInstall.h"
#include "debug/DebugModel.h"
#include "debug/DebugUiController.h"
#include "debug/GameDebugModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelDebugSeam.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/quality/DiagnosticSources.h"

namespace debugtest {
namespace {

using namespace Corvane;

class DebugEntryTest : public DebugFixture {
 protected:
  // The tools are installed after the base set-up, so each test starts with them in place exactly
  // once.
  void SetUp() override {
    DebugFixture::SetUp();
    InstallDebugTools();
  }
  // A lobby's debug button as the main window attaches it, after its first frame.
  engine::GameObject* LobbyButton() {
    // The node gets its button component before the feature is attached to it. The frame that
    // follows lets the attached controller run its set-up, where it decides whether to show.
    engine::GameObject* node = engine::GameObject::Create("DebugButton");
    node->AddComponent<engine::Button>();
    MainUIServices::Features().AttachDebugButton(node->transform());
    Step();
    return node;
  }
};

TEST_F(DebugEntryTest, TheLobbyButtonShowsInADevelopmentBuildUntilDebugIsClosed) {
  engine::GameObject* button = LobbyButton();
  EXPECT_NE(button->GetComponent<DebugButtonController>(), nullptr);
  EXPECT_TRUE(button->ActiveSelf());
  Press(button->transform());
  EXPECT_TRUE(IsOpen(DebugUiController::kPath)) << "a tap opens the menu";

  // The switch is read at set-up only: the button already on screen stays, and a newly attached
  // one comes up hidden.
  DebugModel::Instance()->CloseDebug = true;
  EXPECT_TRUE(button->ActiveSelf()) << "decided at its set-up only";
  EXPECT_FALSE(LobbyButton()->ActiveSelf()) << "hidden at the next set-up";
}

TEST_F(DebugEntryTest, TheLobbyButtonStaysHiddenOutsideADevelopmentBuild) {
  // The build kind has to change before the button is made, since a later change would not be
  // looked at.
  engine::Application::SetDevelopmentBuild(false);
  EXPECT_FALSE(LobbyButton()->ActiveSelf());
}

TEST_F(DebugEntryTest, TheHudAndTheOverlaysReadTheModelsSwitches) {
  DebugModel* model = DebugModel::Instance();
  EXPECT_TRUE(LevelDebugServices::Get().ShowDebugButton());
  EXPECT_FALSE(DiagnosticSources::Get().CloseDebug());
  EXPECT_TRUE(DiagnosticSources::Get().CloseFPS()) << "the frame-rate overlay starts off";
  EXPECT_FALSE(HourlyBonusServices::Debug().OpenAllModule());

  // The same getters are asked again after the model changes, which shows that they read its
  // switches at each call and keep no copy.
  model->CloseFPS = false;
  model->OpenAllModule = true;
  EXPECT_FALSE(DiagnosticSources::Get().CloseFPS());
  EXPECT_TRUE(HourlyBonusServices::Debug().OpenAllModule());

  model->CloseDebug = true;
  EXPECT_TRUE(DiagnosticSources::Get().CloseDebug());
  EXPECT_FALSE(LevelDebugServices::Get().ShowDebugButton());

  engine::Application::SetDevelopmentBuild(false);
  // Debug is opened again so that the build kind is the only thing left that can hide the button.
  model->CloseDebug = false;
  EXPECT_FALSE(LevelDebugServices::Get().ShowDebugButton()) << "only a development build";
}

TEST_F(DebugEntryTest, TheHudsClickOpensTheLevelWindowOnItsLevel) {
  // The model keeps the level's address, as the pointer comparison below shows, so the level must
  // stay alive while the window uses it.
  LevelCollection level(1011, {}, {}, 0, static_cast<EActivityType>(0), false);
  LevelDebugServices::Get().OpenLevelDebug(&level);
  Step();
  EXPECT_TRUE(IsOpen(GameDebugUIController::kPath));
  EXPECT_EQ(GameDebugModel::Instance()->LevelCollection, &level);
}

TEST_F(DebugEntryTest, ASecondInstallAddsNoLayer) {
  // Both addresses are taken after the install in the set-up. A second install that wrapped the
  // services once more would make these getters return another object.
  IMainUIFeatures* features = &MainUIServices::Features();
  IDiagnosticSources* sources = &DiagnosticSources::Get();
  InstallDebugTools();
  EXPECT_EQ(&MainUIServices::Features(), features);
  EXPECT_EQ(&DiagnosticSources::Get(), sources);
}

}  // namespace
}  // namespace debugtest
