#pragma once
// Where a card's picture comes from: the owned picture lives in its album's
// atlas (a restaurant's map atlas, the achievement atlases, a puzzle album's
// downloaded atlas), a missing card shows its shadow; a card whose pictures
// are not on the device shows the gallery's no-resources picture.
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}
namespace Corvane::Config {
class CardConfig;
}

namespace Corvane {

struct CardSpriteName {
  std::string atlas;   // "<Name>/<Name>"
  std::string sprite;
  bool operator==(const CardSpriteName&) const = default;
};

namespace CardSprites {

// A card of no restaurant is available; otherwise the first restaurant of
// that map room (worlds in order) decides: unlocked and its resources in place.
bool IsCardResAvailable(const Config::CardConfig& card);
CardSpriteName NormalSpriteName(const Config::CardConfig& card);
CardSpriteName ShadowSpriteName(const Config::CardConfig& card);
// The normal picture when the player owns the card, else its shadow.
CardSpriteName SpriteName(const Config::CardConfig& card);
std::shared_ptr<engine::Sprite> GetSprite(const Config::CardConfig& card);

}  // namespace CardSprites

}  // namespace Corvane
