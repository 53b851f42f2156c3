#pragma once
// The snow phase of the Christmas event (type 23, from the type-22 entry).
// While it is open, event customers of ordinary levels bring snowflakes; a
// won level's snowflakes (multiplied during the multiplier period) go to the
// shared record. Snowflakes buy the cards of the snow album; owned cards
// make snow stages claimable; claiming the last stage completes the phase
// and lets the bell phase open. All lasting state is in the shared record
// (XmasActivityModelHelper::GetStorage). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/xmas/XmasConfig.h"
#include "activity/xmas/XmasPhaseModel.h"
#include "analytics/RMBI.h"

namespace CorvaneKit::Storage {
class StorageCookXmasActivity;
}
namespace Corvane::Config {
class GalleryActivityConfig;
}

namespace Corvane {

class GalleryActivityModel;

class XmasSnowActivityModel : public XmasPhaseModel<XmasSnowActivityModel> {
 public:
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_XMAS_SNOW";
  static constexpr const char* kBadge = "xmasbutton.snow";
  static constexpr int kAlbumPuzzleType = 1025;

  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();
  // The base time window alone.
  bool IsInActivityPeriod() { return ActivityEntity::IsActivityOpened(false); }
  bool IsMultiSnowStarted();
  int GetMultiSnow() const { return Config().GetMultiSnow(); }

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override;
  void SaveResult(LevelCollection& lc) override;

  XmasSnowActivityConfigManager& Config() const { return XmasSnowActivityConfigManager::instance(); }
  // "Xmas/UI" + sub type; the sub type is checked to be [A-Za-z0-9_]* on entry.
  std::string GetResFolder() const { return "Xmas/UI" + SubActivityType; }

  int SnowNumber() { return CountHeld(); }
  void ChangeSnow(int score, const RMBI::ItemChangeReasonArgs& reason) { ChangeCount(score, reason); }
  void UpdateRemind();
  std::shared_ptr<ActivityCardConfig> GetCardCanBuy();

  int MyCardsCount() const;

  // The phase's fields of the shared record: snowflakes and "claimedStage".
  static constexpr auto kCount = &CorvaneKit::Storage::StorageCookXmasActivity::Snow;
  static constexpr auto kClaimedStages = &CorvaneKit::Storage::StorageCookXmasActivity::ClaimedStage;
  static constexpr auto kClaimedFinal = &CorvaneKit::Storage::StorageCookXmasActivity::ClaimedFinalReward;
  static constexpr int kStageActivityType = 23;
  static int ItemEvent();

  // Buys a card for its price in snowflakes; false when it is not for sale,
  // owned or the balance is short. The buy window tells the main window.
  bool BuyCard(int cardId);
  // Buys a card with every snowflake held plus the diamonds of the
  // shortfall; nothing is spent when the price is not positive, the card is
  // owned, or the diamonds are short. Announced at once as a special
  // "GALLERY_REFRESH_ACTIVITY_MAIN_UI".
  bool BuyCardWithDiamonds(int cardId);

#ifndef NDEBUG
  void DEBUG_FinishAll();
#endif

 private:
  friend class XmasPhaseModel<XmasSnowActivityModel>;
  void OnCountChanged(int score) {
    if (score <= 0) UpdateRemind();
  }
  void OnFinalStageClaimed();
};

}  // namespace Corvane
