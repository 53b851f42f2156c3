/*
 * Holds one reference per top bar widget, all tied to their paths in the constructor. They are
 * meant to be read after FindChildren has run on the instantiated layout.
 */
#pragma once
// Binding of the lobby top bar layout "UI/Common/TopUI".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
// Forward declarations are enough for the references below; the source file includes the full
// types.
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Corvane {

class TopUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/TopUI";
  // The same layout as above, with the "UI/" folder in front.
  static constexpr const char* AssetPath4Component = "UI/Common/TopUI";

  engine::Ref<engine::Button> TopEnergyBTButton;             // "TopUILayout/TopEnergyUI/TopEnergyBT"
  engine::Ref<engine::RectTransform> __EnergyTextRectTransform;  // "TopUILayout/TopEnergyUI/__EnergyText"
  engine::Ref<engine::Text> __EnergyTextText;
  // The parent of TopCoinBT is a button of its own.
  engine::Ref<engine::Button> TopCoinUIButton;               // "TopUILayout/TopCoinUI"
  engine::Ref<engine::Button> TopCoinBTButton;               // "TopUILayout/TopCoinUI/TopCoinBT"
  engine::Ref<engine::Button> TopDiamondsBTButton;           // "TopUILayout/TopDiamondsUI/TopDiamondsBT"

  TopUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
