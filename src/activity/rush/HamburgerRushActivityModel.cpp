/*
 * Generates the hamburger rush's seasonal template code here, where the derived model is a
 * complete type.
 */
#include "activity/rush/HamburgerRushActivityModel.h"

namespace Corvane {
template class SeasonalRushModel<HamburgerRushActivityModel, CorvaneKit::Storage::StorageCookHamburgerRushActivity,
                                 RushConfig::HamburgerRushConfigManager, HamburgerRushBIManager, RushKind::Hamburger>;
}  // namespace Corvane
