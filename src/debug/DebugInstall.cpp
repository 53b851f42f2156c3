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
  void AttachDebugButton(engine::Transform* button) override {
    if (button) button->gameObject()->AddComponent<DebugButtonController>();
  }
};

// Answers the two switches and hands the rest to the sources installed before.
class DebugDiagnostics final : public IDiagnosticSources {
 public:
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

// Puts a layer of type L over what `get` hands out unless it is on top; a
// world reset gives back the layer below while this one is on top.
template <class L, class Interface>
void PushLayer(Interface& (*get)(), void (*set)(Interface*)) {
  if (dynamic_cast<L*>(&get())) return;
  static std::vector<std::unique_ptr<L>> layers;
  layers.push_back(std::make_unique<L>(get()));
  L* top = layers.back().get();
  set(top);
  engine::World::AddResetHook([top, get, set] {
    if (&get() == top) set(&top->Next());
  });
}

}  // namespace

void InstallDebugTools() {
  engine::Application::SetDevelopmentBuild(true);
  RegisterDebugCatalogue();
  PushLayer<DebugMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  PushLayer<DebugDiagnostics>(&DiagnosticSources::Get, &DiagnosticSources::Set);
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
