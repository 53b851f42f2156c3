#pragma once
// A scroll list of many equal-sized rows drawn by a small pool of items: only
// `itemGenerate` items exist; as the content scrolls, the item that leaves one
// end moves to the row entering at the other end and is told its new row.
// A jump of more than one row redraws the whole pool once. Items are never
// destroyed; the pool grows only up to `itemGenerate`.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace ui {

enum class ScrollType { Vertical = 0, Horizontal = 1 };
enum class VerticalType { TopToBottom = 0, BottomToTop = 1 };
enum class HorizontalType { LeftToRight = 0, RigthToLeft = 1 };

class ReuseScrollView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;  // null: the scroll rect's content
  ScrollType type = ScrollType::Vertical;
  VerticalType verticalType = VerticalType::TopToBottom;
  HorizontalType horizontalType = HorizontalType::LeftToRight;
  float itemSize = 68;
  int itemGenerate = 10;
  int totalNumberItem = 100;
  std::vector<engine::Ref<engine::GameObject>> loopItemList;
  std::vector<engine::Ref<engine::GameObject>> arrayCurrent;
  int cacheOld = -1;
  bool isInit = false;

  void Setup(int numberItem, engine::GameObject* itemPrefab);
  void Setup();
  virtual void Reload(engine::GameObject* obj, int indexReload);
  void InternalReload();
  void OnScrollChange(engine::Vector2 vec);
  int GetCurrentIndex() const;
  bool FixFastReload(int index);
  engine::Vector3 GetLocationAppear(engine::Vector2 initVec, int location) const;
  float GetContentSize() const;

  void Awake() override;
  void OnDestroy() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::RectTransform* Content() const;
  engine::GameObject* MakeItem(int p);
  engine::GameObject* Slot(int row) const;
  int listenerId_ = 0;
};

}  // namespace ui
