#pragma once
// The panel that ends a card-pack purchase: how many cards were new and how
// many fragments the duplicates gave ("X{n}"). Its close, taken only from
// 0.8 s after it is shown, flies the new cards to the lobby's gallery button
// and the fragments into the top bar.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "gallery/GalleryModelManager.h"

namespace Corvane {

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

 private:
  float m_Tick = 0;
  std::function<void()> m_CloseAction;
  int newCardNum_ = 0;
  int cardChip_ = 0;
  bool shown_ = false;
};

}  // namespace Corvane
