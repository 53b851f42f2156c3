#pragma once
// Base of every provider of the plug-in layer: its identity and how to
// dispose it. A concrete plug-in derives from one provider kind (IAdsProvider,
// IDataStatProvider, ILogProvider, IUserLogin) so the facade and the game can
// hold it by kind.
#include <string>

#include "plugins/adaptra/PluginStructs.h"

namespace Adaptra {

class IServiceProvider {
 public:
  IServiceProvider() = default;
  virtual ~IServiceProvider() = default;
  IServiceProvider(const IServiceProvider&) = delete;
  IServiceProvider& operator=(const IServiceProvider&) = delete;

  virtual std::string ToString() const { return m_PluginDefine.ToString(); }
  virtual void DisposePlugin(const std::string& pluginName) = 0;

  PluginDefine m_PluginDefine;
};

}  // namespace Adaptra
