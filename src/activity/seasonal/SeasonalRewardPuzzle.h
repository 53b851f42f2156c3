#pragma once
// The seasonal hubs' album puzzle windows: each album piece of the layout
// gets the edition's cell, told about the dark mask it is lifted over, the
// share and album buttons its completion shows, and its place among its
// siblings.
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

// The cell on `piece`, or null when the layout lacks the piece.
template <class Cell>
Cell* AttachPuzzleCell(engine::GameObject* piece, engine::GameObject* mask, engine::GameObject* share,
                       engine::GameObject* check) {
  if (!piece) return nullptr;
  auto* cell = piece->GetOrAddComponent<Cell>();
  cell->mask = mask;
  cell->shareButton = share;
  cell->checkButton = check;
  cell->SetSlingIndex(piece->transform()->GetSiblingIndex());
  return cell;
}

}  // namespace Corvane
