#include "ui/UIRoot.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

namespace {

std::function<std::string(const std::string&)>& Localizer() {
  static std::function<std::string(const std::string&)> localizer;
  return localizer;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Longer side over shorter side at most 1.605, in single precision.
bool IsLE_16_10() {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const float lo = std::min(w, h);
  if (lo <= 0) return false;
  return std::max(w, h) / lo <= 1.605f;
}

}  // namespace

void UIRoot::SetTextLocalizer(std::function<std::string(const std::string&)> localizer) {
  Localizer() = std::move(localizer);
}

void UIRoot::LocalizePlainTexts(engine::GameObject* root) {
  if (!root) return;
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
    text->SetText(LocalizePlainText(text->text()));
}

std::string UIRoot::LocalizePlainText(const std::string& text) {
  if (!Localizer()) {
    engine::WarnSeamUnfilled("UIRoot::SetTextLocalizer", "window texts stay as written");
    return text;
  }
  return Localizer()(Trim(text));
}

void UIRoot::ReleaseLayout(const std::string& resourcePath) {
  CorvaneKit::Asset::ResourcesManager::Instance()->ReleaseRes(resourcePath);
}

void UIRoot::InitImmediately() {
  EnsureHierarchy();
  TakeCameraPlanes();
}

void UIRoot::Awake() { TakeCameraPlanes(); }

void UIRoot::TakeCameraPlanes() {
  mCameraPlanes.clear();
  if (!mUICamera) return;
  const engine::FrustumPlanes planes = mUICamera->CalculateFrustumPlanes();
  mCameraPlanes.assign(planes.begin(), planes.end());
  planesWidth_ = engine::Screen::Width();
  planesHeight_ = engine::Screen::Height();
}

void UIRoot::Update() {
  // A camera that spans the screen sees another view once the screen's
  // size changes (the quality settings scale it): its planes follow.
  if (mUICamera && mUICamera->screenPixels &&
      (planesWidth_ != engine::Screen::Width() || planesHeight_ != engine::Screen::Height()))
    TakeCameraPlanes();
}

void UIRoot::Start() {
  engine::SpriteAtlas::SetMissingAtlasHandler(&UIRoot::LoadRequestedAtlas);
  atlasHandlerSet_ = true;
}

void UIRoot::OnDestroy() {
  if (atlasHandlerSet_) engine::SpriteAtlas::SetMissingAtlasHandler({});
  atlasHandlerSet_ = false;
}

std::shared_ptr<engine::SpriteAtlas> UIRoot::LoadRequestedAtlas(std::string_view name) {
  const std::string n(name);
  engine::Debug::Log("开始加载[" + n + "]图集");
  // The atlas resources sit in a folder of their own name; a request by path
  // ("UICommon/UICommon") names that folder already.
  const bool hasFolder = n.find('/') != std::string::npos;
  return CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(hasFolder ? n : n + "/" + n);
}


namespace {
// Event guides sort above every window and below the effects.
constexpr int kGuideSortingOrder = 20000;
}  // namespace

void UIRoot::EnsureHierarchy() {
  if (mRoot) return;
  engine::GameObject* canvasGo = engine::GameObject::Create("Canvas", gameObject(), true);
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvasGo->AddComponent<engine::CanvasScaler>();
  canvasGo->AddComponent<engine::GraphicRaycaster>();
  canvasGo->AddComponent<engine::CanvasGroup>();
  mRootCanvas = canvas;
  mRoot = canvasGo;
  // The UI camera: the root canvas draws over the screen, so its view is the
  // screen, one unit a pixel; it converts screen points for the level and
  // gives the planes the visibility checks test against.
  if (!mUICamera) {
    engine::GameObject* cameraGo = engine::GameObject::Create("UICamera", gameObject(), true);
    cameraGo->transform()->SetLocalPosition({0, 0, -100});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->screenPixels = true;
    mUICamera = camera;
  }
  // The loading cover with its progress bar and art, from its layout when the
  // resources have it.
  engine::GameObject* loading = engine::Resources::Exists("UIRoot/UILoading")
                                    ? engine::Resources::InstantiateLayout("UIRoot/UILoading", canvasGo)
                                    : nullptr;
  if (loading) loading->SetName("UILoading");
  else loading = engine::GameObject::Create("UILoading", canvasGo, true);
  loading->SetActive(false);
  mUILoading = loading;
  // Pointer input reaches the windows through the root's event system.
  if (!engine::EventSystem::Current())
    engine::GameObject::Create("EventSystem", gameObject(), true)->AddComponent<engine::EventSystem>();
  // The guarded click's input shield: an invisible graphic over the whole
  // screen, sorted above every window and layer, so that while it is active
  // every touch lands on it.
  engine::GameObject* shield = engine::GameObject::Create("Shield", canvasGo, true);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(shield->transform())) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
  }
  auto* shieldCanvas = shield->AddComponent<engine::Canvas>();
  shieldCanvas->overrideSorting = true;
  shieldCanvas->sortingOrder = kShieldSortingOrder;
  shield->AddComponent<engine::GraphicRaycaster>();
  auto* shieldImage = shield->AddComponent<engine::Image>();
  shieldImage->color = {1, 1, 1, 0};  // invisible, still hit by ray-casts
  shieldImage->raycastTarget = true;
  shield->SetActive(false);
  Shield = shield;
  // The layer event guides put their mask, hand and speaker in, above every
  // window; then the layers reward icons and level effects fly in, above that.
  for (auto [name, order] : {std::pair{"GuideRoot", kGuideSortingOrder}, std::pair{"UIEffect", kEffectSortingOrder},
                             std::pair{"UIEffect1", kEffectSortingOrder}}) {
    engine::GameObject* layer = engine::GameObject::Create(name, canvasGo, true);
    auto* layerCanvas = layer->AddComponent<engine::Canvas>();
    layerCanvas->overrideSorting = true;
    layerCanvas->sortingOrder = order;
    if (order == kGuideSortingOrder) {
      // The guides' dark layer stretches over the whole screen.
      layer->AddComponent<engine::GraphicRaycaster>();
      if (auto* rect = dynamic_cast<engine::RectTransform*>(layer->transform())) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
      }
    }
  }
}

std::shared_ptr<CorvaneKit::Asset::LayoutAsset> UIRoot::LoadPrefab(const std::string& windowName) {
  // "UI/..." goes through the resource manager (bundles, its cache); the
  // "Export/UI/..." layouts ship inside the game and are read from the
  // engine's own resources, also when the resource manager reads bundles.
  std::vector<std::string> suffixes;
  if (IsLE_16_10()) suffixes.push_back("_IPAD");
  suffixes.push_back("");
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  for (const std::string& suffix : suffixes) {
    const std::string managed = "UI/" + windowName + suffix;
    if (auto layout = resources->LoadResource<CorvaneKit::Asset::LayoutAsset>(managed)) {
      mWindowsRes[windowName] = managed;
      return layout;
    }
    const std::string builtIn = "Export/UI/" + windowName + suffix;
    if (!engine::Resources::Exists(builtIn)) continue;
    if (auto kept = engine::Resources::LoadLayout(builtIn)) {
      mWindowsRes[windowName] = builtIn;
      return std::make_shared<CorvaneKit::Asset::LayoutAsset>(builtIn, std::move(kept));
    }
  }
  return nullptr;
}

UIWindow* UIRoot::CreateWindow(const std::string& windowName, [[maybe_unused]] UIWindowType type,
                               [[maybe_unused]] UIWindowLayer layer) {
  const auto slash = windowName.find_last_of('/');
  const std::string className =
      (slash == std::string::npos ? windowName : windowName.substr(slash + 1)) + "Controller";
  return CreateWith(windowName, [&className](engine::GameObject* go) -> UIWindow* {
    return dynamic_cast<UIWindow*>(engine::ComponentRegistry::AddTo(go, className));
  });
}

UIWindow* UIRoot::CreateWith(const std::string& windowName,
                             const std::function<UIWindow*(engine::GameObject*)>& attach) {
  EnsureHierarchy();
  auto layout = LoadPrefab(windowName);
  if (!layout) return nullptr;
  engine::GameObject* instance = engine::Layout::Build(*layout->layout, mRoot.Get());
  if (!instance) return nullptr;
  UIWindow* window = attach(instance);
  if (!window) {
    // Nothing can drive the instance: it is removed rather than left under the root.
    engine::Destroy(instance);
    return nullptr;
  }
  window->SetUpWindow();
  SetCanvasOrder(instance);
  return window;
}

void UIRoot::SetCanvasOrder(engine::GameObject* obj) {
  if (!obj) return;
  for (engine::Canvas* canvas : obj->GetComponentsInChildren<engine::Canvas>(true)) {
    canvas->sortingOrder += mCanvasOrder;
  }
  mCanvasOrder += 10;
}

void UIRoot::EnableTouch(bool b) {
  EnsureHierarchy();
  if (!mRoot) return;
  auto* group = mRoot->GetOrAddComponent<engine::CanvasGroup>();
  group->interactable = b;
  group->blocksRaycasts = b;
}

std::optional<std::string> UIRoot::GetWindowPath(const std::string& winName) const {
  auto it = mWindowsRes.find(winName);
  if (it == mWindowsRes.end()) return std::nullopt;
  return it->second;
}

}  // namespace Corvane
