/*
 * Introduces a boost by using one slot number for the type, step and tutorial arrays and for the
 * panel's boosts, buttons and actions. WillGuide() answers from the store, the config and the
 * finished steps, while StartGuider() also needs the open panel's model and button. The boost is
 * granted by the guide's callbacks, on a touch inside the target or on a timeout, not when the
 * guide is shown.
 */
#include "guide/world/BoostGuider.h"

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "world/BoostModel.h"
#include "world/LevelStartModel.h"
#include "world/restaurant/LevelStart2PlayStateView.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

void GiveFreeBoost(int boostId) {
  StoreUIModel::Instance()->AddBoost(boostId, 1, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_FTE), true);
}

}  // namespace

WorldGuideManager* BoostGuider::_wgm() const { return WorldGuideManager::Instance(); }

// The slot must be a valid index of _types. A boost without a config counts as not eligible, and
// so does one the player owns none of.
bool BoostGuider::Eligible(int slot) const {
  const int boost = static_cast<int>(_types[slot]);
  StoreUIModel* store = StoreUIModel::Instance();
  if (_wgm()->IsFinished(_steps[slot])) return false;
  auto config = store->GetBoostConfig(boost);
  if (!config || !CommonUtils::IsLevelUnlocked(config->UnlockLevel())) return false;
  return store->BoostCount(boost) > 0;
}

bool BoostGuider::WillGuide() const {
  for (size_t i = 0; i < _types.size(); ++i)
    if (StoreUIModel::Instance()->IsBoostUnlocked(static_cast<int>(_types[i])) && Eligible(static_cast<int>(i)))
      return true;
  return false;
}

bool BoostGuider::IsGuideFinished(BoostTypeEnum boostType) const {
  for (size_t i = 0; i < _types.size(); ++i)
    if (_types[i] == boostType) return _wgm()->IsFinished(_steps[i]);
  return false;
}

engine::Routine BoostGuider::StartGuider(LevelStart2PlayStateView* viewPtr) {
  engine::Ref<LevelStart2PlayStateView> view = viewPtr;
  co_await engine::EndOfFrame{};
  LevelStart2PlayStateView* panel = view.Get();
  if (!panel) co_return;
  LevelStartModel* model = panel->LevelStartModel();
  if (!model || model->Boosts.empty()) co_return;
  int slot = -1;
  // A locked or ineligible slot is passed over and does not end the search. With slot 0 locked and
  // slot 1 eligible, slot 1 is guided with step 5 and tutorial 41.
  for (int i = 0; i < static_cast<int>(_types.size()) && i < static_cast<int>(model->Boosts.size()); ++i) {
    if (model->Boosts[i].TheBoostState == BoostState::Locked) continue;
    if (Eligible(i)) {
      slot = i;
      break;
    }
  }
  if (slot < 0) co_return;
  const auto& buttons = panel->GuideButtons();
  engine::Button* button = slot < static_cast<int>(buttons.size()) ? buttons[slot].Get() : nullptr;
  if (!button) co_return;
  std::function<void()> select = slot < static_cast<int>(panel->GuideActions().size()) ? panel->GuideActions()[slot]
                                                                                       : std::function<void()>{};
  const int boost = static_cast<int>(_types[slot]);

  WorldGuideData data;
  data.step = _steps[slot];
  data.target = button->gameObject();
  data.tutorialId = _tutorialIds[slot];
  data.subStep = 1;
  data.hasCircle = false;
  data.isSave = true;
  // The grant comes before the selection and does not depend on the panel, which may be gone by
  // the time of the touch; only the selection needs it.
  data.callbackInside = [boost, select, view] {
    GiveFreeBoost(boost);
    if (select && view) select();
  };
  data.timeoutCallback = [boost] { GiveFreeBoost(boost); };
  // The panel takes on its free look only once the request is accepted, so a refused guide leaves
  // it unchanged.
  if (!_wgm()->TryShowGuide(data, false)) co_return;
  panel->ShowBoostFree(slot);
  panel->SetRecommendedVisible(false);
  panel->SetBoostNumVisible(slot, false);
}

}  // namespace Corvane
