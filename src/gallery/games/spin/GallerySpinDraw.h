#pragma once
// The spin wheel's draw: charging a spin, drawing its slot with the gallery's
// weighted pick (the one generator of the gallery's draws) and granting what
// the slot pays, and the wheel's turn toward the drawn slot. A paid spin
// grants first, then takes the coins; when the coins are short the video
// offer may pay the shortfall. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gallery/GalleryModelManager.h"

namespace Corvane {

namespace Config {
class RotaryTableConfig;
}

// The result of one spin, handed to the windows; never saved.
struct GallerySpinModel {
  std::shared_ptr<Config::RotaryTableConfig> RotaryTableConfig;
  int Index = -1;
  // The cards of a card-pack slot, in draw order; absent for any other slot.
  std::optional<std::vector<GalleryLotteryModel>> GalleryLotteryModels;
  int ItemId = 0;
  int ItemNum = 0;
  // Set by the debug grant only.
  int _id = 0;
  int _num = 0;
  int _type = 0;
};

class GallerySpinDraw {
 public:
  using Cfg = std::shared_ptr<Config::RotaryTableConfig>;
  using ShowResult = std::function<void(std::shared_ptr<GallerySpinModel>)>;
  // Opens the video offer for a short balance: the continuation runs the ad-paid spin.
  using OfferOpener = std::function<void(std::function<void()> continuation, int price)>;

  static constexpr int kItem = 1;
  static constexpr int kCardBag = 2;

  // The spin button: charges and spins (calling showResult), or, when the coins
  // are short, opens the video offer and answers null.
  static std::shared_ptr<GallerySpinModel> CheckSpinResult(const Cfg& cfg, const ShowResult& showResult);
  // The spin after a completed video: takes the whole balance, spins, reports the shortfall.
  static void AdPaidSpin(const Cfg& cfg, int price, const ShowResult& showResult);
  // Draws a slot and grants it; charges nothing. Null when no slot can be drawn.
  static std::shared_ptr<GallerySpinModel> Spin(const Cfg& cfg);
  // Draws and saves `cardBagNum` cards of the pack; fewer when draws fail.
  static std::vector<GalleryLotteryModel> GetSpinCards(int cardBagId, int cardBagNum);
#ifndef NDEBUG
  // Grants slot 0 without draw or charge.
  static void DebugClickSpin(const Cfg& cfg);
#endif
  // Who opens the offer (the wheel window's install sets the offer window).
  static void SetOfferOpener(OfferOpener opener);

  // Every spin draws from a fresh gallery generator seeded with the low 32
  // bits of the local date and time in 100 ns ticks since 1 January of year 1.
  static std::uint32_t SpinSeed(std::int64_t localMicrosSince1970);
  // The local clock the seed is read from (microseconds since 1970 on the
  // device's wall clock); empty restores the device clock. For tests.
  static void SetLocalClock(std::function<std::int64_t()> clock);

 private:
  static void Grant(const Config::RotaryTableConfig& cfg, int slot, GallerySpinModel& model, bool withTag);
  static void Reseed();
};

// The wheel's turn toward a slot: angles in degrees about the view axis; the
// turning part stands at -36 k when slot k is under the pointer.
struct SpinWheelTurn {
  static constexpr float kSpinTime = 5.0f;
  static constexpr float kSmoothTime = 5.0f;

  // Starts a turn to `animationIndex` (slot + 1) from the current angle.
  void PlayGo(int animationIndex);
  // One frame; true on the frame the turn ends (the angle is then the target).
  bool Step(float dt);
  bool Turning() const { return tick > 0; }

  float tick = 0;
  float rotation = 0;
  float targetRotation = 0;
  float speed = 0;
};

}  // namespace Corvane
