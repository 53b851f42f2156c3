/*
 * Turns a hand image without a texture into a frame of four thin child images. The children named
 * kEdgeName also serve as the mark that the work is done, so no separate flag is kept.
 */
#include "guide/widgets/GuideHandShape.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

namespace {

constexpr const char* kEdgeName = "__HandEdge";
constexpr float kEdgeWidth = 3;

void AddEdge(engine::GameObject* hand, engine::Color color, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
             engine::Vector2 pivot, engine::Vector2 size) {
  engine::GameObject* edge = engine::GameObject::Create(kEdgeName, hand, true);
  engine::RectTransform* rect = edge->rectTransform();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  // The pivot lies on the hand's border, so the thickness grows inwards; a zero in `size` lets the
  // edge follow the hand's length on that axis.
  rect->pivot = pivot;
  rect->sizeDelta = size;
  rect->anchoredPosition = {0, 0};
  auto* image = edge->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
}

bool HasArt(const engine::Image* image) { return image && image->sprite() && image->sprite()->texture; }

}  // namespace

bool HandHasArt(const engine::GameObject* hand) {
  return hand && HasArt(hand->GetComponent<engine::Image>());
}

void OutlineHandWithoutArt(engine::GameObject* hand) {
  auto* picture = hand ? hand->GetComponent<engine::Image>() : nullptr;
  if (!picture || HasArt(picture)) return;
  // This check has to come before the hiding loop: the edges have no sprite themselves, so a
  // second pass would switch them off.
  for (const auto& child : hand->Children())
    if (child && child->Name() == kEdgeName) return;  // already outlined

  // Parts of the hand without art (a finger) would be panels too.
  for (const auto& child : hand->Children())
    if (auto* part = child ? child->GetComponent<engine::Image>() : nullptr; part && !HasArt(part))
      child->SetActive(false);

  // The colour is copied before the picture's alpha is cleared, and made opaque so a translucent
  // hand still gets solid edges.
  engine::Color color = picture->color;
  color.a = 1;
  picture->color.a = 0;
  AddEdge(hand, color, {0, 0}, {0, 1}, {0, 0.5f}, {kEdgeWidth, 0});
  AddEdge(hand, color, {1, 0}, {1, 1}, {1, 0.5f}, {kEdgeWidth, 0});
  AddEdge(hand, color, {0, 0}, {1, 0}, {0.5f, 0}, {0, kEdgeWidth});
  AddEdge(hand, color, {0, 1}, {1, 1}, {0.5f, 1}, {0, kEdgeWidth});
}

}  // namespace Corvane
