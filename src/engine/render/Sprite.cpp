/*
 * Gives textures their identity and ties named sprites to the textures they show. A sprite shares
 * ownership of its texture, so many sprites can cut regions from one picture, and an atlas shares
 * ownership of its sprites by name.
 */
#include "engine/render/Sprite.h"

namespace freecell::engine {
namespace {

std::atomic<std::uint64_t>& NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next;
}

}  // namespace

Texture::Texture(Image pixels, std::string name)
    : name_(std::move(name)), pixels_(std::move(pixels)), id_(NextTextureId()++) {}

void Texture::Replace(Image pixels) {
  // The id stays the same; only the version tells a renderer that its copy is stale.
  pixels_ = std::move(pixels);
  ++version_;
}

// The region reads texture_, so texture_ must stay declared before region_, and the texture must
// not be null.
Sprite::Sprite(std::shared_ptr<const Texture> texture, std::string name, Borders borders)
    : texture_(std::move(texture)),
      region_{0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())},
      name_(std::move(name)),
      borders_(borders) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect region, std::string name, Borders borders)
    : texture_(std::move(texture)), region_(region), name_(std::move(name)), borders_(borders) {}

std::shared_ptr<Sprite> Sprite::FromImage(Image image, std::string name, Borders borders) {
  auto texture = std::make_shared<Texture>(std::move(image), name);
  return std::make_shared<Sprite>(std::move(texture), std::move(name), borders);
}

void Atlas::Add(SpritePtr sprite) {
  if (!sprite) return;
  // A later sprite of the same name replaces the earlier one.
  sprites_[sprite->Name()] = std::move(sprite);
}

SpritePtr Atlas::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  // Map order is by string, so "10" comes before "2".
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace freecell::engine
