#pragma once
// The Halloween 2020 reward windows and badges:
//  - the get-reward window of a claimed track reward, in its normal form (the
//    granted items) or as an opened chest (its group animation, then quit);
//    its close tells the main window "EventHalloween2020CloseRewardUI";
//  - the stage gift window (claims as it opens, finishes as it closes);
//  - the lucky-days badge ("X" and the coin rate, the time left), shown
//    while a lucky period runs;
//  - the help window and the golden props notice;
//  - the shortage window of an album card: the missing tokens for diamonds,
//    or play on.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/seasonal/SeasonalGiftReward.h"
#include "activity/seasonal/SeasonalHubHelpWindow.h"
#include "activity/seasonal/SeasonalHubViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "activity/seasonal/SeasonalShortageWindow.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/LevelEventRewardWindow.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {


class Halloween2020GetRewardController
    : public LevelEventGetRewardWindow<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                       Halloween2020GetRewardController> {
 public:
  static constexpr int kForms = 2;
  static constexpr const char* m_resNames[2] = {"Halloween2020GetReward", "Halloween2020BoxGetReward"};
  static constexpr const char* kCellTemplate = "Halloween2020GetRewardCell";
  static constexpr bool kHideNegativeSlots = false;
};

// One reward cell of the stage gift: its picture and amount.
class Halloween2020GiftRewardRewardView : public SeasonalGiftRewardCellView {};

// "Halloween2020/Halloween2020GiftReward": the whole-window button, the four
// gift boxes, the six reward cells (each bound with its own view) and confirm.
class Halloween2020GiftRewardView : public SeasonalGiftRewardView<Halloween2020GiftRewardRewardView>,
                                    public SeasonalLayoutPaths<"Halloween2020", "Halloween2020GiftReward"> {};

// The stage gift: claims the stage as it opens; closing after a claim finishes it.
class Halloween2020GiftRewardController
    : public SeasonalGiftRewardWindow<Halloween2020GiftRewardController, Halloween2020ActivityModel,
                                      Halloween2020GiftRewardView> {
 public:
  static constexpr const char* kName = "Halloween2020GiftReward";
  static constexpr SeasonalGiftRewardEdition kGift{
      .layout = kName, .appear = "Halloween2020GiftReward_appear",
      .noAppearLog = "Halloween2020GiftReward: no box-open animation; the rewards can be taken at once",
      .rewardsPastTheBoxes = true, .clickWaitsForTheBox = true};
  using View = Halloween2020GiftRewardView;
  static void ReportOpen(int stageID);
  static Halloween2020ActivityModel* SnowActivityModel() { return Halloween2020ActivityModel::Instance(); }
  static Halloween2020ActivityConfigManager& SnowActivityConfigManager() {
    return Halloween2020ActivityConfigManager::instance();
  }
  // The album's configuration; the window itself reads nothing of it.
  static GalleryConfigManager* _configManager() { return GalleryConfigManager::Instance(); }
};

class Halloween2020LuckyDaysIconController
    : public leveleventui::LuckyDaysIcon<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                         Halloween2020LuckyDaysIconController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020LuckyDaysIconController, "Halloween2020Double");
  static constexpr const char* kTimerPath = "__TimeText";
};

// The help page's one bound child: the "tap to continue" line.
class Halloween2020MainHelpView : public BoundView {
 public:
  engine::Ref<engine::GameObject> DescriptionText;
  Halloween2020MainHelpView();
  engine::GameObject* TapToContinue() const { return DescriptionText.Get(); }
};

class Halloween2020MainHelpController
    : public SeasonalHubHelpWindow<
          UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020MainHelpController>,
          Halloween2020MainHelpController, Halloween2020MainHelpView> {
 public:
  using View = Halloween2020MainHelpView;
  ACTIVITY_RES_NAME(Halloween2020MainHelpController, "Halloween2020MainHelp");
  static constexpr SeasonalHubHelpEdition kHelp{.sound = "sfx_bp_help", .resetPosition = true};

 protected:
  void Opened() override;
};

class Halloween2020GoldenPropsGetNoticeController
    : public leveleventui::GoldenPropsNotice<Halloween2020ActivityModel, Halloween2020ConfigManager,
                                             Halloween2020GoldenPropsGetNoticeController> {
 public:
  ACTIVITY_RES_NAME(Halloween2020GoldenPropsGetNoticeController, "Halloween2020GoldenPropsGetNotice");
};

class Halloween2020ActivityBI;

// "Halloween2020/Halloween2020LackOfResources": the card, its price, the
// tokens owned and the diamonds for the shortfall, the buy and the play offer.
class Halloween2020LackOfResourcesView : public SeasonalLackOfResourcesView,
                                         public SeasonalLayoutPaths<"Halloween2020", "Halloween2020LackOfResources"> {};

// The missing tokens of an album card: pay them in diamonds, or play a level.
class Halloween2020LackOfResourcesController
    : public SeasonalShortageWindow<Halloween2020LackOfResourcesController, Halloween2020ActivityModel,
                                    Halloween2020LackOfResourcesView, Halloween2020ActivityBI> {
 public:
  using View = Halloween2020LackOfResourcesView;
  static constexpr const char* kName = "Halloween2020LackOfResources";
  static const SeasonalShortageEdition kShortage;
  static Halloween2020ActivityModel* SnowActivityModel() { return Halloween2020ActivityModel::Instance(); }
  static Halloween2020ActivityConfigManager& SnowActivityConfigManager() {
    return Halloween2020ActivityConfigManager::instance();
  }
};

// Made once, in the window's source.
extern template class SeasonalShortageWindow<Halloween2020LackOfResourcesController, Halloween2020ActivityModel,
                                             Halloween2020LackOfResourcesView, Halloween2020ActivityBI>;

}  // namespace Corvane
