#include "activity/combomaster/ComboMasterWindows.h"

#include <string>

#include "activity/combomaster/ComboMasterActivityModel.h"
#include "analytics/RMBI.h"
#include "engine/ComponentRegistry.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::ComboMasterNoticeController, ComboMasterNoticeController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
ComboMasterActivityModel* Model() { return ComboMasterActivityModel::Instance(); }

}  // namespace

void ComboMasterNoticeController::PrivateAwake() {
  OnClick("ComboMasterNotice/UI_TOP/__close", [this] { Close(true); });
  OnClick("ComboMasterNotice/UI_BOTTOM/__PlayButton", [this] {
    Close(false);
    Model()->SendBI(BI::OPS_EVENT_ACTION_PLAY, false, std::to_string(Model()->GetPlayerSpoonCount()), "promotion");
  });
}

namespace ComboMasterWindows {

bool OpenNotice() {
  Model()->SendBI(BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  return UIManager::Instance()->OpenWindow<ComboMasterNoticeController>(
             Model()->GetResFolder() + "/ComboMasterNotice", UIWindowType::Normal) != nullptr;
}

}  // namespace ComboMasterWindows
}  // namespace Corvane
