/*
 * Turns typed characters and values set by code into one filtered UTF-8 string, and keeps the
 * label, placeholder and caret in step with it. Both paths go through Filter, then Refresh, which
 * rewrites the label and restarts the caret's blink. Focus gates the per-frame work: Update reads
 * keys only while the field is focused, and losing interactability ends the edit. Listeners are
 * called after the state is updated, because a listener may change or destroy the field.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Splits UTF-8 into characters; a broken byte counts as one character.
std::vector<std::string_view> Characters(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    // The first byte is taken whatever it is and at most three continuation bytes join it, so the
    // loop always advances. The views point into `s`, which must outlive them.
    std::size_t j = i + 1;
    while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j])) && j - i < 4) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}
}  // namespace

std::size_t Utf8Length(std::string_view text) { return Characters(text).size(); }

// `current` is kept as it stands and only `typed` is checked. With a limit of 5, "abc" plus "defg"
// gives "abcde". A refused character is skipped without using up the limit.
std::string InputField::Filter(const std::string& current, std::string_view typed) const {
  std::string out = current;
  std::size_t count = Utf8Length(current);
  for (std::string_view ch : Characters(typed)) {
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) continue;  // control characters
    bool ascii = ch.size() == 1;
    switch (contentType) {
      case ContentType::IntegerNumber:
        // `out` already holds the current text, so a minus passes only as the very first
        // character: "-1-2" becomes "-12".
        if (!ascii || !(std::isdigit(c) || (c == '-' && out.empty()))) continue;
        break;
      case ContentType::DecimalNumber:
        if (!ascii || !(std::isdigit(c) || (c == '-' && out.empty()) ||
                        (c == '.' && out.find('.') == std::string::npos)))
          continue;
        break;
      case ContentType::Alphanumeric:
        if (!ascii || !std::isalnum(c)) continue;
        break;
      default: break;
    }
    out.append(ch);
    ++count;
  }
  return out;
}

// The comparison uses the filtered text, so a value that filters down to the present one notifies
// nobody. The label is refreshed either way.
void InputField::Set(std::string text, bool notify) {
  std::string filtered = Filter("", text);
  bool changed = filtered != text_;
  text_ = std::move(filtered);
  Refresh();
  if (changed && notify) {
    auto keep = shared_from_this();
    onValueChanged.Invoke(text_);
  }
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) {
    // One star per character, not per byte, so an accented letter of two bytes still shows a
    // single star.
    if (contentType == ContentType::Password) t->SetText(std::string(Utf8Length(text_), '*'));
    else t->SetText(text_);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
  blink_ = 0;
  if (focused_) PlaceCaret();
}

void InputField::PlaceCaret() {
  Text* t = textComponent.Get();
  RectTransform* area = t ? t->rectTransform() : nullptr;
  if (!area) return;
  GameObject* caret = caret_.Get();
  // A caret left under an earlier text component is replaced, since its position is worked out in
  // its parent's space.
  if (!caret || caret->transform()->Parent() != area) {
    if (caret) Destroy(caret);
    caret = GameObject::Create("Caret", t->gameObject(), true);
    caret->AddComponent<Image>()->raycastTarget = false;
    caret_ = caret;
  }
  const float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
  // At 0.85 blinks a second the period is about 1.18 s, and the caret shows for the first 0.59 s
  // of it.
  const bool on = period <= 0 || std::fmod(blink_, period) < period / 2;
  // Where the text's last character ends, by its alignment, in the text's own rectangle.
  const Rect r = area->GetRect();
  const std::vector<TextRun> runs = t->Runs();
  const bool shown = !t->text().empty();
  const Vector2 size = shown ? MeasureText(runs) : Vector2{0, 0};
  // An empty text has no measured height, so the line is estimated from the font size: 14 gives
  // 16.8.
  const float line = shown && size.y > 0 ? size.y : t->fontSize * 1.2f;
  const float height = std::min(line, r.height > 0 ? r.height : line);
  const int a = static_cast<int>(t->alignment);
  const int column = a % 3, row = a / 3;
  // Left-aligned text ends its own width after the left edge, centred text half its width past the
  // centre, and right-aligned text at the right edge whatever its width.
  const float x = column == 0 ? r.xMin() + size.x : column == 1 ? r.center().x + size.x / 2 : r.xMax();
  const float y = row == 0 ? r.yMax() - height / 2 : row == 1 ? r.center().y : r.yMin() + height / 2;
  RectTransform* rt = caret->rectTransform();
  rt->anchorMin = rt->anchorMax = area->pivot;  // the rectangle's origin is its pivot
  rt->pivot = Vector2{0.5f, 0.5f};
  rt->anchoredPosition = Vector2{x + caretWidth / 2, y};
  rt->sizeDelta = Vector2{caretWidth, height};
  if (auto* image = caret->GetComponent<Image>()) image->color = t->color;
  if (caret->ActiveSelf() != on) caret->SetActive(on);
}

void InputField::HideCaret() {
  if (GameObject* caret = caret_.Get(); caret && caret->ActiveSelf()) caret->SetActive(false);
}

void InputField::ActivateInputField() {
  focused_ = IsInteractable();
  blink_ = 0;
  if (focused_) PlaceCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that calls back into this method returns at once.
  // They get a copy of the text, which stays unchanged if they set a new one.
  focused_ = false;
  HideCaret();
  auto keep = shared_from_this();
  std::string value = text_;
  onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  blink_ += Time::UnscaledDeltaTime();
  std::string next = text_;
  // Backspace acts before this frame's typed characters, so it removes from the old text.
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    auto chars = Characters(next);
    if (!chars.empty()) next.resize(next.size() - chars.back().size());
  }
  next = Filter(next, Input::InputString());
  if (next != text_) {
    text_ = std::move(next);
    Refresh();
    // `keep` holds the memory through the call, while `self` tells whether a listener destroyed
    // the field, in which case nothing more may run.
    Ref<InputField> self(this);
    auto keep = shared_from_this();
    onValueChanged.Invoke(text_);
    if (!self) return;
  }
  // Handled after the typed text, so characters arriving in the same frame as Return are part of
  // the value onEndEdit receives.
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    return;
  }
  PlaceCaret();
}

// Focus is dropped without calling onEndEdit, unlike DeactivateInputField.
void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
  HideCaret();
}

void InputField::Deserialize(const nlohmann::json& f) {
  Selectable::Deserialize(f);
  links_.Read(f, "textComponent", [this](GameObject* go) { textComponent = go->GetComponent<Text>(); Refresh(); });
  links_.Read(f, "placeholder", [this](GameObject* go) { placeholder = go->GetComponent<Graphic>(); Refresh(); });
  uijson::ReadEnum(f, "contentType", contentType, 5);
  uijson::Read(f, "characterLimit", characterLimit);
  // Read after the content type and limit, because setting the text filters by both. Without a
  // "text" field the text becomes empty.
  std::string t;
  uijson::Read(f, "text", t);
  SetTextWithoutNotify(t);
}

}  // namespace engine
