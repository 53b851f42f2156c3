#include "sdk/Device.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace CorvaneKit {

void Device::AddBackButtonCallback(BackButtonCallback callback) { backButtonCallbacks.push_back(std::move(callback)); }

void Device::RemoveBackButtonCallback(const BackButtonCallback& callback) {
  auto last = std::find(backButtonCallbacks.rbegin(), backButtonCallbacks.rend(), callback);
  if (last != backButtonCallbacks.rend()) backButtonCallbacks.erase(std::next(last).base());
}

void Device::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || backButtonCallbacks.empty()) return;
  // The list as it stood when the key went down; a callback may change it.
  const std::vector<BackButtonCallback> callbacks = backButtonCallbacks;
  for (const BackButtonCallback& callback : callbacks)
    if (callback.invoke) callback.invoke();
}

}  // namespace CorvaneKit
