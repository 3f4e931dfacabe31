#pragma once
// An ordered, doubly linked list of object references: add at either end,
// remove in O(1) through the element's link, walk in order. A walk survives
// removals (of the current element or any other) and visits elements appended
// during it, because deaths and scripts change world lists while the world
// walks them.

#include <cstddef>
#include <vector>

#include "base/link_pool.h"
#include "base/object.h"

template <class T>
class RefList {
 public:
  // One element of the list. Whoever keeps a Link* for quick removal must drop
  // it once the element is removed: the link is freed then (or after the walk).
  struct Link {
    Ref<T> value;
    Link* previous = nullptr;
    Link* next = nullptr;
    bool linked = true;

    // Links of one kind of list share packed blocks (see link_pool.h).
    static void* operator new(std::size_t) { return pool().take(); }
    static void operator delete(void* memory) noexcept { pool().give(memory); }
  };

  RefList() = default;
  RefList(const RefList&) = delete;
  RefList& operator=(const RefList&) = delete;
  ~RefList() {
    clear();
    freeRemovedLinks();
  }

  Link* addLast(Ref<T> value) {
    Link* link = new Link{std::move(value), last_, nullptr, true};
    (last_ ? last_->next : first_) = link;
    last_ = link;
    ++count_;
    // A walk standing on a removed former tail must still reach the newcomer.
    for (Link* removed : removedDuringWalk_)
      if (!removed->next) removed->next = link;
    return link;
  }

  Link* addFirst(Ref<T> value) {
    Link* link = new Link{std::move(value), nullptr, first_, true};
    (first_ ? first_->previous : last_) = link;
    first_ = link;
    ++count_;
    return link;
  }

  // Unlinks one element of this list.
  void removeLink(Link* link) {
    if (!link || !link->linked) return;
    (link->previous ? link->previous->next : first_) = link->next;
    (link->next ? link->next->previous : last_) = link->previous;
    link->linked = false;
    --count_;
    if (walks_ > 0) {
      // Walks may stand on it; it keeps `next` so they can carry on.
      removedDuringWalk_.push_back(link);
      Ref<T> dropped = std::move(link->value);
    } else {
      delete link;
    }
  }

  // Removes the first element holding this object; 1 if one was found.
  int remove(const T* object) {
    for (Link* link = first_; link; link = link->next) {
      if (link->value.get() == object) {
        removeLink(link);
        return 1;
      }
    }
    return 0;
  }

  bool contains(const T* object) const {
    for (Link* link = first_; link; link = link->next)
      if (link->value.get() == object) return true;
    return false;
  }

  void clear() {
    while (first_) removeLink(first_);
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Link* firstLink() const { return first_; }
  Link* lastLink() const { return last_; }
  Ref<T> first() const { return first_ ? first_->value : Ref<T>(); }
  Ref<T> last() const { return last_ ? last_->value : Ref<T>(); }

  // Calls visit(T&) for each element in order. Elements appended during the
  // walk are visited; elements removed before their turn are not.
  template <class Visit>
  void forEach(Visit&& visit) {
    WalkGuard guard(*this);
    for (Link* link = first_; link; link = link->next) {
      if (!link->linked) continue;
      Ref<T> keep = link->value;  // the element may leave the list in visit
      visit(*keep);
    }
  }

 private:
  static LinkPool& pool() {
    static LinkPool* links = new LinkPool(sizeof(Link));  // kept to the end
    return *links;
  }

  struct WalkGuard {
    explicit WalkGuard(RefList& list) : list_(list) { ++list_.walks_; }
    ~WalkGuard() {
      if (--list_.walks_ == 0) list_.freeRemovedLinks();
    }
    RefList& list_;
  };

  void freeRemovedLinks() {
    for (Link* link : removedDuringWalk_) delete link;
    removedDuringWalk_.clear();
  }

  Link* first_ = nullptr;
  Link* last_ = nullptr;
  std::size_t count_ = 0;
  int walks_ = 0;
  std::vector<Link*> removedDuringWalk_;
};
