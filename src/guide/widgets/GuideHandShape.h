#pragma once
// A guide's pointing hand whose picture has no art would be a plain panel in
// the hand's colour, and a hand points at buttons with texts. Without art the
// hand is drawn as its outline only (thin edges in its colour, nothing filled),
// so whatever it points at stays readable; pictures under it that have no art
// either are hidden. A hand with art is left as it is.
namespace engine {
class GameObject;
}

namespace Corvane {

// Whether the hand's own picture has art to draw.
bool HandHasArt(const engine::GameObject* hand);
// The outline form above, once per hand (a second call changes nothing).
void OutlineHandWithoutArt(engine::GameObject* hand);

}  // namespace Corvane
