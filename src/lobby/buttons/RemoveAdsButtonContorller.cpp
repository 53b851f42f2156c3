/*
 * Connects the remove-ads offer to the lobby's event list in both directions: the list calls a
 * creator to build the button, and the model calls a remover that raises the list's remove event.
 * Install must run before a list wakes for that list to pick up the creator.
 */
#include "lobby/buttons/RemoveAdsButtonContorller.h"

#include <memory>

#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RemoveAdsButtonContorller, RemoveAdsButtonContorller);

namespace Corvane {

void RemoveAdsButtonContorller::Install() {
  MainUICommonButtonListController::RegisterCreator(
      MainUICommonButtonListController::ButtonType::RemoveAds,
      [](engine::Transform* content) -> IMainUIScrollListButton* { return CreateIfShown(content); });
  // Going through the event bus spares the model any pointer to a list.
  RemoveAdsModel::SetLobbyButtonRemover([] {
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromCommonListEvent>(RemoveAdsModel::kButtonType));
  });
}

RemoveAdsButtonContorller* RemoveAdsButtonContorller::CreateIfShown(engine::Transform* parent) {
  // A null answer is not final: the list asks again at its next refresh.
  if (!RemoveAdsModel::Instance().CanShowADIconButton()) return nullptr;
  return Create(parent);
}

RemoveAdsButtonContorller* RemoveAdsButtonContorller::Create(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(RemoveAdsDefine::Button, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("RemoveAds: cannot build ") + RemoveAdsDefine::Button);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  go->SetName(RemoveAdsDefine::CONST_REMOVEADSBUTTON_NAME);
  // Only a starting place, since the list's sort moves its held buttons into its own order.
  go->transform()->SetSiblingIndex(2);
  return go->AddComponent<RemoveAdsButtonContorller>();
}

void RemoveAdsButtonContorller::Awake() {
  view.FindChildren(transform(), false);  // the event list places the button
  if (engine::Button* button = view.Button.Get()) {
    // The handler holds a guarded reference instead of a raw this, so a click that arrives after
    // the button is destroyed does nothing.
    engine::Ref<RemoveAdsButtonContorller> self = this;
    button->onClick.Add([self] {
      if (RemoveAdsButtonContorller* b = self.Get()) b->OnClick();
    });
  }
}

void RemoveAdsButtonContorller::OnClick() { RemoveAdsModel::Instance().OpenFromLobbyButton(); }

}  // namespace Corvane
