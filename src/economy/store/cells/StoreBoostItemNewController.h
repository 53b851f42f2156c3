#pragma once
// The boost cell of the store window ("UI/Common/StoreBoostItemNew", pooled):
// the boost's picture, name and owned count, and the diamond price, the free
// button (first free purchase due) or the lock. Boost 1's first free purchase
// is shown by a guide step; until that step is shown (or refused) the cell
// ignores taps other than the lock. Main thread only.
#include <memory>

#include "economy/store/cells/StorePooledCell.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace Corvane {

class StoreBoostItemNewView;

class StoreBoostItemNewController : public StoreCells::PooledCell<StoreBoostItemNewController, StoreBoostItemNewView> {
 public:
  static constexpr const char* kPath = "UI/Common/StoreBoostItemNew";
  // The level window opened by the guide's tap shows at most this level.
  static constexpr int kGuideLevelCap = 1121;

  StoreBoostItemNewController();
  ~StoreBoostItemNewController() override;

  void Init(int boostId);
  void Refresh();
  void PlayAnimation(float delay);

  void OnBuyClick();
  void OnFreeClick();
  void OnDescClick();
  void OnLockClick();
  // The guide step's inside tap: the free claim, the store closed, the level window.
  void OnGuideTap();

  int BoostId() const { return boostId_; }
  bool CanTouch() const { return canTouch_; }

 private:
  void OnBound() override;
  bool GuideWanted() const;
  void StartGuide();

  int boostId_ = 0;
  bool canTouch_ = false;
};

}  // namespace Corvane
