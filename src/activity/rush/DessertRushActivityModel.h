#pragma once
// The dessert rush (server type 38): the seasonal rush whose main window shows
// the stage picture its tables name. Its claim of the last stage opens the
// card window at once (no bar, no caller's action). Tables:
// DessertRushConfigManager; save: StorageCookDessertRushActivity under the
// instance's key.
#include "activity/rush/SeasonalRushModel.h"

namespace Corvane {

class DessertRushActivityModel : public SeasonalRushModel<DessertRushActivityModel, CorvaneKit::Storage::StorageCookDessertRushActivity> {
 public:
  static constexpr EActivityType kType = static_cast<EActivityType>(38);
  static constexpr const char* kFolder = "DessertRush";
  static constexpr const char* kAtlas = "DessertRushAtlas/DessertRushAtlas";
  static constexpr RushKind kKind = RushKind::Dessert;
  static constexpr int kStageReason = BI::ITEM_CHANGE_REASON_DESSERT_RUSH;
  static constexpr int kFlowEventType = BI::OPS_EVENT_TYPE_DESSERT_RUSH;
  static constexpr int kCardEventType = BI::OPS_EVENT_TYPE_DESSERT_RUSH_SCRATCH_CARD;
  using BIManager = DessertRushBIManager;
  static constexpr bool kSliderOnUnlock = false;
  using TablesManager = RushConfig::DessertRushConfigManager;

};

}  // namespace Corvane
