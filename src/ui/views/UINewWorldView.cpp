/*
 * Registers the new-world window's paths at construction, so FindChildren only has to pass the
 * root on and report whether BindAll succeeded.
 */
#include "ui/views/UINewWorldView.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

UINewWorldView::UINewWorldView() {
  Bind("Root", Root);
  Bind("Root/Image/NewWorldImage", NewWorldImage);
  Bind("Root/Image/TitleNewWorldName", TitleNewWorldName);
  Bind("Root/Image/KeyNumText", KeyNumText);
  // This path runs through KeyNumText, so renaming or moving that node breaks both bindings.
  Bind("Root/Image/KeyNumText/Number2", Number2);
  Bind("Root/FindButton", FindButton);
  Bind("Root/UnlockButton", UnlockButton);
  Bind("Root/DownloadButton", DownloadButton);
  Bind("Root/close", CloseButton);
  Bind("Root/GoButton", GoButton);
  Bind("Root/Downloading", Downloading);
  Bind("Root/Downloading/FillArea/Number", Number);
}

bool UINewWorldView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
