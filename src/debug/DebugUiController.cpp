/*
 * Shows the debug catalogue as rows of buttons and runs the command that is tapped. PrivateAwake
 * finds the nodes, OnOpenWindow fills the tab list, and a tapped tab calls back into ReloadTabUi,
 * which fills the command list. A command cell hands its command to RunCommand and then lets the
 * open menu decide whether to close. Since a command can destroy the menu and its cells, listeners
 * hold checked references and cells copy their data before calling out. A missing node or layout
 * leaves its part of the menu empty.
 */
#include "debug/DebugUiController.h"

#ifndef NDEBUG

#include <exception>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::DebugUiController, DebugUiController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DebugCellUi1Controller, DebugCellUi1Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DebugCellUiController, DebugCellUiController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DebugButtonController, DebugButtonController);

namespace Corvane {
namespace {

constexpr const char* kButtonSound = "sfx_button_s";

// Gives null for a missing root, node or component alike, so every field bound with it has to be
// tested before use.
template <class T>
T* At(engine::Transform* root, const char* path) {
  engine::Transform* node = root ? root->Find(path) : nullptr;
  return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

engine::Transform* NodeAt(engine::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

// A copy of a cell layout with its plain texts localized, or null (logged).
engine::GameObject* MakeCell(const char* layout) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout);
  if (!go) {
    engine::Debug::LogError(std::string("DebugUi: the cell layout \"") + layout + "\" is missing");
    return nullptr;
  }
  // Done before the caller writes a caption, so only the layout's own texts are localized and
  // captions appear exactly as the catalogue gives them.
  UIRoot::LocalizePlainTexts(go);
  return go;
}

// A missing input field reads as an empty string, so commands run with empty input rather than not
// at all.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

// ---- the menu -------------------------------------------------------------------

DebugUiController* DebugUiController::Open() {
  return UIManager::Instance()->OpenWindow<DebugUiController>(kPath, UIWindowType::Normal);
}

DebugUiController* DebugUiController::GetUiWindow() {
  return UIManager::Instance()->GetUIWindow<DebugUiController>(kPath);
}

void DebugUiController::PrivateAwake() {
  engine::Transform* root = transform();
  CloseButton = At<engine::Button>(root, "DebugUi/Title/close");
  Content = NodeAt(root, "DebugUi/MidImage/CoinsEnough/Scroll View/Viewport/Content");
  Content1 = NodeAt(root, "DebugUi/MidImage1/Scroll View/Viewport/Content");
  IsCloseUI = At<engine::Toggle>(root, "DebugUi/MidImage1/CloseUI");
  InputText1 = At<engine::Text>(root, "DebugUi/InputGroup/InputField1/Text");
  InputText2 = At<engine::Text>(root, "DebugUi/InputGroup/InputField2/Text");
  DebugInfo = At<engine::Text>(root, "DebugUi/MidImage/CoinsEnough/Text");
  // The listener keeps a checked reference instead of the raw pointer, because a click may arrive
  // when the window is already gone.
  engine::Ref<DebugUiController> self(this);
  if (CloseButton)
    CommonUtils::AddClickListener(CloseButton.Get(), [self] {
      if (DebugUiController* menu = self.Get()) menu->CloseWindowWithinUIMgr(true, false);
    });
  // Only tests that the layout can be loaded. The result is kept so that choosing a tab doesn't
  // try, and fail, once for each command.
  CellUi = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(kCommandCell) != nullptr;
  if (!CellUi) engine::Debug::LogError(std::string("DebugUi: the cell layout \"") + kCommandCell + "\" is missing");
}

void DebugUiController::OnOpenWindow(const Args&) {
  DebugModel* model = DebugModel::Instance();
  // Has to come before Tabs() is read below, since this is what fills the catalogue.
  model->Init();
  if (!Content1) return;
  CommonUtils::ClearChildObjects(Content1.Get());
  engine::Ref<DebugUiController> self(this);
  for (const auto& [caption, tab] : model->Tabs()) {
    engine::GameObject* go = MakeCell(kTabCell);
    if (!go) return;
    go->SetName(caption);  // each tab's cell answers to its caption (test tools tap it by name)
    auto* cell = go->AddComponent<DebugCellUi1Controller>();
    cell->SetData(this, caption, [self](const std::string& key) {
      if (DebugUiController* menu = self.Get()) menu->ReloadTabUi(key);
    });
    CommonUtils::AddChild(Content1.Get(), go->transform());
  }
}

void DebugUiController::SetDebugInfo(const std::string& text) {
  if (DebugInfo) DebugInfo->SetText(text);
}

void DebugUiController::ReloadTabUi(const std::string& key) {
  const DebugTabCfg* tab = DebugModel::Instance()->Tab(key);
  // An unknown key returns before the clearing below, so the list on screen stays as it is.
  if (!tab || !Content) return;
  CommonUtils::ClearChildObjects(Content.Get());
  // Checked after the clearing, so without the cell layout a chosen tab shows an empty list and
  // not the previous tab's commands.
  if (!CellUi) return;
  // A copy: a command may change the catalogue's owner while the list shows.
  const std::vector<DebugCfg> commands = tab->Cfg;
  for (const DebugCfg& command : commands) {
    engine::GameObject* go = MakeCell(kCommandCell);
    if (!go) return;
    go->SetName(command.TitleStr);  // as the tabs: a command's cell answers to its title
    auto* cell = go->AddComponent<DebugCellUiController>();
    cell->SetData(this, command);
    CommonUtils::AddChild(Content.Get(), go->transform());
  }
}

void DebugUiController::CheckCloseWindow() {
  if (IsCloseUI && IsCloseUI->IsOn()) CloseWindowWithinUIMgr(true, false);
}

bool DebugUiController::RunCommand(const DebugCfg& command) {
  // A command without a callback counts as done, so the close-after-command toggle still applies
  // to it.
  if (!command.ClickCallBack) return true;
  try {
    command.ClickCallBack(TextOf(InputText1), TextOf(InputText2));
  } catch (const std::exception& error) {
    engine::Debug::LogException(error, "debug command \"" + command.TitleStr + "\"");
    // Tells the cell to skip the close check, which keeps the window and the typed input there for
    // another try.
    return false;
  }
  return true;
}

// ---- tab cell -------------------------------------------------------------------

void DebugCellUi1Controller::Awake() {
  // SetData doesn't bind anything itself here, unlike the command cell's, so this must have run
  // before it or the caption is not written.
  Label = At<engine::Text>(transform(), "Text");
  RootButton = gameObject()->GetComponent<engine::Button>();
  engine::Ref<DebugCellUi1Controller> self(this);
  if (RootButton)
    CommonUtils::AddClickListener(RootButton.Get(), [self] {
      if (DebugCellUi1Controller* cell = self.Get()) cell->OnClick();
    });
}

void DebugCellUi1Controller::SetData(DebugUiController* parent, std::string tabKey,
                                     std::function<void(const std::string&)> clickCallBack) {
  Parent = parent;
  _tabKey = std::move(tabKey);
  ClickCallBack = std::move(clickCallBack);
  if (Label) Label->SetText(_tabKey);
}

void DebugCellUi1Controller::OnClick() {
  AudioManager::PlaySound(kButtonSound);
  // The callback may replace this cell's siblings; it keeps its own copy of the key.
  const std::string key = _tabKey;
  if (ClickCallBack) ClickCallBack(key);
}

// ---- command cell ---------------------------------------------------------------

void DebugCellUiController::Bind() {
  // Both SetData and Start call this, in whichever order they come. Without the flag the listener
  // would be added twice and one tap would run the command twice.
  if (bound_) return;
  bound_ = true;
  Label = At<engine::Text>(transform(), "Text");
  RootButton = gameObject()->GetComponent<engine::Button>();
  engine::Ref<DebugCellUiController> self(this);
  if (RootButton)
    CommonUtils::AddClickListener(RootButton.Get(), [self] {
      if (DebugCellUiController* cell = self.Get()) cell->OnClick();
    });
}

void DebugCellUiController::Start() { Bind(); }

void DebugCellUiController::SetData(DebugUiController* parent, DebugCfg itemData) {
  // Binds at once instead of waiting for Start, since the caption is written a few lines below.
  Bind();
  Parent = parent;
  ItemData = std::move(itemData);
  if (Label) Label->SetText(ItemData.TitleStr);
}

void DebugCellUiController::OnClick() {
  AudioManager::PlaySound(kButtonSound);
  DebugUiController* menu = Parent.Get();
  if (!menu) return;
  // The command may close the menu and so destroy this cell: run a copy.
  const DebugCfg command = ItemData;
  if (!menu->RunCommand(command)) return;
  // The menu is looked up again because the command may have closed it, which would leave the
  // earlier pointer dangling. If no menu is open now, there is nothing to close; if the command
  // opened a new one, that one is asked.
  if (DebugUiController* open = DebugUiController::GetUiWindow()) open->CheckCloseWindow();
}

// ---- lobby button ---------------------------------------------------------------

void DebugButtonController::Start() {
  RootButton = gameObject()->GetComponent<engine::Button>();
  engine::Ref<DebugButtonController> self(this);
  if (RootButton)
    CommonUtils::AddClickListener(RootButton.Get(), [self] {
      if (DebugButtonController* button = self.Get()) button->OnClick();
    });
  // Evaluated once, so changing CloseDebug later neither hides nor shows a button that has already
  // started.
  gameObject()->SetActive(engine::Application::IsDevelopmentBuild() && !DebugModel::Instance()->CloseDebug);
}

void DebugButtonController::OnClick() {
  AudioManager::PlaySound(kButtonSound);
  DebugUiController::Open();
}

}  // namespace Corvane

#endif  // NDEBUG
