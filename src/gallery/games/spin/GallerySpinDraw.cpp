/*
 * Runs a spin from price check to granted prize, and computes the wheel's turn to the drawn slot.
 * CheckSpinResult either spins at once or hands AdPaidSpin to the registered offer opener as a
 * continuation. Both paths go through Spin, which reseeds the gallery generator, draws a slot and
 * lets Grant fill the model, and both charge only after Spin returned a model. SpinWheelTurn is
 * independent of the draw: PlayGo sets up a turn and Step must then be called with frame times
 * until it returns true.
 */
#include "gallery/games/spin/GallerySpinDraw.h"

#include <cmath>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CoinModel.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "gallery/GalleryUtils.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;

namespace {

GallerySpinDraw::OfferOpener& Opener() {
  static GallerySpinDraw::OfferOpener opener;
  return opener;
}

std::function<std::int64_t()>& LocalClock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// From 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kEpochSecondsFromYear1 = 62135596800LL;

RMBI::ItemChangeReasonArgs SpinReason(const Config::RotaryTableConfig& cfg) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG);
  args.data1 = cfg.CardBagID4BI();
  return args;
}

// Reads a table column by slot; an index outside it gives a zero value. A slot missing from the
// type column therefore has type 0, which Grant matches to neither kind, so it pays nothing.
template <class T>
T At(const std::vector<T>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : T{};
}

}  // namespace

void GallerySpinDraw::SetOfferOpener(OfferOpener opener) { Opener() = std::move(opener); }

void GallerySpinDraw::SetLocalClock(std::function<std::int64_t()> clock) { LocalClock() = std::move(clock); }

std::uint32_t GallerySpinDraw::SpinSeed(std::int64_t localMicrosSince1970) {
  // Microseconds times 10 are 100 ns ticks, so one second adds 10,000,000. The low 32 bits repeat
  // after about 429 seconds; the unsigned casts keep the cut well defined for any sign.
  const std::int64_t ticks = (localMicrosSince1970 + kEpochSecondsFromYear1 * 1000000LL) * 10;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
}

void GallerySpinDraw::Reseed() {
  const std::int64_t now = LocalClock() ? LocalClock()() : CorvaneKit::DateTime::LocalNow().ticks;
  GalleryUtils::SeedRandom(SpinSeed(now));
}

std::shared_ptr<GallerySpinModel> GallerySpinDraw::CheckSpinResult(const Cfg& cfg, const ShowResult& showResult) {
  if (!cfg) return nullptr;
  const int price = cfg->ItemPrice();
  auto* coins = CoinModel::Instance();
  // A price of 0 or less skips the balance test as well as the charge below. With price 100 and 60
  // coins the offer opens and null is returned, though a spin may still follow through the
  // continuation.
  if (price > 0 && coins->CoinNumber() < price) {
    if (!Opener()) {
      engine::WarnSeamUnfilled("GallerySpinDraw offer opener", "no video offer");
      return nullptr;
    }
    // The lambda copies cfg and showResult, so both outlive this call for as long as the offer
    // holds the continuation.
    Opener()([cfg, price, showResult] { AdPaidSpin(cfg, price, showResult); }, price);
    return nullptr;
  }
  auto model = Spin(cfg);
  // No slot could be drawn: nothing was granted, so nothing is charged.
  if (!model) return nullptr;
  if (price > 0) coins->CostCoin(price, SpinReason(*cfg));
  if (showResult) showResult(model);
  return model;
}

void GallerySpinDraw::AdPaidSpin(const Cfg& cfg, int price, const ShowResult& showResult) {
  if (!cfg) return;
  auto* coins = CoinModel::Instance();
  // Balance and shortfall are read before Spin, because the prize may itself change the coins.
  // With price 100 and 60 coins, 60 are taken and 40 is reported, whatever the slot paid.
  const int balance = coins->CoinNumber();
  const int shortfall = price - balance;
  auto model = Spin(cfg);
  if (!model) return;
  // The video paid the shortfall; the balance pays the rest (nothing when it is 0).
  if (balance > 0) coins->CostCoin(balance, SpinReason(*cfg));
  if (showResult) showResult(model);
  auto& cook = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  // ItemId and ItemNum stay 0 for a card-pack slot, so such a spin is reported as "0 _0".
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SPIN_SUB_TAPBUTTON_AD, std::to_string(shortfall),
                      std::to_string(model->ItemId) + " _" + std::to_string(model->ItemNum),
                      std::to_string(cook.SpinAdsTimes.Get()));
}

std::shared_ptr<GallerySpinModel> GallerySpinDraw::Spin(const Cfg& cfg) {
  if (!cfg) return nullptr;
  // This spin's slot and its cards come from a generator seeded now.
  Reseed();
  const int slot = GalleryUtils::GetRandomIndex(cfg->RotaryTableProbability());
  // Nothing has been granted at this point, so both callers can treat null as a spin that never
  // happened.
  if (slot < 0) {
    engine::Debug::LogError("Gallery spin " + std::to_string(cfg->RotaryTableId()) + ": no slot can be drawn");
    return nullptr;
  }
  auto model = std::make_shared<GallerySpinModel>();
  model->RotaryTableConfig = cfg;
  Grant(*cfg, slot, *model, true);
  model->Index = slot;
  return model;
}

void GallerySpinDraw::Grant(const Config::RotaryTableConfig& cfg, int slot, GallerySpinModel& model, bool withTag) {
  const int rewardId = At(cfg.RotaryTableRewardId(), slot);
  const int amount = At(cfg.RotaryTableRewardNum(), slot);
  const int type = At(cfg.RotaryTableType(), slot);
  if (type == kItem) {
    model.ItemId = rewardId;
    model.ItemNum = amount;
    RMBI::ItemChangeReasonArgs args(cfg.ItemPrice() > 0 ? BiEventRM9::ITEM_CHANGE_REASON_BUY_CARD_BAG
                                                        : BiEventRM9::ITEM_CHANGE_REASON_FREE_CARD_BAG);
    if (withTag) args.data1 = cfg.CardBagID4BI();
    // An id outside the rewards table grants nothing; the result still names it.
    if (amount > 0) CommonUtils::AddRewardById(rewardId, static_cast<uint32_t>(amount), args, nullptr, true, GetWay::Free);
  } else if (type == kCardBag) {
    // The assignment sets the optional even when the list is empty, which is how the result window
    // tells a card-pack slot from an item slot.
    model.GalleryLotteryModels = GetSpinCards(rewardId, amount);
  }
}

std::vector<GalleryLotteryModel> GallerySpinDraw::GetSpinCards(int cardBagId, int cardBagNum) {
  auto pack = GalleryConfigManager::Instance()->GetCardBagConfig(cardBagId);
  if (!pack) {
    engine::Debug::LogError("Gallery spin: no card pack " + std::to_string(cardBagId));
    return {};
  }
  std::vector<GalleryUtils::CardPtr> cards;
  // A failed draw is skipped without a retry, and a count of 0 or less draws nothing.
  for (int k = 0; k < cardBagNum; ++k)
    if (auto card = GalleryUtils::Lottery1Card(*pack, -1, -1)) cards.push_back(std::move(card));
  return GalleryModelManager::Instance()->CreateGalleryLotteryModels(cards, GalleryCardObtainPosition::Spin, pack.get());
}

#ifndef NDEBUG
void GallerySpinDraw::DebugClickSpin(const Cfg& cfg) {
  if (!cfg) return;
  Reseed();
  // The model is local and reaches no window; only what Grant does remains.
  GallerySpinModel model;
  model.RotaryTableConfig = cfg;
  model.Index = 0;
  model._id = At(cfg->RotaryTableRewardId(), 0);
  model._num = At(cfg->RotaryTableRewardNum(), 0);
  model._type = At(cfg->RotaryTableType(), 0);
  Grant(*cfg, 0, model, false);
}
#endif

// ---- the wheel's turn ----

void SpinWheelTurn::PlayGo(int animationIndex) {
  tick = kSpinTime;
  // fmod drops the full turns of the last spin but keeps the sign: -3672 becomes -72, the same
  // position on screen.
  const float b = std::fmod(rotation, 360.0f);
  float c = 36.0f - 36.0f * static_cast<float>(animationIndex);
  // The wheel turns toward smaller angles, so a target not below the current angle moves one turn
  // further. For index 3, c is -72: from 0 the target is -3672, from -100 it is -4032. Drawing the
  // same slot again also adds a full turn.
  if (b <= c) c -= 360.0f;
  targetRotation = c - 3600.0f;
  // The extra distance is added to the starting speed, so a longer way starts faster: -2222 from 0
  // to index 3.
  speed = -2150.0f + (c - b);
  rotation = b;
}

bool SpinWheelTurn::Step(float dt) {
  if (tick <= 0) return false;
  tick -= dt;
  // One step of a critically damped spring toward the target.
  const float omega = 2.0f / kSmoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float d = rotation - targetRotation;
  const float m = (speed + omega * d) * dt;
  speed = (speed - omega * m) * e;
  float next = targetRotation + (d + m) * e;
  // True when this step reached or crossed the target; holding the angle there with no speed keeps
  // the wheel from swinging back.
  if ((d > 0) == (next < targetRotation)) {
    next = targetRotation;
    speed = 0;
  }
  rotation = next;
  if (tick > 0) return false;
  // The time limit ends the turn, not the distance, so the angle is set exactly even if the spring
  // has not arrived, for instance after a long frame.
  rotation = targetRotation;
  return true;
}

}  // namespace Corvane
