#pragma once
// An index of gallery records (cards or reward rows) by album: restaurant and
// achievement albums by map room and card kind, the NPC album as one list,
// puzzle albums by puzzle type. The first record of an id wins; records of
// other album types only block their id. Lists are the index's own where one
// exists; a room, kind or puzzle album without records gives a new empty list,
// an album type the lookup does not serve gives none.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "config/gallery/GalleryTypes.h"

namespace Corvane::Config {

template <class T>
class GalleryMapping {
 public:
  using Ptr = std::shared_ptr<T>;
  using List = std::vector<Ptr>;

  struct SubMapping {
    List AllCards;
    std::map<int, List> CardsByGalleryMapRoom;
    std::map<int, std::map<Gallery::GalleryCardType, List>> CardsByGalleryMapRoomByGalleryCardType;
  };

  void Init(const std::vector<Ptr>& all) {
    for (const auto& record : all) Add(record);
  }

  void Add(const Ptr& cfg) {
    if (!cfg) return;
    if (!records_.insert(cfg->ID()).second) return;
    switch (cfg->GalleryType()) {
      case Gallery::GalleryType::RESTAURANT:
        AddTo(restaurant_, cfg);
        break;
      case Gallery::GalleryType::ACHIEVEMENT:
        AddTo(achievement_, cfg);
        break;
      case Gallery::GalleryType::NPC:
        NPCs.push_back(cfg);
        break;
      case Gallery::GalleryType::PUZZLE:
        puzzles_.push_back(cfg);
        puzzlesByType_[cfg->GalleryPuzzleType()].push_back(cfg);
        break;
      default:
        break;
    }
  }

  std::optional<List> GetConfigList(Gallery::GalleryType t, int mapRoom) const {
    if (t == Gallery::GalleryType::PUZZLE) return puzzles_;
    if (t == Gallery::GalleryType::NPC) return NPCs;
    return GetSubConfigList(t, mapRoom);
  }

  std::optional<List> GetSubConfigList(Gallery::GalleryType t, int mapRoom) const {
    const SubMapping* sub = Sub(t);
    if (!sub) return std::nullopt;
    auto it = sub->CardsByGalleryMapRoom.find(mapRoom);
    return it == sub->CardsByGalleryMapRoom.end() ? List{} : it->second;
  }

  std::optional<List> GetConfigList(Gallery::GalleryType t, int mapRoom, Gallery::GalleryCardType kind) const {
    const SubMapping* sub = Sub(t);
    if (!sub) return std::nullopt;
    auto room = sub->CardsByGalleryMapRoomByGalleryCardType.find(mapRoom);
    if (room == sub->CardsByGalleryMapRoomByGalleryCardType.end()) return List{};
    auto it = room->second.find(kind);
    return it == room->second.end() ? List{} : it->second;
  }

  List GetPuzzleConfigList(int puzzleType) const {
    auto it = puzzlesByType_.find(puzzleType);
    return it == puzzlesByType_.end() ? List{} : it->second;
  }

  bool Holds(int id) const { return records_.contains(id); }

  List NPCs;

 private:
  static void AddTo(SubMapping& sub, const Ptr& cfg) {
    sub.AllCards.push_back(cfg);
    sub.CardsByGalleryMapRoom[cfg->GalleryMapRoom()].push_back(cfg);
    sub.CardsByGalleryMapRoomByGalleryCardType[cfg->GalleryMapRoom()][cfg->GalleryCardType()].push_back(cfg);
  }
  const SubMapping* Sub(Gallery::GalleryType t) const {
    if (t == Gallery::GalleryType::RESTAURANT) return &restaurant_;
    if (t == Gallery::GalleryType::ACHIEVEMENT) return &achievement_;
    return nullptr;
  }

  std::set<int> records_;
  SubMapping restaurant_;
  SubMapping achievement_;
  List puzzles_;
  std::map<int, List> puzzlesByType_;
};

}  // namespace Corvane::Config
