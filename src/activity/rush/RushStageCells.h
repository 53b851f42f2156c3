#pragma once
// The stage cells along the streak bar that the dessert and hamburger rush's
// main windows and exit warnings show: one cell per stage of the round (the
// cells past its stages hide), each with its threshold and its gift until the
// stage is claimed, placed along the bar by its threshold; the bar stands at
// the streak; and a stage's rewards for its tip. Main thread only.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activity/rush/RushCardWindows.h"
#include "activity/rush/RushConfig.h"
#include "engine/GameObject.h"

namespace Corvane::RushStageCells {

// The round's goal: its last stage's threshold (at least 1; 1 without stages).
inline float Goal(const RushConfig::Round& round) {
  return round.Stage.empty() ? 1.f : static_cast<float>(std::max(1, round.Stage.back()));
}

// Where the bar stands once `stage` is reached (the end past the last stage).
inline float StageFraction(const RushConfig::Round& round, int stage) {
  return stage < static_cast<int>(round.Stage.size()) ? round.Stage[static_cast<size_t>(stage)] / Goal(round) : 1.f;
}

// Stage `i`'s rewards, reward id -> amount (a repeated id keeps its last
// amount, a missing amount is 0); empty for a stage the round lacks.
inline std::map<int, int> StageRewards(const RushConfig::Round& round, int i) {
  std::map<int, int> rewards;
  if (i < 0 || i >= static_cast<int>(round.RewardId.size())) return rewards;
  const auto& ids = round.RewardId[static_cast<size_t>(i)];
  static const std::vector<int> none;
  const auto& nums = i < static_cast<int>(round.RewardNum.size()) ? round.RewardNum[static_cast<size_t>(i)] : none;
  for (size_t k = 0; k < ids.size(); ++k) rewards[ids[k]] = k < nums.size() ? nums[k] : 0;
  return rewards;
}

// What a window's cells do differently.
struct Style {
  // Main windows play each shown cell's "GiftCell1_normal" again.
  bool resetsGiftState = false;
  // The threshold through the localized text component (RushWindow::SetLocalizedText).
  bool localizedNumbers = false;
  // Puts a cell at a fraction of the bar.
  void (*place)(engine::GameObject* cell, float fraction) = nullptr;
};

// Fills `cells` (pointers to stage cell views) for `round` with `claimed`
// stages claimed, and the bar at `streak`.
template <class Cells>
void Show(const RushConfig::Round& round, int claimed, int streak, const Cells& cells,
          const engine::Ref<engine::Slider>& bar, const Style& style) {
  const int stages = static_cast<int>(round.Stage.size());
  const float goal = Goal(round);
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& cell = *cells[i];
    const int n = static_cast<int>(i);
    RushWindow::Show(cell.gameObject, n < stages);
    if (n >= stages) continue;
    if (style.resetsGiftState) RushWindow::PlayState(RushWindow::ObjectOf(cell.GiftCellTransform).Get(), "GiftCell1_normal");
    const std::string threshold = std::to_string(round.Stage[i]);
    if (style.localizedNumbers) RushWindow::SetLocalizedText(cell.__NumTextTextMesh, threshold);
    else RushWindow::SetText(cell.__NumTextTextMesh, threshold);
    RushWindow::Show(RushWindow::ObjectOf(cell.GiftCellTransform), n >= claimed);
    if (style.place) style.place(cell.gameObject.Get(), round.Stage[i] / goal);
  }
  RushWindow::SetBar(bar, streak / goal);
}

// Only the gifts: the claimed stages' hide.
template <class Cells>
void ShowGifts(int claimed, const Cells& cells) {
  for (size_t i = 0; i < cells.size(); ++i)
    RushWindow::Show(RushWindow::ObjectOf(cells[i]->GiftCellTransform), static_cast<int>(i) >= claimed);
}

}  // namespace Corvane::RushStageCells
