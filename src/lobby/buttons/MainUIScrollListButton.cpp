/*
 * Answers the list's requests for a button's object and transform with those of the behaviour
 * itself.
 */
#include "lobby/buttons/MainUIScrollListButton.h"

#include "engine/GameObject.h"

namespace Corvane {

engine::GameObject* MainUIScrollListButton::ButtonGameObject() { return gameObject(); }
engine::Transform* MainUIScrollListButton::ButtonTransform() { return transform(); }

}  // namespace Corvane
