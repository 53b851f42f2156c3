#pragma once
// Binding of the download progress widget "UI/Common/DownloadProgress".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class DownloadProgressView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4Component = "UI/Common/DownloadProgress";

  engine::Ref<engine::Slider> Slider;  // "Slider"
  engine::Ref<engine::Text> Number;    // "Slider/Fill Area/Number"

  DownloadProgressView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
