#pragma once
// The card-pack tab of the gallery shop panel: the world's card pack with its
// price, a purchase of one or several packs for coins (guide packs first),
// then the packs opening one after the other in the opening show: a tap
// fast-forwards a pack, the next tap opens the next one 0.1 s later. The
// window refuses to close while a purchase is shown.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/CardPackWorldToggles.h"
#include "gallery/ui/CardPackageShowGroupWorldController.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardLotterySummaryController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/UIWindow.h"

class ScrollViewScrollToTarget;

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

// The card-pack window's layout. The summary inside it is bound a second time
// by its own binding, without moving its root.
class GalleryCardLotteryResultView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryCardLotteryResult";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryCardLotteryResult";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> InfotmationButtonTransform;
  engine::Ref<engine::Button> InfotmationButtonButton;
  engine::Ref<engine::Transform> __SwitchGroupTransform;
  engine::Ref<engine::RectTransform> __SwitchGroupRectTransform;
  engine::Ref<engine::Transform> PreviousButtonTransform;
  engine::Ref<engine::Button> PreviousButtonButton;
  engine::Ref<engine::Transform> NextButtonTransform;
  engine::Ref<engine::Button> NextButtonButton;
  engine::Ref<engine::Transform> __GetButtonTransform;
  engine::Ref<engine::RectTransform> __GetButtonRectTransform;
  engine::Ref<engine::Button> __GetButtonButton;
  engine::Ref<engine::Image> __GetButtonImage;
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __GetTextTransform;
  engine::Ref<engine::RectTransform> __GetTextRectTransform;
  engine::Ref<engine::Text> __GetTextTextMesh;
  engine::Ref<engine::Transform> __FreeButtonTransform;
  engine::Ref<engine::RectTransform> __FreeButtonRectTransform;
  engine::Ref<engine::Button> __FreeButtonButton;
  engine::Ref<engine::Image> __FreeButtonImage;
  engine::Ref<engine::Transform> __CardPackageShowGroupTransform;
  engine::Ref<engine::RectTransform> __CardPackageShowGroupRectTransform;
  engine::Ref<engine::Transform> __WorldSelectGroupTransform;
  engine::Ref<engine::RectTransform> __WorldSelectGroupRectTransform;
  engine::Ref<engine::Image> __WorldSelectGroupImage;
  engine::Ref<engine::Animator> __WorldSelectGroupAnimator;
  engine::Ref<engine::Transform> FoldButtonTransform;
  engine::Ref<engine::Button> FoldButtonButton;
  engine::Ref<engine::Transform> __ScrollViewTransform;
  engine::Ref<engine::RectTransform> __ScrollViewRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewScrollRect;
  engine::Ref<engine::Image> __ScrollViewImage;
  engine::Ref<engine::Transform> __ScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> __ContentTransform;
  engine::Ref<engine::RectTransform> __ContentRectTransform;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  engine::Ref<engine::Transform> GalleryCardLotterySummaryTransform;
  // Declared last: inside this class the name is the field's.
  ::Corvane::GalleryCardLotterySummaryView GalleryCardLotterySummaryView;
  GalleryCardLotteryResultView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryCardLotteryResultController;

// On "Root/GalleryCardLotteryResult": that child's clips call `Text`, which
// the window answers.
class GalleryCardLotteryResultAnimationEvent : public engine::Behaviour {
 public:
  static void RegisterAnimationEvents();
  void Init(GalleryCardLotteryResultController* controller);
  void Text();

 private:
  engine::Ref<GalleryCardLotteryResultController> _controller;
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
  static constexpr float kScrollSmoothing = 0.1f;
  static constexpr int kScrollOffset = 30;
  // How the show's pack was closed (written only).
  enum class CloseType { None = 0, Next = 1, Lottery = 2 };

  // Opens the card-pack shop over the shop panel.
  static GalleryCardLotteryResultController* Open();
  // The open window, else null.
  static GalleryCardLotteryResultController* Get();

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
  // Close the show's pack; nothing here calls them (a layout may).
  void OnBtnClose();
  void OnBtnNext();
  void OnBtnLottery();
  // Scrolls the world list to a toggle lying beyond its left or right edge.
  void CheckScrollToWorldSelectGroup(engine::RectTransform* target);
  CloseType LastCloseType() const { return _closeType; }
  const GalleryCardLotteryResultView& View() const { return view; }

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
  void InitCard(engine::GameObject* placeholder, const GalleryLotteryModel& model);
  void SetOpenButtonsInteractable(bool interactable);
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

  GalleryCardLotteryResultView view;
  std::vector<engine::Ref<GalleryCardCellController>> GalleryCardCellControllers;
  engine::Ref<CardPackageShowGroupWorldController> m_Show;
  std::shared_ptr<Config::CardBagConfig> _config;
  int mBuyTimes = 1;
  GCLResultParm _parm;
  std::vector<std::shared_ptr<Config::CardBagConfig>> m_GuideCardBagConfigList;
  CloseType _closeType = CloseType::None;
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
  engine::Ref<ScrollViewScrollToTarget> worldScroll_;
};

}  // namespace Corvane
