#pragma once
// The text tip "Common/TipBox": a bubble with one text, opened as PopupTip
// and placed on the node the player pressed, moved by an offset in the
// bubble's parent units. A press outside the bubble closes it with destroy.
#include "config/LocalizedText.h"
#include <string>

#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class TipBoxController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "Common/TipBox";

  class View : public CodeGenView {
   public:
    engine::Ref<engine::Transform> Back;          // "Input"
    engine::Ref<engine::RectTransform> TextBack;  // "Input/Image": the bubble
    engine::Ref<Corvane::LocalizeText> MsgText;            // "Input/Image/Text2"
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  View _view;
  engine::Ref<engine::Transform> Back;
  engine::Ref<engine::RectTransform> TextBack;
  engine::Ref<Corvane::LocalizeText> MsgText;

  static TipBoxController* Open();

  // Shows `msg` (already localized) with the bubble on `node`, moved by the
  // offset; without a node the bubble stays where the layout puts it.
  void ShowTipMsg(const std::string& msg, engine::Transform* node, int offsetX = 0, int offsetY = 0);

  void PrivateAwake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  bool IsOnBubble(engine::Vector2 screenPoint) const;
  // Moves a bubble that crosses the screen's edge in until it fits (one wider
  // than the screen stays where it is), for callers whose nodes sit near it.
  void KeepBubbleOnScreen();
};

}  // namespace Corvane
