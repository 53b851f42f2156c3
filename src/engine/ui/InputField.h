#pragma once
// A one-line text entry. A click focuses it; while focused it takes the text
// typed each frame (filtered by its content type and cut at the character
// limit, counted in characters, not bytes), Backspace removes the last
// character and Return ends editing. It shows its text in `textComponent`
// (stars for passwords) and its placeholder while empty. While focused, a
// caret (a thin bar in the text's colour, a child "Caret" of the text's
// object) stands at the insertion point, the end of the text, and blinks
// `caretBlinkRate` times a second with the unscaled frame time; it shows at
// once after each edit.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

class InputField : public Selectable, public PointerClickHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Password = 4 };
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none
  float caretBlinkRate = 0.85f;  // blinks a second; 0: always on
  float caretWidth = 2;          // layout units
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void Update() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  std::string Filter(const std::string& current, std::string_view typed) const;
  void Set(std::string text, bool notify);
  void Refresh();
  // Places the caret at the end of the shown text and shows it in the blink's on half.
  void PlaceCaret();
  void HideCaret();
  std::string text_;
  bool focused_ = false;
  float blink_ = 0;  // seconds since the caret last (re)started its blink
  Ref<GameObject> caret_;
};

// Characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace engine
