#pragma once
// The card-pack tab of the gallery shop panel: the world's card pack with its
// price, a purchase of one or several packs for coins (guide packs first),
// then the packs opening one after the other in the opening show: a tap
// fast-forwards a pack, the next tap opens the next one 0.1 s later. The
// window refuses to close while a purchase is shown.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/CardPackWorldToggles.h"
#include "gallery/ui/CardPackageShowGroupWorldController.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardLotterySummaryController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class CardBagConfig;
}
class GalleryTopUIController;

// The packs of one purchase: `results` shrinks as they are shown.
struct GCLResultParm {
  using Pack = std::vector<GalleryLotteryModel>;
  std::vector<Pack> results;
  std::vector<Pack> resultsCopy;
  bool guide = false;
};

class GalleryCardLotteryResultController : public UIWindow,
                                           public GalleryShopContentInterface,
                                           public IGalleryCardShop {
 public:
  static constexpr const char* kPath = "Gallery/GalleryCardLotteryResult";
  static constexpr float kFastSpeed = 10.0f;
  static constexpr double kNextPackDelay = 0.1;
  static constexpr const char* kToggleFormat = "UI/GalleryCardPackage/World";
  static constexpr const char* kComingSoon = "UI/GalleryCardPackage/WorldCommingSoon";
  static constexpr const char* kDebugView = "UI/Gallery/DebugScrollView";
  static constexpr const char* kRowChangeState = "GalleryCardCellRepeat_Right_appear";

  // Opens the card-pack shop over the shop panel.
  static GalleryCardLotteryResultController* Open();

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;
  void Update() override;
  void OnDestroy() override;
  bool IsLockState() override { return m_IsLock; }

  void Init(std::shared_ptr<Config::CardBagConfig> config, int times, bool clear, int worldId);
  void SelectWorldId(int worldId, bool clear) override;
  void UpdateContent(int leftTimes, bool clear);
  void OnBtnOpen();
  // A tap anywhere: fast-forward the opening pack, or move on to the next.
  void OnTap();
  void OnCardAppear(int index);
  void OnOpenPackageButtonEnable() {}
  void Text();
  void OnDecreaseSelectedIndex();
  void OnIncreaseSelectedIndex();
  void OnInfoClick();
  void OnCloseClick();
  void OnFoldButtonClick();
  void CloseSelectWorldGroup();

  int WorldId() const override { return m_WorldId; }
  bool SelectWorldOpened() const { return m_bSelectWorldOpened; }
  GalleryTopUIController* TopBar() const { return topBar_; }
  const std::vector<engine::Ref<WorldSelectToggleController>>& WorldToggles() const { return m_WorldSelectToggles; }
  int BuyTimes() const { return mBuyTimes; }
  bool IsOpening() const { return m_IsOpening; }
  bool IsSpeedUp() const { return _isInAnimationSpeedUpInterval; }
  // The pack the buttons sell now: the next guide pack, else the world's.
  std::shared_ptr<Config::CardBagConfig> ShownPack() const;
  CardPackageShowGroupWorldController* Show() const { return m_Show.Get(); }
  const std::vector<engine::Ref<GalleryCardCellController>>& Cells() const { return GalleryCardCellControllers; }
  // The packs of the last purchase shown to its end.
  const std::vector<GCLResultParm::Pack>& LastPurchase() const { return lastPurchase_; }
  GalleryCardLotterySummaryController* Summary() const { return m_GalleryCardLotterySummaryController.Get(); }
  // The lottery debug view (present only with the debug switch on) and its text.
  engine::GameObject* DebugView() const { return _DebugScrollView.Get(); }
  engine::Text* DebugText() const { return _debugText.Get(); }

 private:
  engine::Ref<engine::GameObject> _DebugScrollView;
  engine::Ref<engine::Text> _debugText;
  engine::Ref<engine::Button> _debugButton;
  engine::Routine RefreshCardsResult(double delay);
  void ShowNextPack();
  void EndPurchase();
  bool TappedThisFrame() const;
  void BuildWorldSelector();
  void PlayWorldSelect(const char* state);
  void PlayRowChange();
  engine::Routine GuideSwitchCardPackage();
  engine::Routine CheckSpinGuide();
  engine::Routine CheckShowSelectWorld();
  engine::Routine CheckInfoGuide();

  std::vector<engine::Ref<GalleryCardCellController>> GalleryCardCellControllers;
  engine::Ref<CardPackageShowGroupWorldController> m_Show;
  std::shared_ptr<Config::CardBagConfig> _config;
  int mBuyTimes = 1;
  GCLResultParm _parm;
  std::vector<std::shared_ptr<Config::CardBagConfig>> m_GuideCardBagConfigList;
  bool _isInAnimationSpeedUpInterval = false;
  bool m_IsOpening = false;
  bool m_IsLock = false;
  int _sfx_cardbag_open = -1;
  int m_WorldId = -1;
  std::vector<GCLResultParm::Pack> lastPurchase_;
  engine::Ref<GalleryCardLotterySummaryController> m_GalleryCardLotterySummaryController;
  bool firstFrame_ = true;
  bool m_bSelectWorldOpened = false;
  GalleryTopUIController* topBar_ = nullptr;
  std::vector<engine::Ref<WorldSelectToggleController>> m_WorldSelectToggles;
};

}  // namespace Corvane
