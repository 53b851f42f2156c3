#pragma once
// The kinds of pooled level objects. The values are fixed (saved nowhere, but
// event code and tables name them by number).
#include <cstdint>
#include <string_view>

namespace Corvane {

enum class GamePrefabEnum : int32_t {
  SmallFood = 1,
  BigFood = 2,
  Combo3 = 3,
  Combo4 = 4,
  Combo5 = 5,
  Pay = 6,
  Happy = 7,
  FlyCoin = 8,
  InstantCook = 9,
  FlyDish = 10,
  FlyPraise = 11,
  Combo1 = 12,
  Combo2 = 13,
  FlySmile = 14,
  DoublePay = 15,
  SpecialCombo1 = 16,
  SpecialCombo2 = 17,
  SpecialCombo3 = 18,
  SpecialCombo4 = 19,
  SpecialCombo5 = 20,
  LinkFood = 21,
};

// The kind's name as written above ("SmallFood"); "Unknown" for other values.
std::string_view GamePrefabName(GamePrefabEnum kind);

}  // namespace Corvane
