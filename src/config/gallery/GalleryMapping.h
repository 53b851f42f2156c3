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
#include <type_traits>
#include <vector>

#include "config/gallery/GalleryTypes.h"

namespace Corvane::Config {

// The records of one album type (restaurant or achievement) by map room and card kind.
template <class T>
struct GallerySubMapping {
  using List = std::vector<std::shared_ptr<T>>;
  List AllCards;
  std::map<int, List> CardsByGalleryMapRoom;
  std::map<int, std::map<Gallery::GalleryCardType, List>> CardsByGalleryMapRoomByGalleryCardType;
};

template <class T>
class GalleryMapping {
  static_assert(std::is_base_of_v<IFullTypeCfg, T>, "GalleryMapping indexes records that offer IFullTypeCfg");

 public:
  using Ptr = std::shared_ptr<T>;
  using List = std::vector<Ptr>;
  using SubMapping = GallerySubMapping<T>;

  void Init(const std::vector<Ptr>& all) {
    for (const auto& record : all) Add(record);
  }

  void Add(const Ptr& cfg) {
    if (!cfg) return;
    if (!_records.insert(cfg->ID()).second) return;
    switch (cfg->GalleryType()) {
      case Gallery::GalleryType::RESTAURANT:
        AddTo(_restaurantCards, cfg);
        break;
      case Gallery::GalleryType::ACHIEVEMENT:
        AddTo(_achievementCards, cfg);
        break;
      case Gallery::GalleryType::NPC:
        NPCs.push_back(cfg);
        break;
      case Gallery::GalleryType::PUZZLE:
        _puzzles.push_back(cfg);
        _puzzlesByGalleryPuzzleType[cfg->GalleryPuzzleType()].push_back(cfg);
        break;
      default:
        break;
    }
  }

  std::optional<List> GetConfigList(Gallery::GalleryType t, int mapRoom) const {
    if (t == Gallery::GalleryType::PUZZLE) return _puzzles;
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
    auto it = _puzzlesByGalleryPuzzleType.find(puzzleType);
    return it == _puzzlesByGalleryPuzzleType.end() ? List{} : it->second;
  }

  bool Holds(int id) const { return _records.contains(id); }

  List NPCs;

 private:
  static void AddTo(SubMapping& sub, const Ptr& cfg) {
    sub.AllCards.push_back(cfg);
    sub.CardsByGalleryMapRoom[cfg->GalleryMapRoom()].push_back(cfg);
    sub.CardsByGalleryMapRoomByGalleryCardType[cfg->GalleryMapRoom()][cfg->GalleryCardType()].push_back(cfg);
  }
  const SubMapping* Sub(Gallery::GalleryType t) const {
    if (t == Gallery::GalleryType::RESTAURANT) return &_restaurantCards;
    if (t == Gallery::GalleryType::ACHIEVEMENT) return &_achievementCards;
    return nullptr;
  }

  std::set<int> _records;
  SubMapping _restaurantCards;
  SubMapping _achievementCards;
  List _puzzles;
  std::map<int, List> _puzzlesByGalleryPuzzleType;
};

}  // namespace Corvane::Config
