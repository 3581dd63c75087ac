// The names of the engine's parts, for headers that only hold references to them.
#pragma once

namespace motti {

class Object;
class Template;

class Body;
class Collider;
class Trigger;
class Terrain;

class Animator;
class Camera;
class Emitter;
class Lamp;
class Model;
class ModelView;
class Sign;
class Trail;

class Clip;
class Speaker;

class Button;
class Image;
class Slider;
class Stick;
class Text;

}  // namespace motti
