#pragma once
// Ready-made tweens of a transform: position (world or local), rotation,
// scale, paths, shakes and punches. Each is bound to the transform, so it
// stops quietly when the transform's object is destroyed.
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class Space { World, Local };

Tween MoveTo(Transform* transform, Vector3 goal, float seconds, Space space = Space::World);
// One axis only; the others stay as they are while the tween runs.
Tween MoveXTo(Transform* transform, float x, float seconds, Space space = Space::World);
Tween MoveYTo(Transform* transform, float y, float seconds, Space space = Space::World);

// Turns to Euler angles (degrees). The short way by default; with `fullTurns`
// the angles themselves are tweened, so 0 to 720 spins twice.
Tween RotateTo(Transform* transform, Vector3 eulerDegrees, float seconds, Space space = Space::World,
               bool fullTurns = false);

// Local scale.
Tween ScaleTo(Transform* transform, Vector3 goal, float seconds);
Tween ScaleTo(Transform* transform, float uniform, float seconds);

// Moves through `points` from where the transform is when the path starts, at
// an even speed along the path. Smooth paths pass through every point on a
// Catmull-Rom curve; `samplesPerSegment` sets how finely the path's length is
// measured.
enum class PathShape { Straight, Smooth };
Tween MoveAlongPath(Transform* transform, std::vector<Vector3> points, float seconds,
                    PathShape shape = PathShape::Smooth, Space space = Space::World, int samplesPerSegment = 10);

// What a shake or punch moves. Rotation offsets are local Euler degrees.
enum class TransformPart { Position, LocalPosition, LocalRotation, Scale };

// Jitters around the start value and ends on it: `vibrato` jumps per second,
// each at most `strength` (per axis) away, in the x-y plane (z for rotation),
// each direction turned from the opposite of the last by up to `randomness`
// degrees; with `fadeOut` the jumps shrink to nothing. Linear unless told
// otherwise. The jitter comes from the tween layer's own generator, seeded
// afresh by World::Reset, and never draws from the game's.
Tween Shake(Transform* transform, TransformPart part, float seconds, Vector3 strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);
// Kicks to start + `amount` and swings back and forth `vibrato` times with a
// shrinking reach, ending on the start value. `elasticity` (0..1) is how far
// the swings reach past the start. Linear unless told otherwise.
Tween Punch(Transform* transform, TransformPart part, Vector3 amount, float seconds, int vibrato = 10,
            float elasticity = 1);

}  // namespace engine
