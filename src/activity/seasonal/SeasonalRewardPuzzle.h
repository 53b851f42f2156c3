#pragma once
// The seasonal hubs' album puzzle windows: each album piece of the layout
// gets the edition's cell, told about the dark mask it is lifted over, the
// share and album buttons its completion shows, and its place among its
// siblings. While open, a window hears the album's news of a card got.
#include "app/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

class BaseEvent;

namespace Corvane {

inline constexpr const char* kAlbumRefreshEvent = "GALLERY_REFRESH_ACTIVITY_MAIN_UI";

// Starts (`on`) or stops `window`'s `onRefresh` hearing kAlbumRefreshEvent;
// `listening` keeps whether it does, so a second call alike does nothing.
template <class Window>
void ListenAlbumRefresh(Window* window, void (Window::*onRefresh)(BaseEvent&), bool& listening, bool on) {
  if (on == listening) return;
  if (on) EventDispatcher::Instance()->AddEventListener(kAlbumRefreshEvent, window, onRefresh);
  else if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kAlbumRefreshEvent, window, onRefresh);
  listening = on;
}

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
