#include "config/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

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
  if (NeedChangeLocalize()) Localize();
}

void AbstractLocalize::Start() {
  if (NeedChangeLocalize()) Localize();
}

void AbstractLocalize::Deserialize(const nlohmann::json& fields) {
  engine::Behaviour::Deserialize(fields);
  if (auto it = fields.find("term"); it != fields.end() && it->is_string()) Term = it->get<std::string>();
}

// ---- LocalizeText ----

void LocalizeText::Deserialize(const nlohmann::json& fields) {
  AbstractLocalize::Deserialize(fields);
  if (auto it = fields.find("material"); it != fields.end() && it->is_string()) m_Matrial = it->get<std::string>();
}

void LocalizeText::Awake() {
  if (LocalizedTextField* field = FindField()) m_cachedText = field->GetText();
}

LocalizedTextField* LocalizeText::FindField() {
  if (!m_TmpText) m_TmpText = gameObject()->GetComponent<LocalizedTextField>();
  return m_TmpText.Get();
}

void LocalizeText::LogComponentError(const std::string& what) const {
  engine::Debug::LogError("[LocalizeText] " + gameObject()->Name() + ": " + what);
}

void LocalizeText::SetText() {
  if (Term.empty()) return;
  const std::string text = LocalizationManager::Instance().GetLocalizedString(Term);
  if (!text.empty()) {
    SetText(text);
    return;
  }
  SetText(std::string());
  LogComponentError("the term \"" + Term + "\" has an empty text");
}

void LocalizeText::SetText(const std::string& text) {
  if (LocalizedTextField* field = FindField()) {
    field->SetText(text);
    SetFont();
    CurrLocalize = LocalizationManager::Instance().GetCurrentLocale();
  } else {
    LogComponentError("no text field for \"" + text + "\"");
  }
  m_cachedText = text;
}

std::string LocalizeText::GetText() {
  if (LocalizedTextField* field = FindField()) return field->GetText();
  LogComponentError("no text field");
  return {};
}

void LocalizeText::SetColor(const Color& colour) {
  if (LocalizedTextField* field = FindField())
    field->SetColor(colour);
  else
    LogComponentError("no text field");
}

void LocalizeText::SetFont() {
  if (!m_Matrial.empty()) LocalizeFont();
  LocalizeMaterial();
}

void LocalizeText::LocalizeFont() {
  LocalizedTextField* field = FindField();
  if (!field) return;
  if (auto font = LocalizationManager::Instance().GetLocaleFont()) field->SetFont(*font);
}

void LocalizeText::LocalizeMaterial() {
  if (m_Matrial.empty() || m_Matrial == "Material") return;
  LocalizedTextField* field = FindField();
  if (!field) return;
  if (auto material = LocalizationManager::Instance().GetLocaleMaterial(m_Matrial))
    field->SetFontMaterial(*material);
  else
    engine::Debug::LogError(gameObject()->Name() + "  ######  " + m_Matrial);
}

}  // namespace Corvane
