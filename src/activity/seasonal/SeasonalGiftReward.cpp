#include "activity/seasonal/SeasonalGiftReward.h"

namespace Corvane {

SeasonalGiftRewardCellView::SeasonalGiftRewardCellView() {
  Bind("__Image", Image);
  Bind("__Text", Text);
}
bool SeasonalGiftRewardCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
