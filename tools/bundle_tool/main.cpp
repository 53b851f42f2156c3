// bundle_tool --resources DIR [--pictures DIR] [--sounds DIR] --out DIR [--version NAME] [--version-code N] [--unique-id ID]
// bundle_tool --resources DIR --out DIR --sample-events TEMPLATE --events-file FILE
// bundle_tool --pack-folder DIR --bundle-file FILE
// The first form packs each resource folder into a bundle and writes the
// version file that lists them (see BundleBuilder.h for the layout); the
// second packs the sample events' bundles and writes their events file with
// the times set around now (see SampleEvents.h); the third packs one folder
// into one bundle file (see PackFolder in BundleBuilder.h).
#include <iostream>
#include <string>

#include "bundle_tool/BundleBuilder.h"
#include "bundle_tool/SampleEvents.h"

namespace {

constexpr const char* kUsage =
    "usage: bundle_tool --resources DIR [--pictures DIR] [--sounds DIR] --out DIR [--version NAME] [--version-code N] [--unique-id ID]\n"
    "       bundle_tool --resources DIR --out DIR --sample-events TEMPLATE --events-file FILE\n"
    "       bundle_tool --pack-folder DIR --bundle-file FILE\n";

}  // namespace

int main(int argc, char** argv) {
  BundleTool::Options options;
  BundleTool::SampleEventsOptions events;
  std::string packFolder, bundleFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--resources") options.resourcesDir = value;
    else if (arg == "--pictures") options.picturesDir = value;
    else if (arg == "--sounds") options.soundsDir = value;
    else if (arg == "--pack-folder") packFolder = value;
    else if (arg == "--bundle-file") bundleFile = value;
    else if (arg == "--out") options.outDir = value;
    else if (arg == "--version") options.version = value;
    else if (arg == "--version-code") options.versionCode = value;
    else if (arg == "--unique-id") options.uniqueId = value;
    else if (arg == "--sample-events") events.templatePath = value;
    else if (arg == "--events-file") events.eventsFile = value;
    else {
      std::cerr << "bundle_tool: unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (!packFolder.empty() || !bundleFile.empty()) {
    if (argc != 5 || packFolder.empty() || bundleFile.empty()) {
      std::cerr << kUsage;
      return 2;
    }
    std::string error;
    if (!BundleTool::PackFolder(packFolder, bundleFile, error)) {
      std::cerr << "bundle_tool: " << error << "\n";
      return 1;
    }
    std::cout << "bundle_tool: " << bundleFile << "\n";
    return 0;
  }
  if (argc % 2 == 0 || options.resourcesDir.empty() || options.outDir.empty() ||
      events.templatePath.empty() != events.eventsFile.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (!events.templatePath.empty()) {
    events.resourcesDir = options.resourcesDir;
    events.outDir = options.outDir;
    const BundleTool::SampleEventsResult result = BundleTool::BuildSampleEvents(events);
    if (!result.ok) {
      std::cerr << "bundle_tool: " << result.error << "\n";
      return 1;
    }
    std::cout << "bundle_tool: " << result.entries.size() << " event bundles, " << events.eventsFile << "\n";
    return 0;
  }
  const BundleTool::Result result = BundleTool::Build(options);
  if (!result.ok) {
    std::cerr << "bundle_tool: " << result.error << "\n";
    return 1;
  }
  std::cout << "bundle_tool: " << result.bundleKeys.size() << " bundles, " << result.versionFilePath << "\n";
  return 0;
}
