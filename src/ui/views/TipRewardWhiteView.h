#pragma once
// Binding of the layout "Common/TipRewardWhite".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class TipRewardWhiteView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/TipRewardWhite";
  static constexpr const char* AssetPath4Component = "UI/Common/TipRewardWhite";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "TipPrompt"
  engine::Ref<engine::Transform> TipPromptTransform;
  // "TipPrompt/Input": the group placed at the pressed node
  engine::Ref<engine::Transform> Input;
  // "TipPrompt/Input/BG": the bubble
  engine::Ref<engine::RectTransform> BG;
  // "TipPrompt/Input/BG/RewardCell": the template row
  engine::Ref<engine::Transform> RewardCell;

  TipRewardWhiteView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
