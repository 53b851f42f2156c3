#pragma once
// RMLog sits between the engine's logger and the handler it had before: it
// passes every entry on unchanged except one known, harmless warning of the UI
// masking, which it drops. It also offers two logging calls tagged with an
// owner. It lives on a scene object; the handler stays installed for good.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "sdk/DebugUtil.h"

// Owners of log calls; not used for anything.
enum class RMer : int32_t { admin = 0, dev1 = 1, dev2 = 2, dev3 = 3, dev4 = 4 };

class RMLog : public engine::Behaviour, public engine::LogHandler {
 public:
  // The entry dropped on its way to the previous handler.
  static constexpr std::string_view kStencilWarning = "Material Add doesn't have _Stencil property";

  // The component that woke last, or nullptr.
  static RMLog* Ins() { return instance.Get(); }

  void LogFormat(engine::LogType type, std::string_view message) override;
  void LogException(const std::exception& ex, std::string_view context) override;

  // An information / error entry, "{0}"-style placeholders filled from `args`.
  template <class... Args>
  void Log(RMer ower, std::string_view format, const Args&... args) {
    Emit(ower, engine::LogType::Log, format, {CorvaneKit::FormatArg::From(args)...});
  }
  template <class... Args>
  void LogError(RMer ower, std::string_view format, const Args&... args) {
    Emit(ower, engine::LogType::Error, format, {CorvaneKit::FormatArg::From(args)...});
  }

 protected:
  void Awake() override;

 private:
  void Emit(RMer ower, engine::LogType type, std::string_view format, const std::vector<CorvaneKit::FormatArg>& args);

  static inline engine::Ref<RMLog> instance;
  std::shared_ptr<engine::LogHandler> originalLogHandler;
};
