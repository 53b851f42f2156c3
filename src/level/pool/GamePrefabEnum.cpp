/*
 * Maps a pooled kind to its fixed text name through a single switch. The returned views point at
 * string literals, so they stay valid for the whole run and nobody frees them.
 */
#include "level/pool/GamePrefabEnum.h"

namespace Corvane {

std::string_view GamePrefabName(GamePrefabEnum kind) {
  switch (kind) {
    case GamePrefabEnum::SmallFood: return "SmallFood";
    case GamePrefabEnum::BigFood: return "BigFood";
    case GamePrefabEnum::Combo3: return "Combo3";
    case GamePrefabEnum::Combo4: return "Combo4";
    case GamePrefabEnum::Combo5: return "Combo5";
    case GamePrefabEnum::Pay: return "Pay";
    case GamePrefabEnum::Happy: return "Happy";
    case GamePrefabEnum::FlyCoin: return "FlyCoin";
    case GamePrefabEnum::InstantCook: return "InstantCook";
    case GamePrefabEnum::FlyDish: return "FlyDish";
    case GamePrefabEnum::FlyPraise: return "FlyPraise";
    case GamePrefabEnum::Combo1: return "Combo1";
    case GamePrefabEnum::Combo2: return "Combo2";
    case GamePrefabEnum::FlySmile: return "FlySmile";
    case GamePrefabEnum::DoublePay: return "DoublePay";
    case GamePrefabEnum::SpecialCombo1: return "SpecialCombo1";
    case GamePrefabEnum::SpecialCombo2: return "SpecialCombo2";
    case GamePrefabEnum::SpecialCombo3: return "SpecialCombo3";
    case GamePrefabEnum::SpecialCombo4: return "SpecialCombo4";
    case GamePrefabEnum::SpecialCombo5: return "SpecialCombo5";
    case GamePrefabEnum::LinkFood: return "LinkFood";
  }
  // Reached only by a number cast to the enum without a matching enumerator, such as 0 or 22. With
  // no default label in the switch, compilers can warn when a new kind lacks a case.
  return "Unknown";
}

}  // namespace Corvane
