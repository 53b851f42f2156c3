#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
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
    std::size_t j = i + 1;
    while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j])) && j - i < 4) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}
}  // namespace

std::size_t Utf8Length(std::string_view text) { return Characters(text).size(); }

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
    if (contentType == ContentType::Password) t->SetText(std::string(Utf8Length(text_), '*'));
    else t->SetText(text_);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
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
  std::string next = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    auto chars = Characters(next);
    if (!chars.empty()) next.resize(next.size() - chars.back().size());
  }
  next = Filter(next, Input::InputString());
  if (next != text_) {
    text_ = std::move(next);
    Refresh();
    Ref<InputField> self(this);
    auto keep = shared_from_this();
    onValueChanged.Invoke(text_);
    if (!self) return;
  }
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
}

void InputField::Deserialize(const nlohmann::json& f) {
  Selectable::Deserialize(f);
  links_.Read(f, "textComponent", [this](GameObject* go) { textComponent = go->GetComponent<Text>(); Refresh(); });
  links_.Read(f, "placeholder", [this](GameObject* go) { placeholder = go->GetComponent<Graphic>(); Refresh(); });
  uijson::ReadEnum(f, "contentType", contentType, 5);
  uijson::Read(f, "characterLimit", characterLimit);
  std::string t;
  uijson::Read(f, "text", t);
  SetTextWithoutNotify(t);
}

}  // namespace engine
