/*
 * Fills the speech bubble with a key's localized text, then places, scales and shows the
 * character. The two speaking methods differ only in the space of their point; without a text
 * component they still move and show it.
 */
#include "guide/widgets/GuideNpcSay.h"

#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GuideNpcSay);

void GuideNpcSay::Awake() {
  selfGO = gameObject();
  // A reference that is already set wins over the child lookup.
  if (!m_DialogText) {
    if (engine::Transform* t = transform()->Find("Dialog/Text"))
      m_DialogText = t->gameObject()->GetComponent<LocalizeText>();
  }
}

void GuideNpcSay::Show() {
  if (selfGO && !selfGO->ActiveSelf()) selfGO->SetActive(true);
}

void GuideNpcSay::Hide() {
  if (selfGO && selfGO->ActiveSelf()) selfGO->SetActive(false);
}

void GuideNpcSay::NpcSay(const std::string& key, engine::Vector2 canvasPoint, float scale) {
  if (LocalizeText* text = m_DialogText.Get()) text->SetText(LocalizationManager::Instance().GetLocalizedString(key));
  // Relative to the parent and with depth 0, whereas NpcSayOnPosition sets a world position and
  // keeps the depth it is given.
  transform()->SetLocalPosition({canvasPoint.x, canvasPoint.y, 0});
  transform()->SetLocalScale({scale, scale, 1});
  Show();
}

void GuideNpcSay::NpcSayOnPosition(const std::string& key, engine::Vector3 worldPoint, float scale) {
  if (LocalizeText* text = m_DialogText.Get()) text->SetText(LocalizationManager::Instance().GetLocalizedString(key));
  transform()->SetPosition(worldPoint);
  transform()->SetLocalScale({scale, scale, 1});
  Show();
}

std::string GuideNpcSay::DialogText() const {
  LocalizeText* text = m_DialogText.Get();
  return text ? text->GetText() : std::string();
}

}  // namespace Corvane
