/*
 * Compiles the shared seasonal rush template's members for the color rush in this one place.
 */
#include "activity/rush/ColorRushActivityModel.h"

namespace Corvane {
template class SeasonalRushModel<ColorRushActivityModel, CorvaneKit::Storage::StorageCookColorRushActivity,
                                 RushConfig::ColorRushConfigManager, ColorRushBIManager, RushKind::Color>;
}  // namespace Corvane
