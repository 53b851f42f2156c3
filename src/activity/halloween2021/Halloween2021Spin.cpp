/*
 * Runs one turn of the prize wheel as a chain of steps linked by RewardId and isRuning, and places
 * a small tip text beside an anchor. A click on the spin button stores the drawn prize id and
 * starts the wheel animation; the animation's events lay the cells out around that id and then
 * open the reward window, whose callback clears both fields and refreshes the button.
 * SpinConfigDic must be filled before the first Update, which makes the first layout. The view
 * classes at the end bind the layout's children to the fields used here.
 */
#include "activity/halloween2021/Halloween2021Spin.h"

#include <string>
#include <utility>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/ui/SpinWheelCells.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021SpinController, Halloween2021SpinController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021SpinTipBoxController, Halloween2021SpinTipBoxController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using Pass = CommonBattlePassActivityModel;
Pass& P() { return *Pass::Instance(); }

}  // namespace

// ---- the spin window ---------------------------------------------------------------------------

Halloween2021SpinController* Halloween2021SpinController::Open(const Prizes& spinConfigDic,
                                                               std::function<void()> callback) {
  return UIManager::Instance()->OpenWindow<Halloween2021SpinController>(kLayout, UIWindowType::PopupTip,
                                                                        {spinConfigDic, std::move(callback)});
}

// Start and cell both count from 1, so each drops by one before the modulo and the result gains
// one back. With five prizes, start 4 and cell 3 give (3 + 2) % 5 + 1 = 1, and the eight cells
// read 4, 5, 1, 2, 3, 4, 5, 1. The second modulo keeps the result within 1..n for a start below 1
// too. An empty table gives 0, for which the caller's lookup finds no prize.
int Halloween2021SpinController::GetAddRandomIndex(int start, int cell, int n) {
  if (n >= kMinPrizes) return SpinCellPrize(start, cell, n);
  // Too few prizes for one wrap: the cells go round the table as often as needed.
  return n > 0 ? ((start - 1 + cell - 1) % n + n) % n + 1 : 0;
}

void Halloween2021SpinController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = transform()->Find("Root");
  if (engine::Transform* title = transform()->Find("Root/BGGroup/ButtomBG/TitleText"))
    m_desc = title->gameObject()->GetComponent<engine::Text>();
  // The button and animation callbacks hold this Ref and test it before use, so a late call on a
  // destroyed window does nothing.
  engine::Ref<Halloween2021SpinController> self(this);
  WireButton(_view.SpinButtonButton.Get(), [self] {
    if (self) self->OnClickSpinButton();
  });
  WireButton(_view.SpinButtonGrayButton.Get(), [self] {
    if (self) self->OnClickSpinButtonGray();
  });
  WireButton(_view.CloseButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  if (engine::GameObject* group = _view.__MainGroupTransform ? _view.__MainGroupTransform->gameObject() : nullptr) {
    SpinPlayAnimationAnimator* forwarder = SpinPlayAnimationAnimator::AddTo(group);
    forwarder->onChangeIcon = [self] {
      if (self) self->OnChangeIcon();
    };
    forwarder->onFinishedTurn = [self] {
      if (self) self->OnFinishedTurn();
    };
  }
  isRuning = false;
  UpdateExp();
  RefreshSpinButtonState();
}

void Halloween2021SpinController::OnOpenWindow(const Args& args) {
  SpinConfigDic = seasonalhub::Arg(args, 0, std::move(SpinConfigDic));
  Callback = seasonalhub::Arg(args, 1, std::move(Callback));
  const int n = static_cast<int>(SpinConfigDic.size());
  if (n < kMinPrizes)
    engine::Debug::LogError("Halloween2021Spin: configuration error: the spin table has " + std::to_string(n) +
                            " prizes, fewer than " + std::to_string(kMinPrizes) + "; the cells repeat them");
  AudioManager::PlaySound("sfx_anniversary_spin_pop");
}

void Halloween2021SpinController::Update() {
  // ResetRewardUI reads SpinConfigDic, which OnOpenWindow fills, so the first layout waits for the
  // first frame; run on an unfilled table it would hide all eight cells.
  if (!started_) {
    started_ = true;
    ResetRewardUI(-1);
  }
  // The countdown starts at 0, so the first frame checks the pass at once and later checks come
  // about a second apart. isActivityClose keeps the close from being requested again on later
  // checks. A running turn does not hold this close back, unlike the one in OnCloseClick.
  time -= engine::Time::DeltaTime();
  if (time > 0) return;
  time = 1;
  if (!P().IsActivityOpened() && !isActivityClose) {
    isActivityClose = true;
    CloseWindowWithinUIMgr(true, false);
  }
}

void Halloween2021SpinController::UpdateExp() {
  auto r = P().GetActivityStorage();
  if (!r) return;
  SetActive(Go(_view.__DoubleImageTransform), false);
  SetText(_view.__LevelTextTextMesh.Get(), std::to_string(r->Level()));
  SetText(_view.__ProgressTextTextMesh.Get(), std::to_string(r->Exp()));
  // The bar is drawn full whatever the experience is; the progress text alone carries the amount.
  if (engine::Slider* slider = _view.ProgressBarSlider.Get()) slider->SetValue(slider->MaxValue());
  // The last level is the reward row count less one. With 31 rows the number shows up to level 29,
  // and from level 30 on the max badge takes its place.
  const int n = static_cast<int>(P().Config().GetRewardLine().size());
  SetActive(Go(_view.__LevelTextTransform), r->Level() < n - 1);
  SetActive(Go(_view.__LevelMaxTransform), r->Level() >= n - 1);
}

void Halloween2021SpinController::RefreshSpinButtonState() {
  const bool can = P().IsCanPlaySpin();
  // Interactable is only switched on here; OnClickSpinButton switches it off for the length of a
  // turn. When no spin is possible, the grey button is shown instead of changing this flag.
  if (_view.SpinButtonButton && can) _view.SpinButtonButton->interactable = true;
  SetActive(Go(_view.SpinButtonGrayTransform), !can);
}

// The table's size serves as the highest id, so the ids must run from 1 to n without gaps: a
// computed id that the table lacks hides its cell and records 0 for it.
void Halloween2021SpinController::ResetRewardUI(int randomNum) {
  const int n = static_cast<int>(SpinConfigDic.size());
  // A table of one prize or none skips the draw, which would have an empty range, and starts at 1.
  // As -1 is also the idle RewardId, an icon event outside a turn gives a random layout.
  if (randomNum == -1) randomNum = n > 1 ? engine::Random::Range(1, n) : 1;
  for (int k = 1; k <= kCells; ++k) {
    const int id = GetAddRandomIndex(randomNum, k, n);
    auto it = SpinConfigDic.find(id);
    const CommonBattlePassSpinConfig* prize = it != SpinConfigDic.end() ? it->second.get() : nullptr;
    cellPrizes_[k - 1] = prize ? id : 0;
    ResetCellUI(_view.xxCellView[static_cast<size_t>(k - 1)], prize);
  }
}

void Halloween2021SpinController::ResetCellUI(Halloween2021SpinCellView& cellUI,
                                             const CommonBattlePassSpinConfig* prize) {
  engine::GameObject* cell = cellUI.gameObject.Get();
  if (!cell) return;
  cell->SetActive(prize != nullptr);
  if (!prize) return;
  // A type without a reward row keeps the icon the cell had, while the amount is still written,
  // with a null reward passed to the formatter. A row with an empty atlas path takes its sprite
  // from the common atlas.
  auto reward = GameConfigManager::Instance()->GetRewardConfig(prize->Type());
  if (engine::Image* icon = cellUI.__IconImageImage.Get(); icon && reward)
    icon->SetSprite(reward->AtlasPath().empty() ? "UICommon/UICommon" : reward->AtlasPath(), reward->Image());
  SetText(cellUI.__QuantityTextTextMesh.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), prize->Value()));
}

// The click is reported before the isRuning test, with the experience held before the cost is
// taken: "0" when no spin is possible, "1" otherwise, even if a turn is already running and the
// click then goes no further.
void Halloween2021SpinController::OnClickSpinButton() {
  auto r = P().GetActivityStorage();
  const std::string exp = std::to_string(r ? r->Exp() : 0);
  if (!P().IsCanPlaySpin()) {
    Halloween2021ActivityBI::SendClickSpin(exp, "0");
    return;
  }
  Halloween2021ActivityBI::SendClickSpin(exp, "1");
  if (isRuning) return;
  AudioManager::PlaySound("sfx_anniversary_spin_rolling");
  isRuning = true;
  // The model takes the spin's cost, draws and grants the prize; the window only shows it.
  RewardId = P().GetSpinRewardIndex();
  if (_view.SpinButtonButton) _view.SpinButtonButton->interactable = false;
  // RewardId has to be set before the clip starts, because OnChangeIcon and OnFinishedTurn read
  // it. The clip must also reach its finished event: once a turn has begun, isRuning is cleared
  // only by the callback built in ShowGetReward.
  if (engine::Animator* animator = _view.__MainGroupAnimator.Get()) animator->Play("Spin_Play", 0.0f);
  // The draw has taken its cost by now, so the main pass window is told to update its currency and
  // this window rereads its own numbers.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(Halloween2021BattlePassMainUIController::kUpdateCurrencyEvent));
  UpdateExp();
}

void Halloween2021SpinController::OnChangeIcon() { ResetRewardUI(RewardId); }

void Halloween2021SpinController::OnFinishedTurn() { ShowGetReward(); }

void Halloween2021SpinController::ShowGetReward() {
  engine::Ref<Halloween2021SpinController> self(this);
  // Puts the window back to idle. The reward window receives this as its callback, and the error
  // path below calls it directly, so a prize missing from the table does not leave the buttons
  // locked. The window may have closed itself in the meantime, hence the test of self.
  auto done = [self] {
    if (!self) return;
    self->RewardId = -1;
    self->isRuning = false;
    self->RefreshSpinButtonState();
  };
  auto it = SpinConfigDic.find(RewardId);
  if (it == SpinConfigDic.end() || !it->second) {
    engine::Debug::LogError("Halloween2021Spin: the drawn prize " + std::to_string(RewardId) +
                            " is not in the spin table; nothing shows");
    done();
    return;
  }
  CommonGetRewardController::Open(CommonGetRewardController::RewardDic{{it->second->Type(), it->second->Value()}},
                                  done);
}

void Halloween2021SpinController::OnCloseClick() {
  if (isRuning) return;
  CloseWindowWithinUIMgr(true, false);
}

void Halloween2021SpinController::OnHelpBtnClick() { Halloween2021HelpController::Open(true); }

// ---- the tip box -------------------------------------------------------------------------------

Halloween2021SpinTipBoxController* Halloween2021SpinTipBoxController::Open() {
  return UIManager::Instance()->OpenWindow<Halloween2021SpinTipBoxController>(Halloween2021Define::PATH_SPIN_HELPTIPS,
                                                                              UIWindowType::PopupTip);
}

void Halloween2021SpinTipBoxController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  Back = view_.Back;
  TextBack = view_.TextBack;
  MsgText = view_.Text;
}

void Halloween2021SpinTipBoxController::ShowTipMsg(const std::string& msg, engine::Transform* node, int offsetX,
                                                   int offsetY) {
  SetText(MsgText.Get(), msg);
  StartRemove = false;
  engine::Transform* back = Back.Get();
  if (!back) return;
  back->SetLocalScale({0, 0, 0});
  // The box goes under the anchor for a moment so that the offset counts in the anchor's local
  // space, then returns to its old parent with its position kept. An offset of (0, 50) puts it 50
  // units from the anchor's origin along the anchor's own y axis. Without an anchor the box stays
  // where it was.
  if (node) {
    engine::Transform* parent = back->Parent();
    back->SetParent(node, true);
    back->SetLocalPosition({static_cast<float>(offsetX), static_cast<float>(offsetY), 0});
    back->SetLocalScale({1, 1, 1});
    back->SetParent(parent, true);
  }
  // Needed after the reparenting too, which can alter the local scale to preserve the world size.
  back->SetLocalScale({1, 1, 1});
}

// Points inside the text box count as hits; elsewhere the answer is false, and a press noticed
// during such a test starts the close. The test can run several times in one frame, so StartRemove
// lets only one closing routine start.
bool Halloween2021SpinTipBoxController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* /*eventCamera*/) {
  engine::Transform* backing = TextBack.Get();
  auto* rect = backing ? dynamic_cast<engine::RectTransform*>(backing) : nullptr;
  if (rect && engine::RectContainsScreenPoint(rect, sp)) return true;
  if (engine::Input::GetMouseButtonDown(0) && !StartRemove) {
    StartRemove = true;
    engine::Ref<Halloween2021SpinTipBoxController> self(this);
    // The Ref is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, whereas captures would die with this temporary lambda at the first suspension.
    // Waiting for the end of the frame keeps the window from being closed in the middle of the
    // raycast that is asking.
    StartRoutine([](engine::Ref<Halloween2021SpinTipBoxController> box) -> engine::Routine {
      co_await engine::EndOfFrame{};
      if (box) box->CloseWindowWithinUIMgr(true, false);
    }(self));
  }
  return false;
}

// ---- the spin window's and the tip box's views --------------------------------------------------

Halloween2021SpinCellView::Halloween2021SpinCellView() {
  // Both paths are relative to the cell's own node, so the same two bindings serve every cell.
  Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
}

Halloween2021SpinView::Halloween2021SpinView() {
  const std::string main = "Root/__MainGroup";
  Bind(main, __MainGroupTransform, __MainGroupRectTransform, __MainGroupAnimator);
  // Cell names count from 1 and the array from 0: Cell1 lands at index 0 and Cell8 at index 7.
  for (int n = 1; n <= kCells; ++n)
    Bind(main + "/CellGroup/**Cell" + std::to_string(n), xxCellTransform[static_cast<size_t>(n - 1)]);
  Bind("Root/ButtonGroup/SpinButton", SpinButtonTransform, SpinButtonButton);
  Bind("Root/ButtonGroup/SpinButtonGray", SpinButtonGrayTransform, SpinButtonGrayButton);
  Bind("Root/ButtonGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  const std::string progress = "Root/TopGroup/LevelProgressGroup/";
  Bind(progress + "ProgressBar", ProgressBarTransform, ProgressBarSlider);
  Bind(progress + "__ProgressText", __ProgressTextTransform, __ProgressTextRectTransform, __ProgressTextTextMesh);
  Bind(progress + "CurrencyIcon/__DoubleImage", __DoubleImageTransform, __DoubleImageRectTransform, __DoubleImageImage,
       __DoubleImageAnimator);
  Bind(progress + "LevelGroup/LevelBG/__LevelDisable", __LevelDisableTransform, __LevelDisableRectTransform,
       __LevelDisableImage);
  Bind(progress + "LevelGroup/LevelBG/__LevelText", __LevelTextTransform, __LevelTextRectTransform,
       __LevelTextTextMesh);
  Bind(progress + "LevelGroup/__LevelMax", __LevelMaxTransform, __LevelMaxRectTransform, __LevelMaxAnimation);
  Bind("Root/TopGroup/__FlyEnergyPoint", __FlyEnergyPointTransform, __FlyEnergyPointRectTransform);
  Bind("Root/TopGroup/__FlyDiamondPoint", __FlyDiamondPointTransform, __FlyDiamondPointRectTransform);
  Bind("__FlyItemPoint", __FlyItemPointTransform, __FlyItemPointRectTransform);
}

// BindAll must come first, as it fills the cell transforms that the loop uses as roots. In the
// loop, FindChildren stands before "&& ok" so that one failed cell does not stop the later ones
// from being bound.
bool Halloween2021SpinView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // A cell the layout lacks was logged above; its view stays empty.
  for (size_t i = 0; i < xxCellView.size(); ++i)
    if (xxCellTransform[i]) ok = xxCellView[i].FindChildren(xxCellTransform[i].Get(), false) && ok;
  return ok;
}

// Back is the node that ShowTipMsg moves; TextBack is the inner box whose rectangle decides
// whether a press closes the tip.
Halloween2021SpinTipBoxView::Halloween2021SpinTipBoxView() {
  Bind("Input", Back);
  Bind("Input/Image", TextBack);
  Bind("Input/Image/Text", Text);
}

}  // namespace Corvane
