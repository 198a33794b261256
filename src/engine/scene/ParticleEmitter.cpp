/*
 * Simulates short-lived particles and draws each as a textured quad. Emit appends particles with
 * randomised motion to one vector, Update ages and moves them and erases the expired, and Draw
 * reads what is left. Play's burst and the looping rate both go through Emit, so the maxParticles
 * cap holds for either. Positions stay in node space until Draw maps them to pixels.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/time/FrameLoop.h"

namespace freecell::engine {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// The default particle: a white dot fading out towards its rim.
const std::shared_ptr<const Texture>& SoftDot() {
  // Built on first use, then shared by the emitters that have no sprite.
  static const std::shared_ptr<const Texture> dot = [] {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Samples pixel centres on a -1 to 1 scale: x = 0 gives -0.96875 and x = 31 gives 0.96875,
        // so the dot is symmetric.
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        // Smoothstep flattens the fade at the centre and the rim: a = 0.25 gives alpha 40, not 64.
        image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * a * a * (3 - 2 * a)))});
      }
    }
    return std::make_shared<const Texture>(std::move(image), "particle");
  }();
  return dot;
}

}  // namespace

// settings_ is declared before random_, so the seed is read from the filled member; reversing them
// would read it too early. A seed of 0 becomes 1.
ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed ? settings_.seed : 1) {
  SetWantsUpdate(true);
}

// The distribution requires low <= high, so spread, variances and emitArea must not be negative.
float ParticleEmitter::Random(float low, float high) {
  std::uniform_real_distribution<float> pick(low, high);
  return pick(random_);
}

void ParticleEmitter::Play() {
  emitting_ = settings_.loop;
  pending_ = 0.0f;
  Emit(settings_.burst);
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  if (FrameLoop* loop = Loop()) loop->RequestFrame();
  const ParticleSettings& s = settings_;
  // Particles over the cap are dropped, not queued: with 250 alive and a cap of 256, a burst of 30
  // adds 6.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
    const float angle = (s.direction + Random(-s.spread / 2, s.spread / 2)) * kDegrees;
    const float speed = std::max(0.0f, s.speed + Random(-s.speedVariance, s.speedVariance));
    Particle p;
    p.position = {Random(-s.emitArea.x / 2, s.emitArea.x / 2), Random(-s.emitArea.y / 2, s.emitArea.y / 2)};
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.age = 0;
    // The floor keeps life above zero, since Draw divides by it.
    p.life = std::max(0.05f, s.lifetime + Random(-s.lifetimeVariance, s.lifetimeVariance));
    p.rotation = Random(0, 360);
    p.spin = s.spin + Random(-s.spinVariance, s.spinVariance);
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update(float deltaTime) {
  // Live particles move every frame.
  if (IsPlaying()) {
    if (FrameLoop* loop = Loop()) loop->RequestFrame();
  }
  if (emitting_ && settings_.rate > 0) {
    // The fraction carries over between frames: at 0.8 particles a frame the first emits none, the
    // second reaches 1.6, emits one and keeps 0.6.
    pending_ += settings_.rate * deltaTime;
    const int whole = static_cast<int>(pending_);
    pending_ -= whole;
    Emit(whole);
  }
  // Clamped so that a long frame with strong drag stops a particle instead of reversing it.
  const float damping = std::max(0.0f, 1.0f - settings_.drag * deltaTime);
  for (Particle& p : particles_) {
    p.age += deltaTime;
    p.velocity += settings_.gravity * deltaTime;
    p.velocity *= damping;
    p.position += p.velocity * deltaTime;
    p.rotation += p.spin * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEmitter::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  const Texture* texture = settings_.sprite ? &settings_.sprite->GetTexture() : SoftDot().get();
  Rect region{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  if (settings_.sprite) region = settings_.sprite->Region();
  // Converts the region from texels to texture fractions: x = 64, width 32 in a 256 wide texture
  // gives 0.25 to 0.375.
  const float u0 = region.x / texture->Width(), u1 = (region.x + region.width) / texture->Width();
  const float v0 = region.y / texture->Height(), v1 = (region.y + region.height) / texture->Height();

  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    const float half = Lerp(settings_.startSize, settings_.endSize, t) / 2;
    const Color color = context.Faded(Lerp(settings_.startColor, settings_.endColor, t));
    if (color.a == 0 || half <= 0) continue;
    // c and s already include the half size. At rotation 0 and size 24 the corners are (-12,-12),
    // (12,-12), (12,12), (-12,12).
    const float c = std::cos(p.rotation * kDegrees) * half, s = std::sin(p.rotation * kDegrees) * half;
    const Vec2 corners[4] = {{-c + s, -s - c}, {c + s, s - c}, {c - s, s + c}, {-c - s, -s + c}};
    // Corners in node space (y up) from the picture's top-left, clockwise.
    const Vertex quad[4] = {
        {context.toPixels.Apply(p.position + corners[3]), color, {u0, v0}},
        {context.toPixels.Apply(p.position + corners[2]), color, {u1, v0}},
        {context.toPixels.Apply(p.position + corners[1]), color, {u1, v1}},
        {context.toPixels.Apply(p.position + corners[0]), color, {u0, v1}},
    };
    context.painter.DrawQuad(texture, quad);
  }
}

}  // namespace freecell::engine
