#pragma once
// The localized text components of window layouts.
//
// A component holds the key of its text (its term), shows the term's text in
// the current language on the text field of its object, and switches the
// field's font and font material to the language's. It catches up with a
// language change the next time it is enabled or started; code may also set
// an already localized text through it, so the font follows the language.
//
// The text field is the UI text (engine::Text) on the same object, or any
// component there that implements LocalizedTextField. The UI text draws in the
// one packaged font, so a language's font changes nothing on it; its material
// takes the language's font material. Main thread only.
#include <optional>
#include <string>

#include "app/EColor.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Text;
}

namespace Corvane {

// What the localized text components need of a text field.
class LocalizedTextField : public engine::Component {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
  // Resource paths of a signed-distance-field font and of one of its materials.
  virtual void SetFont(const std::string& fontPath) = 0;
  virtual void SetFontMaterial(const std::string& materialPath) = 0;
  virtual void SetColor(const Color& colour) = 0;
};

class AbstractLocalize : public engine::Behaviour {
 public:
  void SetTerm(std::string term);
  const std::string& GetTerm() const { return Term; }
  // Whether the language last applied differs from the current one.
  bool NeedChangeLocalize() const;
  virtual void Localize() = 0;

  void OnEnable() override;
  void Start() override;
  // Layout values: "term".
  void Deserialize(const nlohmann::json& fields) override;

 protected:
  std::string Term;
  std::string CurrLocalize;  // empty at first, so the first enabling localizes
};

class LocalizeText : public AbstractLocalize {
 public:
  void Localize() override { SetText(); }
  void Awake() override;
  // Layout values: "term" and "material" (the font material suffix).
  void Deserialize(const nlohmann::json& fields) override;

  // Shows the term's text.
  void SetText();
  // Shows a text as given (already localized) with the language's font.
  void SetText(const std::string& text);
  std::string GetText();
  // The same, under the UI text's name, for code that reads either kind of label.
  std::string text() { return GetText(); }
  const std::string& cachedText() const { return m_cachedText; }
  LocalizedTextField* Text() { return m_TmpText.Get(); }
  engine::Text* UiText() { return m_uiText.Get(); }
  void SetColor(const Color& colour);
  void SetEffectColor(const Color&) {}

  void SetMaterialSuffix(std::string suffix) { m_Matrial = std::move(suffix); }
  void SetFont();
  void LocalizeFont();
  void LocalizeMaterial();

 private:
  // Finds the field again while none is known; false when the object has none.
  bool FindField();
  void LogComponentError(const std::string& what) const;

  // Empty or "Material": the field keeps its material; empty: its font too.
  std::string m_Matrial;
  engine::Ref<LocalizedTextField> m_TmpText;
  engine::Ref<engine::Text> m_uiText;
  std::string m_cachedText;
};

}  // namespace Corvane
