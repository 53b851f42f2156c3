/*
 * Connects the store window's layout nodes to typed fields, with paths registered at construction
 * and looked up when FindChildren receives the layout's root.
 */
#include "ui/views/ActivityTokenStoreView.h"

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ActivityTokenStoreView::ActivityTokenStoreView() {
  Bind("Root", Root);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  // The Mapleleaves group is a sibling of "Root", not a child of it, so its paths carry no "Root/"
  // prefix.
  Bind("Mapleleaves/AddButton", AddButton);
  Bind("Mapleleaves/MapleleavesIcon", MapleleavesIcon);
  Bind("Mapleleaves/__QuantityText", QuantityText);
  Bind("Mapleleaves", Mapleleaves);
  Bind("Root/TimerGroup/TimerText", TimerText);
  Bind("Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View", ScrollView);
  // Content is the node inside the scroll view's viewport, bound separately from the ScrollRect.
  Bind("Root/MainGroup/SwitchCommoditiesList/MaskArea/Scroll View/Viewport/Content", Content);
}

bool ActivityTokenStoreView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
