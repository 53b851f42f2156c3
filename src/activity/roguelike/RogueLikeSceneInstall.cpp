// The event scene's wiring: the lobby list buttons (210 and the album's 214),
// the lobby main window's rogue-like entries (top bar, main window, play),
// the lobby notice, the event button's own guide, and the windows the model
// opens from the scene (revive, buff choice, coupon reward, top bar buffs).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeBuffChoose.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/roguelike/RogueLikeLevelSeams.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikePuzzleBuy.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIServices.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

class RogueLikeMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  TopUIController* CreateRogueLikeTopBar(engine::Transform* parent) override {
    return RogueLikeTopUIController::Create(parent);
  }
  void OpenRogueLikeMainUI() override { RogueLikeMainUIController::Open(); }
  void RogueLikeTryPopPlay() override { M().TryPopPlay(); }
};

class RogueLikeLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool RogueLikeIsOpened() override { return M().IsActivityOpened(); }
  void OpenRogueLikeNotice() override { RogueLikeNoticeController::Open(); }
};

void PushMainUI() { engine::PushLayer<RogueLikeMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures); }

void PushGuides() {
  // The event button's own guide; the other buttons' guides stay with the layer below.
  ListButtonGuideLayer::Push(static_cast<int>(MainUICommonButtonListController::ButtonType::RogueLike),
                             [](IMainUIScrollListButton* button) {
                               auto* b = dynamic_cast<RogueLikeButtonController*>(button);
                               return b && b->TryShowGuide();
                             });
}

}  // namespace

void InstallRogueLikeScene() {
  using Type = MainUICommonButtonListController::ButtonType;
  // The event button enters the scene; the stand-in that opened the start
  // window from the lobby gives way to it.
  MainUICommonButtonListController::RegisterCreator(Type::RogueLike, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(RogueLikeButtonController::Create(content));
  });
  MainUICommonButtonListController::RegisterCreator(Type::RogueLikeGalleryButton, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(RogueLikeGalleryButtonController::Create(content));
  });
  PushMainUI();
  PushGuides();
  engine::PushLayer<RogueLikeLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);

  // What the level side's windows ask of this scene: the buff book, the
  // energy purchase and the guide's level steps.
  auto& seams = RogueLikeLevelSeams::Instance();
  seams.openBuffBook = [](int tab) {
    RogueLikeBuffBookController::Open(tab == 0 ? RogueLikeBuffBookController::ToggleType::Active
                                               : RogueLikeBuffBookController::ToggleType::Gallery);
  };
  seams.openEnergyPurchase = [] { RogueLikePhysicalStrengthPurchaseController::Open(); };
  seams.startGuidePlayLevel = &RogueLikeActivityGuideModel::StartGuidePlayLevel;
  seams.startGuideSecondaryTargetWorld = &RogueLikeActivityGuideModel::StartGuideSecondaryTargetWorld;
  seams.startGuideSecondaryTargetLevel = [](engine::RectTransform* secondTarget, std::function<void()> onEnd) {
    return RogueLikeActivityGuideModel::StartGuideSecondaryTargetLevel(
        secondTarget ? secondTarget->gameObject() : nullptr, std::move(onEnd));
  };

  auto& w = RogueLikeWindows::Instance();
  w.openRevive = [] { RogueLikeScheduleReservationController::Open(); };
  w.openBuffChoose = [] { RogueLikeBuffChooseController::Open(); };
  w.openCouponReward = [] { RogueLikeFixedGetRewardController::Open(); };
  w.openGalleryBuy = [] { RogueLikePuzzleBuyController::Open(); };
  w.refreshTopBuffs = [] {
    if (auto* bar = RogueLikeTopUIController::InsRogueLikeTopUIController) bar->ResetBuffUI();
  };
  // Shared with the level side: filled here only where nobody did.
  if (!w.openCommonReward)
    w.openCommonReward = [](const RogueLikeRewardList& rewards, std::function<void()> onClose) {
      CommonGetRewardController::RewardDic dic;
      for (const auto& [id, amount] : rewards) dic[id] += amount;
      CommonGetRewardController::Open(dic, std::move(onClose));
    };
  if (!w.openConfirm)
    w.openConfirm = [](const std::string& text) {
      NoticeUIData data;
      data.DescString = text;
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
    };
  if (!w.openDiamondStore)
    w.openDiamondStore = [] {
      StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, nullptr,
                                          StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    };
}

void UninstallRogueLikeScene() {
  using Type = MainUICommonButtonListController::ButtonType;
  MainUICommonButtonListController::RegisterCreator(Type::RogueLike, {});
  MainUICommonButtonListController::RegisterCreator(Type::RogueLikeGalleryButton, {});
  RogueLikeLevelSeams::Instance() = RogueLikeLevelSeams{};
}

}  // namespace Corvane
