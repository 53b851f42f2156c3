#pragma once
// The level's combo counter. Every food served raises the count and restarts
// a countdown whose length comes from the combo rows (doubled by the combo-time
// boost or its timed buff); when the countdown runs out the count drops to 0
// and one combo break is recorded on the level. Each new count goes out on the
// level bus as "Combo" (customer, count). Ticked by the driver after the HUD,
// with the level's scaled frame time.
#include <functional>

namespace Corvane {

class Customer;
class LevelCollection;

class ComboManager {
 public:
  // The HUD's note of a new best count for the combo-master display.
  using OnAddCombo = std::function<int(int currentComboCount, bool doesSoundPlay)>;

  ComboManager() = default;
  void Init(Corvane::LevelCollection* levelCollection);
  // One food served to `customer`.
  void AddCombo(Customer* customer);
  void Tick(float dt);
  void Pause() { isPause = true; }
  void Resume() { isPause = false; }
  // A retry: count, best count and countdown back to 0 (the pause flag stays).
  void ResetByGame();

  int MaxComboRecord() const { return maxComboRecord_; }
  void SetMaxComboRecord(int value) { maxComboRecord_ = value; }
  int CurrentComboCount() const { return currentComboCount; }
  float NextTick() const { return nextTick; }
  float NextFullTick() const { return nextFullTick; }
  bool IsPause() const { return isPause; }

  Corvane::LevelCollection* LevelCollection = nullptr;

 private:
  int maxComboRecord_ = 0;
  bool isPause = false;
  int currentComboCount = 0;
  float nextTick = 0;
  float nextFullTick = 0;
};

}  // namespace Corvane
