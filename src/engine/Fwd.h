#pragma once
// Forward declarations of the engine's scene and UI types, for headers that
// hold only pointers or references to them (the full types come with their
// own headers where a file uses them).
namespace engine {
class AnimationPlayer;
class Animator;
class Behaviour;
class Button;
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
class Routine;
class ScrollRect;
class Slider;
struct Sprite;
class Text;
class Texture;
class Toggle;
class Transform;
}  // namespace engine
