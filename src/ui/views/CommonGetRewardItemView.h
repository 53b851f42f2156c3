#pragma once
// Binding of the reward row layout "Common/CommonGetRewardItem".
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class CommonGetRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/CommonGetRewardItem";
  static constexpr const char* AssetPath4Component = "UI/Common/CommonGetRewardItem";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;  // "Image": the reward icon
  engine::Ref<Corvane::LocalizeText> Text;    // "Text": the count text

  CommonGetRewardItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
