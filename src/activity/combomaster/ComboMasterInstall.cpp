#include "activity/combomaster/ComboMasterInstall.h"

#include "activity/ActivityModel.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/TypeName.h"
#include "level/core/ComboMasterSeam.h"
#include "level/ui/HudEventWidgets.h"

namespace Corvane {
namespace {

ComboMasterActivityModel* Model() { return ComboMasterActivityModel::Instance(); }

// The level counts: the event is open, the level has a target now and chests remain.
bool Applies(int levelId) {
  return Model()->IsActivityOpened() && Model()->IsActivityLevel(levelId) && !Model()->DoesAllChestOpened();
}

class ComboMasterHud final : public IHudEventWidgets {
 public:
  bool ComboMasterApplies(int levelId) override { return Applies(levelId); }
  bool ComboMasterTargetMet(int levelId, int maxCombo) override { return Model()->DoesMeetTarget(levelId, maxCombo); }
  void ComboMasterOnEnterLevel(bool applies) override { Model()->OnEnterLevel(applies); }
};

ComboMasterHud& Hud() {
  static ComboMasterHud hud;
  return hud;
}

}  // namespace

void InstallComboMaster() {
  ComboMasterActivityModel::RegisterReceiver(ComboMasterActivityModel::kType);
  ComboMasterSeam::SetHooks(
      [](int levelId) {
        Model()->OnLevelStart();
        ComboMasterSeam::LevelStartAnswer answer;
        answer.counts = Applies(levelId);
        answer.stage = answer.counts ? Model()->GetStage4BI(levelId) : 0;
        return answer;
      },
      [](int levelId, int maxCombo) {
        const auto* chest = Model()->SaveSpoonCount(levelId, maxCombo);
        return chest ? chest->Id() : 0;
      });
  HudEventWidgets::Add(&Hud());
  LobbyFeatureChecks::Register("CheckComboMaster", [] { return Model()->CheckActivityNoticePop(); });
}

void UninstallComboMaster() {
  ActivityModel::UnregisterReceiver(ComboMasterActivityModel::kType, engine::FullTypeName<ComboMasterActivityModel>());
  ComboMasterSeam::SetHooks({}, {});
  HudEventWidgets::Remove(&Hud());
  LobbyFeatureChecks::Unregister("CheckComboMaster");
}

}  // namespace Corvane
