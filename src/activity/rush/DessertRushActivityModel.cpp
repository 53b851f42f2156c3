/*
 * Instantiates the seasonal rush template for the dessert rush; its arguments must match the
 * class's base.
 */
#include "activity/rush/DessertRushActivityModel.h"

namespace Corvane {
template class SeasonalRushModel<DessertRushActivityModel, CorvaneKit::Storage::StorageCookDessertRushActivity,
                                 RushConfig::DessertRushConfigManager, DessertRushBIManager, RushKind::Dessert>;
}  // namespace Corvane
