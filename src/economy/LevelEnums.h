#pragma once
// The level's enumerations, which the store's boosts and the world map's start
// panel use too; their numbers are stored and sent, so they are fixed.
#include <cstdint>

namespace Corvane {

enum class BoostTypeEnum : int32_t {
  E_None = 0,
  E_SupperCook = 1,
  E_DoubleProfit = 2,
  E_InstantCook = 3,
  E_AddCustomer = 4,
  E_AddTime = 5,
  E_SmallFood = 6,
  E_BigFood = 7,
  E_Resurgence = 8,
  E_AddComboTime = 9,
};

// Why a level was lost.
enum class GameFailedTypeEnum : int32_t { E_None = 0, E_Drop = 1, E_Burnt = 2, E_Leave = 3, E_All = 4 };

// What a level's goal counts.
enum class GamePassTypeEnum : int32_t { E_None = -1, E_Coin = 0, E_Dish = 1, E_Happy = 2, E_ComboCoin = 3 };

// The level row's fail condition: which mistake ends the level at once.
enum class FailedType : int32_t { Non = 0, Throw = 1, Scorch = 2, Angry = 3, All = 4 };

}  // namespace Corvane
