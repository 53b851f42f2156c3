#include "app/EngineLogHandler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(RMLog);

void RMLog::Awake() {
  instance = this;
  originalLogHandler = engine::Debug::Handler();
  // The logger shares ownership of this component, so the filter keeps working
  // (and its previous handler stays reachable) after the object is gone.
  engine::Debug::SetHandler(std::shared_ptr<engine::LogHandler>(shared_from_this(), static_cast<engine::LogHandler*>(this)));
}

void RMLog::LogFormat(engine::LogType type, std::string_view message) {
  if (message == kStencilWarning) return;
  if (originalLogHandler) originalLogHandler->LogFormat(type, message);
}

void RMLog::LogException(const std::exception& ex, std::string_view context) {
  if (originalLogHandler) originalLogHandler->LogException(ex, context);
}

void RMLog::Emit(RMer /*ower*/, engine::LogType type, std::string_view format,
                 const std::vector<CorvaneKit::FormatArg>& args) {
  if (originalLogHandler) originalLogHandler->LogFormat(type, CorvaneKit::FormatComposite(format, args));
}
