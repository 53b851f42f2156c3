#pragma once
// The arrow text tip "Common/TipBoxArrowUpper": a bubble with one localized
// text, opened as PopupTip next to the node the player pressed (the level
// HUD's clock, goal and fail-type icons). A press outside the bubble closes
// it with destroy; a press on it keeps it (left and bottom edges inside,
// right and top edges outside). Close() closes the open one, if any.
#include "config/LocalizedText.h"
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/UIWindow.h"
#include "ui/views/TipBoxArrowUpperView.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class TipBoxArrowUpperController : public UIWindow, public engine::PointerDownHandler {
 public:
  // The bubble "Input/Image" and its text "Input/Image/Text2".
  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::RectTransform> Bubble;
    engine::Ref<Corvane::LocalizeText> MsgText;
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  TipBoxArrowUpperView _view;
  Lookups _lookups;
  engine::Ref<engine::RectTransform> Bubble;
  engine::Ref<Corvane::LocalizeText> MsgText;

  static TipBoxArrowUpperController* Open();
  // Closes the open tip with destroy; nothing when none is open.
  static void Close();

  // Moves the window root to `worldPos` and shows the localized key, formatted
  // with `arg` as its only argument when `arg` is not empty.
  void Init(engine::Vector3 worldPos, const std::string& localeKey, const std::string& arg = "");

  void PrivateAwake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  // Whether a screen point lies on the bubble.
  bool IsOnBubble(engine::Vector2 screenPoint) const;
};

}  // namespace Corvane
