#pragma once

/// What every part of the game takes from the engine: objects, handles, routines, time, chance and the log.
/// The rest is only named here; include its header where it is used.

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class CanvasGroup;
class Fields;
class Image;
class ParticleSystem;
class Prefab;
class Slider;
class Sound;
class SpriteRenderer;
class Text;
struct Sprite;
} // namespace engine

namespace vell {

using namespace engine;

using SoundList = std::vector<const Sound*>;

} // namespace vell
