#pragma once
// A log and error-report service (none is built; the facade's log group is empty).
#include <string>

#include "plugins/adaptra/IServiceProvider.h"
#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class ILogProvider : public IServiceProvider {
 public:
  virtual void SendLog(const std::string& logFilePath) = 0;
  virtual void SendErrorReport(const PluginStructs::PARAMErrorReport& report) = 0;
};

}  // namespace Adaptra
