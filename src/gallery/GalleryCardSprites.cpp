/*
 * Decides which atlas and sprite stand for a gallery card, a finished puzzle album or an event
 * album, and loads them. The name functions choose by card type and by whether the resources are
 * on the device, and return plain names; the matching Get functions pass those names to Fetch,
 * which asks the resources manager. The choice can thus be checked without loading a sprite. Event
 * albums take their atlas and image names straight from their config row.
 */
#include "gallery/GalleryCardSprites.h"

#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "config/CardConfig.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Log.h"
#include "config/WorldConfig.h"
#include "gallery/GalleryDownloads.h"
#include "gallery/GalleryModelManager.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"

namespace Corvane {

namespace {

using G = Config::Gallery::GalleryType;
constexpr const char* kGalleryAtlas = "GalleryAtlas/GalleryAtlas";
constexpr const char* kPuzzleMainAtlas = "GalleryPuzzleMainAtlas/GalleryPuzzleMainAtlas";

// Builds the "<Name>/<Name>" form of an atlas path: "Map", 3 and "Atlas" give
// "Map3Atlas/Map3Atlas".
std::string Twice(const std::string& head, int n, const std::string& tail) {
  const std::string k = std::to_string(n);
  return head + k + tail + "/" + head + k + tail;
}

std::string PuzzleAtlas(int album) { return Twice("GalleryPuzzle", album, "Atlas"); }

std::shared_ptr<engine::Sprite> Fetch(const std::string& atlas, const std::string& sprite) {
  return CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, sprite);
}
std::shared_ptr<engine::Sprite> Fetch(const CardSpriteName& name) { return Fetch(name.atlas, name.sprite); }

}  // namespace

bool GalleryHelper::IsPuzzleResAvailable(int puzzleType) {
  return GalleryPuzzleModel::IsActivityResAvailable(puzzleType);
}

namespace CardSprites {

// Map room -1 marks a card tied to no restaurant. For the others the full room number is compared,
// and the first match answers even when it is unavailable. Without a ClientMgr or a matching
// restaurant the card counts as unavailable.
bool IsCardResAvailable(const Config::CardConfig& card) {
  if (card.GalleryMapRoom() == -1) return true;
  if (!ClientMgr::HasInstance()) return false;
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& r : world->Restaurants)
      if (r && r->StaticData && r->StaticData->MapRoom() == card.GalleryMapRoom()) return r->IsAvailable();
  }
  return false;
}

CardSpriteName NormalSpriteName(const Config::CardConfig& card) {
  // Atlas names use the last two digits of the room: room 203 gives 3, hence
  // "Map3Atlas/Map3Atlas".
  const int room = card.GalleryMapRoom() % 100;
  switch (card.GalleryType()) {
    case G::PUZZLE:
      if (GalleryHelper::IsPuzzleResAvailable(card.GalleryPuzzleType()))
        return {PuzzleAtlas(card.GalleryPuzzleType()), card.CardPicture()};
      return {kPuzzleMainAtlas, "Gallery_puzzle_NoResources_1"};
    case G::ACHIEVEMENT:
      // Leaving the switch leads to the shared no-resources picture at the end; puzzles return
      // their own placeholder above.
      if (!IsCardResAvailable(card)) break;
      if (card.GalleryMapRoom() == -1) return {"UIAchievements/UIAchievements", card.CardPicture()};
      return {Twice("Map", room, "AchievementAtlas"), card.CardPicture()};
    case G::RESTAURANT:
      if (IsCardResAvailable(card)) return {Twice("Map", room, "Atlas"), card.CardPicture()};
      break;
    default:
      break;
  }
  return {kGalleryAtlas, "Gallery_Icon_NoResources_1"};
}

// Just puzzle cards have a shadow of their own, which depends on the album's bundle. Achievement
// cards and the rest share a common picture in the gallery atlas, so no availability check is
// needed for them.
CardSpriteName ShadowSpriteName(const Config::CardConfig& card) {
  switch (card.GalleryType()) {
    case G::PUZZLE:
      if (GalleryHelper::IsPuzzleResAvailable(card.GalleryPuzzleType()))
        return {PuzzleAtlas(card.GalleryPuzzleType()), card.CardPictureShadow()};
      return {kPuzzleMainAtlas, "Gallery_puzzle_NoResources_2"};
    case G::ACHIEVEMENT:
      return {kGalleryAtlas, "Gallery_Card_CommonAchievement_1"};
    default:
      return {kGalleryAtlas, "Gallery_Card_CommonFood_1"};
  }
}

// While no GalleryModelManager exists the card counts as not owned and its shadow is named.
CardSpriteName SpriteName(const Config::CardConfig& card) {
  const bool owned = GalleryModelManager::HasInstance() && GalleryModelManager::Instance()->IsMyCard(card.CardId());
  return owned ? NormalSpriteName(card) : ShadowSpriteName(card);
}

std::shared_ptr<engine::Sprite> GetNormalSprite(const Config::CardConfig& card) {
  return Fetch(NormalSpriteName(card));
}
std::shared_ptr<engine::Sprite> GetShadowSprite(const Config::CardConfig& card) {
  return Fetch(ShadowSpriteName(card));
}
std::shared_ptr<engine::Sprite> GetSprite(const Config::CardConfig& card) { return Fetch(SpriteName(card)); }

std::optional<CardSpriteName> PuzzleCompletedSpriteName(const Config::RewardConfig& row) {
  if (row.GalleryType() != G::PUZZLE) return std::nullopt;
  if (!GalleryHelper::IsPuzzleResAvailable(row.GalleryPuzzleType()))
    return CardSpriteName{kPuzzleMainAtlas, "Gallery_puzzle_NoResources_3"};
  return CardSpriteName{PuzzleAtlas(row.GalleryPuzzleType()), row.CompletedPic()};
}

// A row that is no puzzle yields null, without asking the resources manager.
std::shared_ptr<engine::Sprite> GetPuzzleCompletedSprite(const Config::RewardConfig& row) {
  const auto name = PuzzleCompletedSpriteName(row);
  return name ? Fetch(*name) : nullptr;
}

}  // namespace CardSprites

namespace GalleryActivityRes {

std::shared_ptr<engine::Sprite> CellSprite(const Config::GalleryActivityConfig& album) {
  return Fetch(kCellAtlas, album.CellImageName());
}

std::shared_ptr<engine::Sprite> CardSprite(const Config::GalleryActivityConfig& album, const std::string& imageName) {
  return Fetch(album.Atlas(), imageName);
}

// Stops at the first path that is refused or absent, so later paths are not looked at; an empty
// list skips the loop and gives true.
bool IsResDownloaded(const Config::GalleryActivityConfig& album) {
  for (const std::string& path : album.DownloadRes()) {
    // The path comes from config, so it is checked before it is used to look up a file.
    if (!CorvaneKit::Asset::IsSafeRelativePath(path)) {
      engine::Debug::LogError("event album " + album.ActivityType() + ": refused bundle path \"" + path + "\"");
      return false;
    }
    if (!CorvaneKit::Asset::FilePathTools::IsFileExists(path)) return false;
  }
  return true;
}

}  // namespace GalleryActivityRes

}  // namespace Corvane
