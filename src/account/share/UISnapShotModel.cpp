/*
 * Turns a layout into a JPEG file in one synchronous pass: build it, aim a camera of its own at
 * it, render, encode and write. CreateLayout stores the designed root fields in rootFields_, and
 * ShootLayout reads them back after the caller has filled the layout, so the two must run as a
 * pair. RenderToTexture then takes over the layout and the camera and destroys both before the
 * picture is encoded.
 */
#include "account/share/UISnapShotModel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Corvane {
namespace {

using CorvaneKit::Asset::LayoutAsset;
using CorvaneKit::Asset::ResourcesManager;

engine::GameObject* Instantiate(std::string_view path, nlohmann::json* rootFields = nullptr) {
  auto asset = ResourcesManager::Instance()->LoadResource<LayoutAsset>(path);
  if (!asset) {
    engine::Debug::LogError("UISnapShotModel: no layout " + std::string(path));
    return nullptr;
  }
  // The fields are copied from the asset's description, not from the built object, whose rectangle
  // may already have been changed by the time it can be read.
  if (rootFields && asset->Description().is_object()) {
    *rootFields = nlohmann::json::object();
    for (const char* key : {"rect", "transform"})
      if (auto it = asset->Description().find(key); it != asset->Description().end() && it->is_object())
        (*rootFields)[key] = *it;
  }
  engine::GameObject* go = asset->Instantiate(nullptr);
  if (!go) engine::Debug::LogError("UISnapShotModel: the layout " + std::string(path) + " does not build");
  return go;
}

}  // namespace

engine::GameObject* UISnapShotModel::CreateLayout(std::string_view layoutPath) {
  // Clearing first keeps the fields of an earlier layout from being applied to this one. There is
  // one set per manager, so an init function must not start another snapshot.
  rootFields_ = nlohmann::json::object();
  return Instantiate(layoutPath, &rootFields_);
}

// Takes over root, which must not be null: it is destroyed here when the camera is missing, and by
// RenderToTexture otherwise.
bool UISnapShotModel::ShootLayout(engine::GameObject* root, const std::string& imageSaveFullPath,
                                  const ShotFinished& onShotFinished) {
  engine::GameObject* cameraObject = Instantiate(kCameraLayout);
  engine::Camera* camera = cameraObject ? cameraObject->GetComponentInChildren<engine::Camera>(true) : nullptr;
  if (!camera) {
    if (cameraObject) {
      engine::Debug::LogError("UISnapShotModel: " + std::string(kCameraLayout) + " has no camera");
      engine::DestroyImmediate(cameraObject);
    }
    engine::DestroyImmediate(root);
    return false;
  }
  auto* canvas = root->GetComponent<engine::Canvas>();
  if (!canvas) canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::World;
  canvas->worldCamera = engine::Ref<engine::Camera>(camera);
  // Undo the screen fit of the canvas's wake-up: the root as designed.
  if (engine::RectTransform* rect = root->rectTransform()) {
    // Scale and position go back to neutral first, so a layout that describes neither "rect" nor
    // "transform" still ends at scale 1 and the origin.
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
    for (const char* key : {"rect", "transform"})
      if (auto it = rootFields_.find(key); it != rootFields_.end()) rect->Deserialize(*it);
  }
  return RenderToTexture(imageSaveFullPath, root, camera, onShotFinished);
}

bool UISnapShotModel::RenderToTexture(const std::string& imageSaveFullPath, engine::GameObject* layout,
                                      engine::Camera* camera, const ShotFinished& onShotFinished) {
  engine::GameObject* cameraObject = camera ? camera->gameObject() : nullptr;
  // Takes both objects down on every way out. Clearing the two locals afterwards makes a second
  // call harmless.
  auto destroyBoth = [&] {
    if (layout) engine::DestroyImmediate(layout);
    if (cameraObject) engine::DestroyImmediate(cameraObject);
    layout = cameraObject = nullptr;
  };
  engine::RectTransform* rect = layout ? layout->rectTransform() : nullptr;
  if (!rect || !camera) {
    engine::Debug::LogError("UISnapShotModel: nothing to draw (no layout rectangle or no camera)");
    destroyBoth();
    return false;
  }
  // The layout groups must settle before the size is read, because texts and pictures set by the
  // caller can change it.
  engine::LayoutRebuilder::Rebuild(rect);
  const engine::Vector2 size = rect->Size();
  // Fractions are cut off: 640.9 by 360.2 gives a 640 by 360 picture, while a height of 0.5
  // becomes 0 and is refused below.
  const int width = static_cast<int>(std::trunc(size.x));
  const int height = static_cast<int>(std::trunc(size.y));
  if (width <= 0 || height <= 0) {
    engine::Debug::LogError("UISnapShotModel: the layout " + layout->Name() + " has no size to draw");
    destroyBoth();
    return false;
  }

  engine::Vector3 at = rect->Position();
  rect->SetPosition({at.x, at.y, kLayoutDepth});
  // The camera frames the root rectangle exactly: one picture pixel per
  // layout unit.
  const auto corners = rect->GetWorldCorners();
  // Corner 1 lies above corner 0, and corner 2 is opposite corner 0. The orthographic size is half
  // the visible height: corners at y -200 and 200 give a height of 400 and a size of 200, with the
  // camera centred at y 0. The small floor keeps the size above zero.
  const float worldHeight = corners[1].y - corners[0].y;
  camera->orthographicSize = std::max(1e-4f, worldHeight / 2);
  camera->transform()->SetPosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0});
  camera->targetWidth = width;
  camera->targetHeight = height;

  engine::PixelImage picture;
  const bool drawn = engine::Renderer::RenderCamera(*camera, picture);
  destroyBoth();
  if (!drawn) {
    engine::Debug::LogError("UISnapShotModel: the layout could not be drawn");
    return false;
  }
  auto bytes = engine::Renderer::EncodeJpeg(picture, kJpegQuality);
  if (!bytes) return false;
  // The callback comes last, so a receiver can count on the file being in place under its final
  // name.
  if (!SaveShotToFile(*bytes, imageSaveFullPath)) return false;
  if (onShotFinished) onShotFinished(*bytes);
  return true;
}

bool UISnapShotModel::SaveShotToFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  // Written beside the file and renamed over it, so a failed write never
  // leaves half a picture where a whole one was.
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  // For "shot.jpg" the bytes go to "shot.jpg.part" in the same folder, which keeps the rename
  // within one file system.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.flush();
    // A failed open, write or flush leaves the stream in a failed state, so this one test covers
    // all three. The enclosing block closes the stream before the rename.
    if (!out) {
      engine::Debug::LogError("UISnapShotModel: cannot write " + path);
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    engine::Debug::LogError("UISnapShotModel: cannot write " + path + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  engine::Debug::Log("Save UI Shot : " + path);
  return true;
}

}  // namespace Corvane
