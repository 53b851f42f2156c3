#include "activity/easter2020/Easter2020EntryButton.h"

#include <algorithm>
#include <any>
#include <functional>
#include <utility>

#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020ButtonController, Easter2020ButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020NoticeController, Easter2020NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020DoubleRewardNoticeController, Easter2020DoubleRewardNoticeController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using State = Easter2020ActivityModelHelper::ActivityState;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
State Now() { return Easter2020ActivityModelHelper::CurrentState(); }
std::string Path(const char* layout) { return std::string(Easter2020ActivityModel::kFolder) + "/" + layout; }

template <class W>
W* Popup(const char* layout) {
  return UIManager::Instance()->OpenWindow<W>(Path(layout), UIWindowType::PopupTip);
}

// One guide step on `target` after 0.3 s: saved when done, a circle around
// the target, `action` on a tap inside. A target gone meanwhile shows nothing.
engine::Routine ShowGuideLater(int step, engine::Ref<engine::GameObject> target, std::function<void()> action) {
  co_await engine::WaitForSeconds{0.3};
  if (!target) co_return;
  WorldGuideData data;
  data.isSave = true;
  data.step = step;
  data.tutorialId = step;
  data.hasCircle = true;
  data.target = target.Get();
  data.callbackInside = std::move(action);
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

}  // namespace

// ---- entry button ------------------------------------------------------------------------------

Easter2020ButtonController* Easter2020ButtonController::CreateButton(engine::Transform* parent) {
  if (!parent || Now() == State::None || Easter2020ActivityModelHelper::NothingHappenedInRewardTime()) return nullptr;
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/" + M().GetResFolder() + "/Easter2020Button",
                                                                parent->gameObject());
  if (!go) {
    engine::Debug::LogError("Easter2020Button: the layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<Easter2020ButtonController>();
}

void Easter2020ButtonController::Awake() {
  engine::Ref<Easter2020ButtonController> self = this;
  WireButton(gameObject(), "Root", [self] {
    if (self) self->OnClick();
  });
  Refresh();
}

void Easter2020ButtonController::Start() { TryShowGuide(); }

bool Easter2020ButtonController::TryShowGuide() {
  if (Now() != State::Open || WorldGuideManager::Instance()->IsFinished(Easter2020Guides::kEnter)) return false;
  engine::Ref<Easter2020ButtonController> self = this;
  StartRoutine(ShowGuideLater(Easter2020Guides::kEnter, gameObject()->Find("Root"), [self] {
    if (self) self->OnClick();
  }));
  return true;
}

void Easter2020ButtonController::Update() {
  if (auto r = M().GetStorage(); r && !r->OpenedWindow()) r->OpenedWindow = true;
  timer_ -= engine::Time::UnscaledDeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  Refresh();
}

void Easter2020ButtonController::Refresh() {
  if (Now() != State::None) {
    if (!sentBi_) {
      Easter2020ActivityBI::ShowButton();
      sentBi_ = true;
    }
    SetText(gameObject(), "Root/TimerGroup/__TimerText ", Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  } else if (gameObject()->ActiveSelf()) {
    gameObject()->SetActive(false);
  }
}

void Easter2020ButtonController::OnClick() { Easter2020MainUIController::Open("lobby"); }

// ---- notices -----------------------------------------------------------------------------------

void Easter2020NoticeController::Open(bool isAuto) {
  UIManager::Instance()->OpenWindow<Easter2020NoticeController>(Path("Easter2020Notice"), UIWindowType::PopupTip,
                                                                {std::any(isAuto)});
}

Easter2020NoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/TopGroup/__close", closeButton);
  Bind("ROOT/BottomGroup/PlayButton", PlayButton);
  Bind("ROOT/TimerGroup/UIBG/__TimerText", TimerText);
}
bool Easter2020NoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020NoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.closeButton.Get(), [this] { TweenCloseThen(this, _view.ROOT.Get()); });
  WireButton(_view.PlayButton.Get(), [this] { OnPlay(); });
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
}

void Easter2020NoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
  bool isAuto = false;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args.front())) isAuto = *b;
  Easter2020ActivityBI::ShowNotice(isAuto);
}

void Easter2020NoticeController::OnPlay() {
  TweenCloseThen(this, _view.ROOT.Get(), [] { Easter2020MainUIController::Open("lobby"); });
}

void Easter2020DoubleRewardNoticeController::Open() {
  Popup<Easter2020DoubleRewardNoticeController>("Easter2020DoubleRewardNotice");
}

Easter2020DoubleRewardNoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/UI_BOTTOM/ConfirmButton", ConfirmButton);
}
bool Easter2020DoubleRewardNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020DoubleRewardNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.ConfirmButton.Get(), [this] {
    TweenCloseThen(this, _view.ROOT.Get(), [] { Easter2020MainUIController::Open("lobby"); });
  });
}

void Easter2020DoubleRewardNoticeController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
}

}  // namespace Corvane
