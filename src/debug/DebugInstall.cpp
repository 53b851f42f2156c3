/*
 * Puts debug behaviour behind the seams the game already calls; with NDEBUG defined,
 * InstallDebugTools is empty instead. Two of the classes are pushed as layers over what is
 * installed, the other two are set directly as the hourly bonus and level services. The switches
 * are not copied here: they are read from DebugModel at the moment of a query, so a change counts
 * from the next one.
 */
#include "debug/DebugInstall.h"

#ifndef NDEBUG

#include <memory>
#include <string>
#include <vector>

#include "debug/DebugGeneralTabs.h"
#include "debug/DebugModel.h"
#include "debug/DebugUiController.h"
#include "debug/GameDebugModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "level/ui/LevelDebugSeam.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/quality/DiagnosticSources.h"

namespace Corvane {
namespace {

class DebugMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  // A null button is ignored. The call is not passed on to the layer below.
  void AttachDebugButton(engine::Transform* button) override {
    if (button) button->gameObject()->AddComponent<DebugButtonController>();
  }
};

// Answers the two switches and hands the rest to the sources installed before.
class DebugDiagnostics final : public IDiagnosticSources {
 public:
  // Holds a reference, so the wrapped sources must outlive this object.
  explicit DebugDiagnostics(IDiagnosticSources& next) : next_(next) {}
  IDiagnosticSources& Next() const { return next_; }
  bool CloseDebug() override { return DebugModel::Instance()->CloseDebug; }
  bool CloseFPS() override { return DebugModel::Instance()->CloseFPS; }
  std::string RewardVideoStatus() override { return next_.RewardVideoStatus(); }
  std::string InterstitialStatus() override { return next_.InterstitialStatus(); }
  int ValidShowTotalCount() override { return next_.ValidShowTotalCount(); }
  std::string RogueLikeDebugInfo() override { return next_.RogueLikeDebugInfo(); }

 private:
  IDiagnosticSources& next_;
};

class DebugHourlyBonus final : public IHourlyBonusDebug {
 public:
  bool OpenAllModule() override { return DebugModel::Instance()->OpenAllModule; }
};

class DebugLevel final : public ILevelDebug {
 public:
  bool ShowDebugButton() override {
    return engine::Application::IsDevelopmentBuild() && !DebugModel::Instance()->CloseDebug;
  }
  void OpenLevelDebug(LevelCollection* level) override { GameDebugUIController::Open(level); }
};

}  // namespace

void InstallDebugTools() {
  engine::Application::SetDevelopmentBuild(true);
  // Must run before the menu first opens, because DebugModel::Init builds the tabs from the
  // providers present at that moment.
  RegisterDebugCatalogue();
  engine::PushLayer<DebugMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  engine::PushLayer<DebugDiagnostics>(&DiagnosticSources::Get, &DiagnosticSources::Set);
  // Static, because the service is handed a bare pointer that has to stay valid after this
  // function returns.
  static DebugHourlyBonus hourly;
  HourlyBonusServices::SetDebug(&hourly);
  static DebugLevel level;
  LevelDebugServices::Set(&level);
}

}  // namespace Corvane

#else

namespace Corvane {

// A release build has no debug tools: nothing is installed.
void InstallDebugTools() {}

}  // namespace Corvane

#endif  // NDEBUG
