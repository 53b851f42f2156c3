#pragma once
// Fixture of the restaurant window tests: the world progress boot with the
// sample world 1 (maps 1 and 2, one level a round, the third sub-level of each
// level worth a key), recording guides, and helpers to open the window on a
// map, find its cells and tap them through their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ProgressFixture.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/EnterRestaurantParm.h"
#include "world/restaurant/LevelCellController.h"
#include "world/restaurant/LevelListController.h"
#include "world/restaurant/LevelPropertyController.h"

namespace restauranttest {

using namespace Corvane;

class RestaurantWindowFixture : public worldtest::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    LevelUiServices::SetGuides(&guides);
    Mgr().SetMaxRoundId(1);  // a new player: the first round is open
  }
  void TearDown() override {
    LevelUiServices::SetGuides(nullptr);
    ProgressFixture::TearDown();
  }

  // Wins the three sub-levels of the level whose first row is `first`, as
  // playing them does (MaxLevel follows).
  static void WinLevel(int first) {
    WinSubLevels(first, 3);
    if (Mgr().MaxLevel() < first + 2) Mgr().SetMaxLevel(first + 2);
  }
  static void SetKeys(int held, int everCollected) {
    Cook().FragmentCount.Set(held);
    Cook().TotalFragmentCount.Set(everCollected);
  }

  std::shared_ptr<EnterRestaurantParm> Parm(int mapId) {
    auto world = Enter(1);
    auto p = std::make_shared<EnterRestaurantParm>();
    p->worldModel = world;
    p->restaurantModel = world->GetRestaurantModelById(mapId);
    p->MapId = mapId;
    return p;
  }

  LevelPropertyController* Open(std::shared_ptr<EnterRestaurantParm> p) {
    auto* window = UIManager::Instance()->OpenWindow<LevelPropertyController>(LevelPropertyController::kPath,
                                                                             UIWindowType::Normal);
    if (window) window->Init(p);
    return window;
  }
  LevelPropertyController* Open(int mapId) { return Open(Parm(mapId)); }

  static LevelListController* List(LevelPropertyController* w) { return w->LevelListController.Get(); }
  static std::vector<LevelCellController*> Cells(LevelPropertyController* w) {
    std::vector<LevelCellController*> out;
    for (auto& ref : List(w)->controllers)
      if (ref) out.push_back(ref.Get());
    return out;
  }
  static LevelCellController* CellOf(LevelPropertyController* w, int levelId) {
    for (auto* cell : Cells(w))
      if (cell->LevelModel && cell->LevelModel->IsTargetLevelModel(levelId)) return cell;
    return nullptr;
  }
  // A tap through the cell's own button (its sound, then its click).
  static void Tap(LevelCellController* cell) { cell->_view._btn_ROOT->onClick.Invoke(); }
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveSelf(); }
  static bool Shown(LevelPropertyController* w, const char* path) {
    engine::Transform* t = w->gameObject()->transform()->Find(path);
    return t && t->gameObject()->ActiveInHierarchy();
  }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
  static bool MaskOn(LevelPropertyController* w) { return Shown(w->_view.__MaskTransform); }
  static bool UiTouchOn() {
    auto* group = UIRoot::Instance()->mRoot->GetComponent<engine::CanvasGroup>();
    return !group || group->blocksRaycasts;
  }

  testsupport::RecordingGuides guides;
};

}  // namespace restauranttest
