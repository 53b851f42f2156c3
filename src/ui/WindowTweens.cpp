/*
 * Holds the open and close tween hooks in one function-local static and forwards panels to them,
 * or falls back to no tween when a hook is not set.
 */
#include "ui/WindowTweens.h"

#include "engine/GameObject.h"
#include "engine/Seam.h"

namespace Corvane {

namespace {

struct Fns {
  WindowTweens::OpenFn open;
  WindowTweens::CloseFn close;
};

Fns& Held() {
  static Fns fns;
  return fns;
}

void Warn() { engine::WarnSeamUnfilled("WindowTweens::Set", "window panels open and close without tweens"); }

}  // namespace

void WindowTweens::Set(OpenFn open, CloseFn close) { Held() = {std::move(open), std::move(close)}; }

void WindowTweens::Open(engine::GameObject* panel) {
  if (!Held().open) return Warn();
  if (panel) Held().open(panel);
}

void WindowTweens::Close(engine::GameObject* panel, std::function<void()> done) {
  // A null panel or an unset hook still runs `done`, so a caller that finishes its close there is
  // not left waiting.
  if (!Held().close || !panel) {
    if (!Held().close) Warn();
    if (done) done();
    return;
  }
  Held().close(panel, std::move(done));
}

}  // namespace Corvane
