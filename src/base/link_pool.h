#pragma once
// Memory for the links of object lists: fixed-size slots carved from large
// blocks and reused last-freed-first. The world walks its lists link by link
// every frame; links packed into a few blocks stay in the processor's caches,
// where links scattered over the heap would each cost a trip to memory. The
// blocks are kept for the life of the process. Free slots are marked
// unaddressable for AddressSanitizer, so a stale link still shows up in tests.

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VANTREL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define VANTREL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define VANTREL_POISON(address, size) ((void)(address), (void)(size))
#define VANTREL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

class LinkPool {
 public:
  explicit LinkPool(std::size_t slotSize)
      : slotSize_((std::max(slotSize, sizeof(Slot)) + alignof(std::max_align_t) - 1) /
                  alignof(std::max_align_t) * alignof(std::max_align_t)) {}
  LinkPool(const LinkPool&) = delete;
  LinkPool& operator=(const LinkPool&) = delete;

  void* take() {
    if (!free_) grow();
    Slot* slot = free_;
    VANTREL_UNPOISON(slot, slotSize_);
    free_ = slot->next;
    return slot;
  }

  void give(void* memory) noexcept {
    if (!memory) return;
    Slot* slot = static_cast<Slot*>(memory);
    slot->next = free_;
    free_ = slot;
    VANTREL_POISON(slot, slotSize_);
  }

 private:
  struct Slot {
    Slot* next;
  };
  static constexpr std::size_t slotsPerBlock = 1024;

  // A new block, its slots handed out in address order.
  void grow() {
    char* block = static_cast<char*>(::operator new(slotSize_* slotsPerBlock));
    blocks_.push_back(block);
    for (std::size_t i = slotsPerBlock; i-- > 0;) {
      Slot* slot = reinterpret_cast<Slot*>(block + i * slotSize_);
      slot->next = free_;
      free_ = slot;
      VANTREL_POISON(slot, slotSize_);
    }
  }

  std::size_t slotSize_;
  Slot* free_ = nullptr;
  std::vector<char*> blocks_;  // never freed: lists may outlive any owner
};
