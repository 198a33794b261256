#pragma once
// A small particle system: bursts (Play emits `burst` at once) and loops
// (`rate` a second while playing). Particles live in the emitter node's
// space, so they move with it and take its scale; they fly, fall with
// gravity, slow down with drag, spin, shrink and fade from the start colour
// to the end colour. Random values come from a seeded generator, so a
// headless run is repeatable.

#include <cstdint>
#include <random>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace freecell::engine {

struct ParticleSettings {
  float lifetime = 0.8f;          // seconds
  float lifetimeVariance = 0.2f;  // +- seconds
  float speed = 600.0f;           // node units a second
  float speedVariance = 200.0f;
  float direction = 90.0f;        // degrees, 90 is up
  float spread = 360.0f;          // the cone's full width in degrees
  Vec2 gravity{0.0f, -900.0f};
  float drag = 0.0f;              // fraction of speed lost a second
  float startSize = 24.0f;
  float endSize = 4.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float spin = 0.0f;              // degrees a second
  float spinVariance = 0.0f;
  Vec2 emitArea{0.0f, 0.0f};      // particles start anywhere in this box
  int burst = 30;                 // emitted by Play()
  float rate = 0.0f;              // a second, while playing and looping
  bool loop = false;
  int maxParticles = 256;
  SpritePtr sprite;               // null: a soft round dot
  std::uint32_t seed = 1;
};

class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {});

  ParticleSettings& Settings() { return settings_; }
  void Play();
  // Stops emitting; live particles finish their lives unless cleared.
  void Stop(bool clear = false);
  void Emit(int count);
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  std::size_t AliveCount() const { return particles_.size(); }

 protected:
  void Update(float deltaTime) override;
  void Draw(DrawContext& context) override;
  void OnDisable() override { Stop(true); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, rotation, spin;
  };
  float Random(float low, float high);

  ParticleSettings settings_;
  std::minstd_rand random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float pending_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace freecell::engine
