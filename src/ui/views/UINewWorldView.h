/*
 * Holds the references to the new-world window's title, picture, key count, action buttons and
 * download bar. The constructor records where each one lives and FindChildren looks them up under
 * a root, so a layout change has to be matched by a change of path in the source file.
 */
#pragma once
// Binding of the layout "Common/UINewWorld" (the new-world window).
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class UINewWorldView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/UINewWorld";

  engine::Ref<engine::Transform> Root;              // "Root"
  engine::Ref<engine::Image> NewWorldImage;         // "Root/Image/NewWorldImage"
  engine::Ref<engine::Text> TitleNewWorldName;      // "Root/Image/TitleNewWorldName"
  // Bound as a plain transform; the text component bound below it is Number2.
  engine::Ref<engine::Transform> KeyNumText;        // "Root/Image/KeyNumText"
  engine::Ref<engine::Text> Number2;                // "Root/Image/KeyNumText/Number2"
  engine::Ref<engine::Button> FindButton;           // "Root/FindButton"
  engine::Ref<engine::Button> UnlockButton;         // "Root/UnlockButton"
  engine::Ref<engine::Button> DownloadButton;       // "Root/DownloadButton"
  engine::Ref<engine::Button> CloseButton;          // "Root/close"
  engine::Ref<engine::Button> GoButton;             // "Root/GoButton"
  engine::Ref<engine::Slider> Downloading;          // "Root/Downloading"
  // Sits inside the Downloading slider's node, so it is shown and hidden together with the bar.
  engine::Ref<engine::Text> Number;                 // "Root/Downloading/FillArea/Number"

  UINewWorldView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
