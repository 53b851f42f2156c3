// bundle_tool --resources DIR --out DIR [--version NAME] [--version-code N] [--unique-id ID]
// Packs each resource folder into a bundle and writes the version file that
// lists them (see BundleBuilder.h for the layout).
#include <iostream>
#include <string>

#include "bundle_tool/BundleBuilder.h"

int main(int argc, char** argv) {
  BundleTool::Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--resources") options.resourcesDir = value;
    else if (arg == "--out") options.outDir = value;
    else if (arg == "--version") options.version = value;
    else if (arg == "--version-code") options.versionCode = value;
    else if (arg == "--unique-id") options.uniqueId = value;
    else {
      std::cerr << "bundle_tool: unknown argument " << arg << "\n";
      return 2;
    }
  }
  if (argc % 2 == 0 || options.resourcesDir.empty() || options.outDir.empty()) {
    std::cerr << "usage: bundle_tool --resources DIR --out DIR [--version NAME] [--version-code N] [--unique-id ID]\n";
    return 2;
  }
  const BundleTool::Result result = BundleTool::Build(options);
  if (!result.ok) {
    std::cerr << "bundle_tool: " << result.error << "\n";
    return 1;
  }
  std::cout << "bundle_tool: " << result.bundleKeys.size() << " bundles, " << result.versionFilePath << "\n";
  return 0;
}
