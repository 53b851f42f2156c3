#pragma once
// The card gallery's enumerations. Number columns of the gallery tables store
// these values as plain integers; a value outside a list is carried as it is.
#include <cstdint>
#include <string>

namespace Corvane::Config::Gallery {

// Album type; -1 stands for none.
enum class GalleryType : int32_t { None = -1, RESTAURANT = 1, NPC = 2, ACHIEVEMENT = 3, PUZZLE = 4, ACTIVITY = 1024 };

// Card kind; -1 stands for any or none.
enum class GalleryCardType : int32_t {
  None = -1,
  COOKER = 1,
  FOOD = 2,
  MENU = 3,
  NPC = 4,
  ACHIEVEMENT = 5,
  PUZZLE = 6,
  ACTIVITY = 1024,
};

// Fragment colours; only Blue and Red have a balance in the save.
enum class GalleryDebrisType : int32_t {
  Blue = 1,
  Red = 2,
  Yellow = 3,
  ThanksgivingMaple = 1024,
  XmasSnow = 1025,
  XmasBell = 1026,
};

// Puzzle albums.
struct GalleryPuzzleType {
  static constexpr int Thanksgiving = 1024;
  static constexpr int XmasSnow = 1025;
  static constexpr int XmasBell = 1026;
};

enum class GalleryPackageType : int32_t { None = -1, Normal = 1, Puzzle = 2, Fixed = 3, Guide = 4 };

// A tab of the gallery shop panel.
enum class GalleryShopType : int32_t { None = 0, CardBag = 1, RotaryTable = 2, Bingo = 3, LinkGame = 4, ExcavateGame = 5 };

// A slot of a spin wheel.
enum class GalleryRotaryTableType : int32_t { Item = 1, CardBag = 2 };

// The name of an album type ("RESTAURANT"), or its number when it has none.
std::string GalleryTypeName(GalleryType t);
// The name of a shop tab ("Bingo"), or its number as text when it has none.
std::string GalleryShopTypeName(GalleryShopType t);

}  // namespace Corvane::Config::Gallery

namespace Corvane::Config {

// What the album index (GalleryMapping) reads of a card or a reward row.
class IFullTypeCfg {
 public:
  virtual ~IFullTypeCfg() = default;
  virtual int ID() const = 0;
  virtual Gallery::GalleryType GalleryType() const = 0;
  virtual int GalleryPuzzleType() const = 0;
  virtual int GalleryMapRoom() const = 0;
  virtual Gallery::GalleryCardType GalleryCardType() const = 0;

 protected:
  IFullTypeCfg() = default;
  IFullTypeCfg(const IFullTypeCfg&) = default;
  IFullTypeCfg& operator=(const IFullTypeCfg&) = default;
};

}  // namespace Corvane::Config
