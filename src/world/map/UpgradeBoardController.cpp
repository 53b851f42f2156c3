/*
 * Finds the four nodes of a restaurant's board by name and switches them so that the one matching
 * the restaurant's state is active. Init keeps the state and key counts, lets Refresh switch the
 * nodes and writes the progress text; it relies on the references Awake collects.
 */
#include "world/map/UpgradeBoardController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UpgradeBoardController);

namespace {
engine::GameObject* Child(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t ? t->gameObject() : nullptr;
}
void Show(const engine::Ref<engine::GameObject>& node, bool shown) {
  // Touches the node only on a real change; a node missing from the layout is skipped.
  if (auto* go = node.Get(); go && go->ActiveSelf() != shown) go->SetActive(shown);
}
}  // namespace

void UpgradeBoardController::Awake() {
  engine::Transform* root = transform();
  UpgradeTr = Child(root, "Upgrade");
  StarTr = Child(root, "Star");
  KeyTr = Child(root, "Key");
  NewTr = Child(root, "New");
  engine::GameObject* text = Child(root, "Key/Text");
  KeyProgressText = text ? text->GetComponent<engine::Text>() : nullptr;
}

void UpgradeBoardController::Init(RestaurantState state, int needkey, int haskey) {
  State = state;
  NeedKey = needkey;
  HasKey = haskey;
  Refresh(state);
  // With 3 keys of 5 this reads "3/5".
  if (auto* text = KeyProgressText.Get()) text->SetText(ExtendMethods::FormatText("{0}/{1}", haskey, needkey));
}

// Does not store the state: State keeps what Init last received.
void UpgradeBoardController::Refresh(RestaurantState rstate) {
  const engine::Ref<engine::GameObject>* shown = nullptr;
  switch (rstate) {
    case RestaurantState::Locked: shown = &KeyTr; break;
    case RestaurantState::Unlocked: shown = &UpgradeTr; break;
    case RestaurantState::HasNewUnlockItem: shown = &NewTr; break;
    case RestaurantState::All3Star: shown = &StarTr; break;
    default: return;  // other states change nothing
  }
  // Compares addresses of the members, so a missing node never matches another missing one.
  for (const auto* node : {&UpgradeTr, &StarTr, &KeyTr, &NewTr}) Show(*node, node == shown);
}

}  // namespace Corvane
