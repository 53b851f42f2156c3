#include "gallery/GalleryCardSprites.h"

#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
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

std::string Twice(const std::string& head, int n, const std::string& tail) {
  const std::string k = std::to_string(n);
  return head + k + tail + "/" + head + k + tail;
}

std::string PuzzleAtlas(int album) { return Twice("GalleryPuzzle", album, "Atlas"); }

}  // namespace

namespace CardSprites {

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
  const int room = card.GalleryMapRoom() % 100;
  switch (card.GalleryType()) {
    case G::PUZZLE:
      if (GalleryPuzzleModel::IsActivityResAvailable(card.GalleryPuzzleType()))
        return {PuzzleAtlas(card.GalleryPuzzleType()), card.CardPicture()};
      return {kPuzzleMainAtlas, "Gallery_puzzle_NoResources_1"};
    case G::ACHIEVEMENT:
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

CardSpriteName ShadowSpriteName(const Config::CardConfig& card) {
  switch (card.GalleryType()) {
    case G::PUZZLE:
      if (GalleryPuzzleModel::IsActivityResAvailable(card.GalleryPuzzleType()))
        return {PuzzleAtlas(card.GalleryPuzzleType()), card.CardPictureShadow()};
      return {kPuzzleMainAtlas, "Gallery_puzzle_NoResources_2"};
    case G::ACHIEVEMENT:
      return {kGalleryAtlas, "Gallery_Card_CommonAchievement_1"};
    default:
      return {kGalleryAtlas, "Gallery_Card_CommonFood_1"};
  }
}

CardSpriteName SpriteName(const Config::CardConfig& card) {
  const bool owned = GalleryModelManager::HasInstance() && GalleryModelManager::Instance()->IsMyCard(card.CardId());
  return owned ? NormalSpriteName(card) : ShadowSpriteName(card);
}

std::shared_ptr<engine::Sprite> GetSprite(const Config::CardConfig& card) {
  const CardSpriteName name = SpriteName(card);
  return CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(name.atlas, name.sprite);
}

}  // namespace CardSprites

}  // namespace Corvane
