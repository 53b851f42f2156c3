/*
 * Binds a reward cell's picture and text to their layout nodes by name.
 */
#include "activity/seasonal/SeasonalGiftReward.h"

namespace Corvane {

SeasonalGiftRewardCellView::SeasonalGiftRewardCellView() {
  Bind("__Image", Image);
  Bind("__Text", Text);
}

}  // namespace Corvane
