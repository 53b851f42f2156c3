#pragma once
// Bus events of the card gallery.
#include <memory>
#include <string>
#include <utility>

#include "app/BaseEvent.h"

namespace Corvane {

// "GALLERY_GET_NEW_CARD": a card became owned (the card may be null: the shop
// panel raises it on closing so that albums and icons refresh).
template <class T>
class GalleryGetNewCardEvent : public BaseEvent {
 public:
  GalleryGetNewCardEvent(T cardConfig, std::string name) : BaseEvent(std::move(name)), CardConfig(std::move(cardConfig)) {}
  T CardConfig;
};

namespace GalleryEventNames {
inline constexpr const char* kGetNewCard = "GALLERY_GET_NEW_CARD";
inline constexpr const char* kCardVisited = "GALLERY_CARD_VISITED";
inline constexpr const char* kGetRewards = "GALLERY_GET_REWARDS";
inline constexpr const char* kAutoGetRewards = "GALLERY_AUTO_GET_REWARDS";
inline constexpr const char* kAddLottery = "ADD_LOTTERY";
inline constexpr const char* kLotteryClosed = "GALLERY_LOTTERY_CLOSED";
inline constexpr const char* kAchievementClosed = "GALLERY_ACHIEVEMENT_CLOSED";
inline constexpr const char* kAlbumWindowOpen = "GALLERY_RESTAURANT_CARDS_WINDOW_OPEN_GalleryRestaurantsUIController";
inline constexpr const char* kAlbumWindowClose = "GALLERY_RESTAURANT_CARDS_WINDOW_CLOSE_GalleryRestaurantsUIController";
}  // namespace GalleryEventNames

}  // namespace Corvane
