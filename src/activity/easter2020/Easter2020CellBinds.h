#pragma once
// The per-index cells of the Easter 2020 layouts ("Prop1".."Prop4",
// "GiftCell1"..): one declaration a child of every cell, bound cell by cell
// into an array indexed by the cell.
#include <cstddef>
#include <string>

#include "engine/Object.h"

namespace Corvane::easter2020 {

// The props row of the start and retry windows: cells "Prop1" to "Prop4".
inline constexpr const char* kPropCell = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";

// One child of each cell: its path under the cell ("" for the cell itself)
// and the array receiving it.
template <class C, std::size_t N>
struct CellChild {
  const char* path;
  engine::Ref<C> (&field)[N];
};
template <class C, std::size_t N>
CellChild(const char*, engine::Ref<C> (&)[N]) -> CellChild<C, N>;

// Declares through `bind` (a view's Bind) the children of the cells
// `prefix`1 to N, cell by cell and in the order given.
template <class Bind, class C, std::size_t N, class... More>
void BindCells(const std::string& prefix, Bind bind, CellChild<C, N> first, More... more) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string cell = prefix + std::to_string(i + 1);
    bind(cell + first.path, first.field[i]);
    (bind(cell + more.path, more.field[i]), ...);
  }
}

}  // namespace Corvane::easter2020
