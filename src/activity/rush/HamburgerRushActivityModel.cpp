#include "activity/rush/HamburgerRushActivityModel.h"

namespace Corvane {
template class SeasonalRushModel<HamburgerRushActivityModel, CorvaneKit::Storage::StorageCookHamburgerRushActivity>;
}  // namespace Corvane
