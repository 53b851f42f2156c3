/*
 * Puts a term's text on the text field of the component's object and keeps it in step with the
 * current language. Enabling and starting compare the language last applied with the current one
 * and localize only when they differ; setting a term localizes at once. Every text goes through
 * SetText(text), which finds the field, writes the text, adjusts font and material, and then
 * records the language.
 */
#include "config/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "sdk/GameLog.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(LocalizeText);

// ---- AbstractLocalize ----

void AbstractLocalize::SetTerm(std::string term) {
  Term = std::move(term);
  Localize();
}

bool AbstractLocalize::NeedChangeLocalize() const {
  return CurrLocalize != LocalizationManager::Instance().GetCurrentLocale();
}

void AbstractLocalize::OnEnable() {
  // Whichever of OnEnable and Start comes first does the work; the other then finds the language
  // up to date and leaves the text alone.
  if (NeedChangeLocalize()) Localize();
}

void AbstractLocalize::Start() {
  if (NeedChangeLocalize()) Localize();
}

void AbstractLocalize::Deserialize(const nlohmann::json& fields) {
  engine::Behaviour::Deserialize(fields);
  // A missing "term", or one that is not a string, keeps the present Term.
  if (auto it = fields.find("term"); it != fields.end() && it->is_string()) Term = it->get<std::string>();
}

// ---- LocalizeText ----

void LocalizeText::Deserialize(const nlohmann::json& fields) {
  AbstractLocalize::Deserialize(fields);
  if (auto it = fields.find("material"); it != fields.end() && it->is_string()) m_Matrial = it->get<std::string>();
}

void LocalizeText::Awake() {
  // Remembers the text the layout gave the field, before any localizing replaces it.
  if (FindField()) m_cachedText = GetText();
}

bool LocalizeText::FindField() {
  // A copy of the component starts with the original's field: it looks up its own.
  const auto own = [this](const engine::Component* field) { return field && field->gameObject() == gameObject(); };
  if (own(m_TmpText.Get()) || own(m_uiText.Get())) return true;
  // Both references are dropped first, so a copied component cannot go on writing to the
  // original's field when its own object has none.
  m_TmpText = nullptr;
  m_uiText = nullptr;
  // A LocalizedTextField takes precedence; the UI text is looked for only without one.
  m_TmpText = gameObject()->GetComponent<LocalizedTextField>();
  if (!m_TmpText) m_uiText = gameObject()->GetComponent<engine::Text>();
  return m_TmpText || m_uiText;
}

void LocalizeText::LogComponentError(const std::string& what) const {
  CorvaneKit::GameLog::LogError("[LocalizeText] " + gameObject()->Name() + ": " + what);
}

void LocalizeText::SetText() {
  if (Term.empty()) return;
  const std::string text = LocalizationManager::Instance().GetLocalizedString(Term);
  if (!text.empty()) {
    SetText(text);
    return;
  }
  // The empty text is still shown, so the text of the previous language or term does not stay on
  // screen.
  SetText(std::string());
  LogComponentError("the term \"" + Term + "\" has an empty text");
}

void LocalizeText::SetText(const std::string& text) {
  if (FindField()) {
    if (m_TmpText) m_TmpText->SetText(text);
    else m_uiText->SetText(text);
    SetFont();
    // Recorded only once a field took the text, so without a field the next enabling tries again.
    // It also protects a text set by code: the term does not replace it until the language
    // changes.
    CurrLocalize = LocalizationManager::Instance().GetCurrentLocale();
  } else {
    LogComponentError("no text field for \"" + text + "\"");
  }
  m_cachedText = text;
}

std::string LocalizeText::GetText() {
  if (FindField()) return m_TmpText ? m_TmpText->GetText() : m_uiText->text();
  LogComponentError("no text field");
  return {};
}

void LocalizeText::SetColor(const Color& colour) {
  if (!FindField())
    LogComponentError("no text field");
  else if (m_TmpText)
    m_TmpText->SetColor(colour);
  else
    m_uiText->color = engine::Color(colour.r, colour.g, colour.b, colour.a);
}

// The suffix decides what changes: empty touches nothing, "Material" switches the font only, and
// "Outline" switches the font and then the material ending in "SDF Outline".
void LocalizeText::SetFont() {
  if (!m_Matrial.empty()) LocalizeFont();
  LocalizeMaterial();
}

void LocalizeText::LocalizeFont() {
  if (!FindField()) return;
  auto font = LocalizationManager::Instance().GetLocaleFont();
  // A language without a packaged font keeps the field's font silently; a missing material is
  // logged.
  if (!font) return;
  if (m_TmpText) m_TmpText->SetFont(*font);
  else if (m_uiText) m_uiText->font = *font;
}

void LocalizeText::LocalizeMaterial() {
  if (m_Matrial.empty() || m_Matrial == "Material") return;
  if (!FindField()) return;
  if (auto material = LocalizationManager::Instance().GetLocaleMaterial(m_Matrial)) {
    if (m_TmpText) m_TmpText->SetFontMaterial(*material);
    else m_uiText->material = *material;
  } else
    CorvaneKit::GameLog::LogError(gameObject()->Name() + "  ######  " + m_Matrial);
}

}  // namespace Corvane
