#pragma once

// Paths of this checkout and of its build, fixed when the build is configured.
// They live in one generated unit of the engine, so no other compile carries a
// path of its checkout and a compile cache serves every checkout of the tree.
// Paths of targets a build does not have are empty.
namespace build_paths {

const char* ResourcesDir();      // the checkout's resources/
const char* TestFixturesDir();   // tests/fixtures
const char* PicturesDir();       // the atlases painted from resources/art/recipes.json
const char* BundlesDir();        // the bundles packed from resources/
// The game's initial bundle set within them: the folder of the bundles and
// their version file (the app package's packed assets).
const char* PackedBundlesDir();
const char* PackedVersionFile();
const char* SampleEvents();      // the loopback server's sample activities file
const char* SoundsDir();         // the sound and music clips made from resources/audio/tones.json
const char* ServerSettings();    // the loopback server's example settings
const char* GameExecutable();
const char* ServerExecutable();

}  // namespace build_paths
