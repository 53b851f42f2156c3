/*
 * Switches, restarts and reskins skeleton figures for UI layouts. Two of the components end in a
 * figure's track player: one parses a text command sent by an animation event, the other compares
 * a layout-set index with the last one it played. Their figures are read as links in Deserialize
 * and resolved in Awake, so Awake has to come before the first command or check. The third
 * component stores a skin name on its figure and, if the rig is already built, changes that too.
 */
#include "ui/widgets/SkeletonAnimationTriggers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Skeleton.h"

ENGINE_REGISTER_COMPONENT(SkeletonAnimationCall);
ENGINE_REGISTER_COMPONENT(SkeletonAnimationChange);
ENGINE_REGISTER_COMPONENT(ChefAvatar);

namespace {

// Binds the event name to the method during static initialisation. The constant exists to run the
// lambda; its value is not read.
const bool kEventsRegistered [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<SkeletonAnimationCall>("CheckAnimationChange",
                                                           &SkeletonAnimationCall::CheckAnimationChange);
  return true;
}();

// The whole text must be a number: "3" parses, while "3x", " 3", an empty part and a value too
// large for int all fail.
bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseBool(std::string_view s, bool& out) {
  std::string lower(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return out = true, true;
  if (lower == "false") return out = false, true;
  return false;
}

}  // namespace

void SkeletonAnimationCall::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  auto it = fields.find("m_skeletonGraphics");
  if (it == fields.end() || !it->is_array()) return;
  // Sized before any link is read, so a figure lands at its own position and a missing one cannot
  // shift the command indices.
  m_skeletonGraphics.assign(it->size(), nullptr);
  for (std::size_t i = 0; i < it->size(); ++i) {
    // Read looks a link up by field name, so the array element is wrapped in a one-field object
    // first.
    const nlohmann::json one = {{"figure", (*it)[i]}};
    links_.Read(one, "figure", [this, i](engine::GameObject* go) {
      m_skeletonGraphics[i] = go->GetComponent<engine::SkeletonFigure>();
    });
  }
}

void SkeletonAnimationCall::Awake() { links_.Resolve(gameObject()); }

void SkeletonAnimationCall::CheckAnimationChange(std::string_view actionStr) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Empty parts are kept: "0|walk|true|0" gives four parts, and a further bar at the end would
  // give a fifth, empty one. The parts are views into actionStr and must not outlive this call.
  while (true) {
    std::size_t bar = actionStr.find('|', start);
    parts.push_back(actionStr.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  int index = 0, track = 0;
  bool loop = false;
  // The count is tested first, which is what makes parts[0] to parts[3] valid to read here.
  if (parts.size() != 4 || !ParseInt(parts[0], index) || !ParseBool(parts[2], loop) || !ParseInt(parts[3], track) ||
      track < 0) {
    engine::Debug::LogError("SkeletonAnimationCall: malformed command \"" + std::string(actionStr) + "\"");
    return;
  }
  // A well-formed command for an index outside the list is ignored without a log entry.
  if (index < 0 || index >= static_cast<int>(m_skeletonGraphics.size())) return;
  engine::SkeletonFigure* figure = m_skeletonGraphics[static_cast<std::size_t>(index)].Get();
  if (!figure || !figure->Tracks()) return;
  engine::TrackPlayer* tracks = figure->Tracks();
  tracks->StopAll();
  tracks->FadeOut(track, 0);
  tracks->Start(track, parts[1], loop);
  // A zero step applies the new animation now without moving it forward in time.
  figure->AdvanceNow(0);
}

void SkeletonAnimationChange::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  if (auto it = fields.find("AnimationIndex_Int"); it != fields.end() && it->is_number_integer())
    AnimationIndex_Int = it->get<int>();
  if (auto it = fields.find("AnimationLoop_Bool"); it != fields.end() && it->is_boolean())
    AnimationLoop_Bool = it->get<bool>();
  links_.Read(fields, "m_skeletonGraphic",
              [this](engine::GameObject* go) { m_skeletonGraphic = go->GetComponent<engine::SkeletonFigure>(); });
}

void SkeletonAnimationChange::Awake() {
  links_.Resolve(gameObject());
  // Runs after the links are resolved, so a figure named in the layout wins over the one on this
  // object.
  if (!m_skeletonGraphic) m_skeletonGraphic = gameObject()->GetComponent<engine::SkeletonFigure>();
}

void SkeletonAnimationChange::OnEnable() { CheckAnimationChange(true); }
void SkeletonAnimationChange::Update() { CheckAnimationChange(false); }

// An index out of range or a figure without data returns before lastAnimationIndex_Int is written,
// so Update keeps trying until the animation can start. With last 0 and index 2, one pass starts
// animations[2] and stores 2, and the next pass returns early. A change of AnimationLoop_Bool
// alone restarts nothing.
void SkeletonAnimationChange::CheckAnimationChange(bool forcePlay) {
  engine::SkeletonFigure* figure = m_skeletonGraphic.Get();
  if (!figure || !figure->Data() || !figure->Tracks()) return;
  const auto& animations = figure->Data()->animations;
  int index = AnimationIndex_Int;
  if (index < 0 || index >= static_cast<int>(animations.size())) return;
  if (!forcePlay && index == lastAnimationIndex_Int) return;
  engine::TrackPlayer* tracks = figure->Tracks();
  PlayName = animations[static_cast<std::size_t>(index)].name;
  // On a forced or first play an unfinished run is stopped before the new one starts, and the
  // figure is posed at once. An ordinary index change starts straight over the running track.
  bool fresh = forcePlay || lastAnimationIndex_Int < 0;
  if (fresh && currentTrackEntry && !currentTrackEntry->ReachedEnd()) tracks->StopTrack(0);
  currentTrackEntry = tracks->Start(0, PlayName, AnimationLoop_Bool);
  if (fresh) figure->AdvanceNow(0);
  lastAnimationIndex_Int = index;
}

// Returned by reference so the event's model can assign it. The function-local static is built on
// first use, so it can be filled at any point of start-up.
std::function<bool()>& ChefAvatar::ChristmasOpen() {
  static std::function<bool()> hook;
  return hook;
}

void ChefAvatar::Init(engine::Transform* tsf) {
  if (!tsf) return;
  for (engine::SkeletonFigure* figure : tsf->gameObject()->GetComponentsInChildren<engine::SkeletonFigure>(true)) {
    // A figure that already has the component is passed over, so calling Init again on the same
    // tree adds no second one.
    const auto& data = figure->Data();
    if (data && data->name.starts_with("RM_Chef_SkeletonData") && !figure->gameObject()->GetComponent<ChefAvatar>())
      figure->gameObject()->AddComponent<ChefAvatar>();
  }
}

void ChefAvatar::ApplySkin() { ApplySkinTo(gameObject()->GetComponent<engine::SkeletonFigure>()); }

void ChefAvatar::ApplySkinTo(engine::SkeletonFigure* figure) {
  if (!figure) return;
  bool christmas = false;
  if (auto& open = ChristmasOpen())
    christmas = open();
  else
    engine::WarnSeamUnfilled("ChefAvatar::ChristmasOpen", "the chef keeps the normal skin");
  const char* skin = christmas ? "Christmas" : "Normal";
  figure->skin = skin;
  // A figure not built yet takes the skin when it builds. A built one
  // changes its skin in place, so what its animation components already
  // started keeps playing.
  engine::Skeleton* rig = figure->Rig();
  if (!rig) return;
  // The order counts: the skin is chosen, the pose is reset, and the zero step comes last so the
  // running tracks are applied over the reset pose.
  rig->ChooseSkin(skin);
  rig->ResetToSetUpPose();
  figure->AdvanceNow(0);
}
