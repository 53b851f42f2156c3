#pragma once
// Where a card's picture comes from: the owned picture lives in its album's
// atlas (a restaurant's map atlas, the achievement atlases, a puzzle album's
// downloaded atlas), a missing card shows its shadow; a card whose pictures
// are not on the device shows the gallery's no-resources picture.
#include <memory>
#include <optional>
#include <string>

namespace engine {
struct Sprite;
}
namespace Corvane::Config {
class CardConfig;
class RewardConfig;
class GalleryActivityConfig;
}

namespace Corvane {

struct CardSpriteName {
  std::string atlas;   // "<Name>/<Name>"
  std::string sprite;
  bool operator==(const CardSpriteName&) const = default;
};

struct GalleryHelper {
  // The puzzle album's atlas bundle ("spriteatlas/gallerypuzzle<n>atlas.ab") is downloaded.
  static bool IsPuzzleResAvailable(int puzzleType);
};

namespace CardSprites {

// A card of no restaurant is available; otherwise the first restaurant of
// that map room (worlds in order) decides: unlocked and its resources in place.
bool IsCardResAvailable(const Config::CardConfig& card);
CardSpriteName NormalSpriteName(const Config::CardConfig& card);
CardSpriteName ShadowSpriteName(const Config::CardConfig& card);
// The normal picture when the player owns the card, else its shadow.
CardSpriteName SpriteName(const Config::CardConfig& card);
std::shared_ptr<engine::Sprite> GetNormalSprite(const Config::CardConfig& card);
std::shared_ptr<engine::Sprite> GetShadowSprite(const Config::CardConfig& card);
std::shared_ptr<engine::Sprite> GetSprite(const Config::CardConfig& card);

// A puzzle album's finished picture; the no-resources picture while its
// bundle is missing; none for a row of another album type.
std::optional<CardSpriteName> PuzzleCompletedSpriteName(const Config::RewardConfig& row);
std::shared_ptr<engine::Sprite> GetPuzzleCompletedSprite(const Config::RewardConfig& row);

}  // namespace CardSprites

// What an event album's row derives from its columns.
namespace GalleryActivityRes {

constexpr const char* kCellAtlas = "GalleryActivityMainAtlas/GalleryActivityMainAtlas";
// The album cell's picture: CellImageName in the event albums' main atlas.
std::shared_ptr<engine::Sprite> CellSprite(const Config::GalleryActivityConfig& album);
// A picture of the album's own atlas.
std::shared_ptr<engine::Sprite> CardSprite(const Config::GalleryActivityConfig& album, const std::string& imageName);
// Every file of DownloadRes is in the download folder (true for none); a
// path that leaves the download folder is refused (logged) and counts as missing.
bool IsResDownloaded(const Config::GalleryActivityConfig& album);

}  // namespace GalleryActivityRes

}  // namespace Corvane
