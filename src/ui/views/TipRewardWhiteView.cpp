/*
 * Records the tip's nodes by path and fills them in FindChildren.
 */
#include "ui/views/TipRewardWhiteView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

TipRewardWhiteView::TipRewardWhiteView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("TipPrompt", TipPromptTransform);
  // From here each path lies one level below the one before it.
  Bind("TipPrompt/Input", Input);
  Bind("TipPrompt/Input/BG", BG);
  Bind("TipPrompt/Input/BG/RewardCell", RewardCell);
}

bool TipRewardWhiteView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
