#pragma once
// The root of every game object: an intrusive reference count and a virtual
// destructor. Objects are shared by reference (Ref<T>) and live while anything
// holds them; whoever builds a cycle breaks it when the object is removed.

#include <cstddef>
#include <utility>

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  void retain() const noexcept { ++referenceCount_; }
  // Drops one reference; the last one deletes the object.
  void release() const noexcept {
    if (--referenceCount_ == 0) delete this;
  }
  long references() const noexcept { return referenceCount_; }

 private:
  mutable long referenceCount_ = 0;
};

// The owning handle. Copying shares the object; a null Ref owns nothing.
template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* object) noexcept : object_(object) {
    if (object_) object_->retain();
  }
  Ref(const Ref& other) noexcept : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) noexcept : Ref(static_cast<T*>(other.get())) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const noexcept { return object_; }
  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  bool operator==(const Ref& other) const noexcept = default;
  bool operator==(const T* other) const noexcept { return object_ == other; }

 private:
  T* object_ = nullptr;
};

// Builds a new object and hands back its first reference.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

// A Ref cast down the class tree; null when the object is of another class.
template <class T, class U>
Ref<T> refCast(const Ref<U>& from) {
  return Ref<T>(dynamic_cast<T*>(from.get()));
}
