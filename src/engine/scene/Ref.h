#pragma once
// A weak reference to a node or component: empty once the object is gone.
// Tweens, routines and pools hold these so they never touch a freed object.

#include <memory>

namespace freecell::engine {

// Lives inside the referenced object; expires when the object is destroyed.
class LifeToken {
 public:
  LifeToken() : token_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a new object
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> Watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object)  // NOLINT: implicit so a raw pointer can be passed where a Ref is wanted
      : object_(object), life_(object ? object->Life().Watch() : std::weak_ptr<char>{}) {}

  T* Get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when this once referred to something (alive or not).
  bool WasSet() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace freecell::engine
