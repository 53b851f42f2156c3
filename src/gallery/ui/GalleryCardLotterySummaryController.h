#pragma once
// The panel that ends a card-pack purchase: how many cards were new and how
// many fragments the duplicates gave ("X{n}"). Its close, taken only from
// 0.8 s after it is shown, flies the new cards to the lobby's gallery button
// and the fragments into the top bar.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryViewBinding.h"

namespace Corvane {

// The summary's layout, standing alone or inside the card-pack window's
// (there bound a second time, without moving its root).
class GalleryCardLotterySummaryView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryCardLotterySummary";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryCardLotterySummary";
  static constexpr const char* kCell1 = "GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell1";
  static constexpr const char* kCell2 = "GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell2";
  static constexpr const char* kCloseButton = "GallerySpinReward/CloseButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __SimpleCardTransform;
  engine::Ref<engine::RectTransform> __SimpleCardRectTransform;
  engine::Ref<engine::Image> __SimpleCardImage;
  engine::Ref<engine::Transform> __ImageBgLevel2Transform;
  engine::Ref<engine::RectTransform> __ImageBgLevel2RectTransform;
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __FlagTransform;
  engine::Ref<engine::RectTransform> __FlagRectTransform;
  engine::Ref<engine::Transform> __NewState2Transform;
  engine::Ref<engine::RectTransform> __NewState2RectTransform;
  engine::Ref<engine::Image> __NewState2Image;
  // The new cards' count.
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  // The fragments' count.
  engine::Ref<engine::Transform> __QuantityTextTransform_7b1e04c9;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform_7b1e04c9;
  engine::Ref<engine::Text> __QuantityTextTextMesh_7b1e04c9;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  GalleryCardLotterySummaryView();
};

class GalleryCardLotterySummaryController : public engine::Behaviour {
 public:
  using Pack = std::vector<GalleryLotteryModel>;
  static constexpr float kMinShowSeconds = 0.8f;
  static constexpr float kFlySeconds = 0.8f;

  void Awake() override;
  // Hidden while the after-lottery guide is due: back to the gallery for it.
  void OnDisable() override;
  void Update() override;

  void Init(const std::vector<Pack>& results);
  void OnCloseClick();

  int NewCardNum() const { return newCardNum_; }
  int CardChip() const { return cardChip_; }
  bool HasCloseAction() const { return static_cast<bool>(m_CloseAction); }
  const GalleryCardLotterySummaryView& View() const { return m_View; }

 private:
  GalleryCardLotterySummaryView m_View;
  float m_Tick = 0;
  std::function<void()> m_CloseAction;
  int newCardNum_ = 0;
  int cardChip_ = 0;
  bool shown_ = false;
};

}  // namespace Corvane
