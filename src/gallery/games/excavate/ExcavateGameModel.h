#pragma once
// The dig-site game's rules. The board is a 6x6 grid of covered cells over
// the configured pictures; bought steps open cells; a picture whose cells are
// all open pays the reward drawn for it at layout; opening an empty cell once
// the board's opened cells reach its bonus step uncovers every picture and
// pays the rest together. Everything lives in the save record; the board is
// laid out anew at the first 04:00 UTC after the last daily layout, or at once
// when a board is bought with diamonds (which keeps the daily stamp). The
// windows hear "EXCAVATE_STEPS_UPDATE" and "EXCAVATE_RESET_CARD". Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "sdk/Utils.h"

namespace CorvaneKit::Storage {
class StorageExcavate;
}

namespace Corvane {

namespace Config::Excavate {
class Config;
class Picture;
}  // namespace Config::Excavate

class ExcavateGameModel : public Manager<ExcavateGameModel> {
 public:
  static constexpr int CELL_NUM = 6;
  static constexpr int kGrids = CELL_NUM * CELL_NUM;
  static constexpr const char* kStepsUpdate = "EXCAVATE_STEPS_UPDATE";
  static constexpr const char* kResetCard = "EXCAVATE_RESET_CARD";
  static constexpr const char* kSpecialReward = "EXCAVATE_SPECIAL_REWARD";
  static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

  // A packed value: high 16 bits and low 16 bits, read back with a logical shift.
  static int Pack(int high, int low) { return static_cast<int>((static_cast<std::uint32_t>(high) << 16) | (static_cast<std::uint32_t>(low) & 0xFFFF)); }
  static int High(int packed) { return static_cast<int>(static_cast<std::uint32_t>(packed) >> 16); }
  static int Low(int packed) { return packed & 0xFFFF; }
  // The first 04:00 UTC after a stamp (ms since 1970 UTC).
  static std::int64_t NextResetMs(std::int64_t lastRefreshMs);
  // The current UTC time in ms (tests set their own clock).
  static void SetClock(std::function<std::int64_t()> nowMs);
  static std::int64_t NowMs();

  // The save is loaded: before that no board can be read.
  static bool Ready();
  CorvaneKit::Storage::StorageExcavate& GetStorage();
  void ResetStorage(bool resetTime = true);
  bool CanInsertMatrix(int startRow, int rows, int startCol, int cols);
  void SetValue(int startRow, int rows, int startCol, int cols, int value);
  static int GetIndex(int row, int col) { return row * CELL_NUM + col; }
  bool IsOpened(int index);
  int GetGridValue(int index);
  void OpenGrid(int index);
  void CheckClaimReward();
  bool CheckSpecialReward(int index);
  bool ClaimSpecialReward();
  bool IsAllRewardsClaimed();
  bool HaveLeftSteps() { return LeftSteps() > 0; }
  int LeftSteps();
  const Config::Excavate::Config* GetNextBuyConfig();
  bool BuySteps();
  bool BuyCard();
  std::vector<int> GetShowRewards() const;
  // The next daily layout: 04:00 UTC of the stamp's day, or of the next day
  // when the stamp is at 04:00 or later.
  CorvaneKit::DateTime GetNextResetDateTime();
  std::int64_t GetLeftTimeToResetCard();
  bool IsTimeToReset() { return GetLeftTimeToResetCard() < 1; }
  bool CheckReset();
  std::string ClaimedPicturesBI();
  std::string ClaimedRewardsBI();
  std::string CardStateBI();
#ifndef NDEBUG
  void ClearStorage();
#endif
  static const Config::Excavate::Picture* FindPicture(int id);

 private:
  // Picture ids whose open, unpaid cells cover them, in order of their first such cell.
  std::vector<int> CompletePictures();
  void Grant(const std::vector<std::pair<int, int>>& rewards);
};

}  // namespace Corvane
