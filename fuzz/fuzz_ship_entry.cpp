// Feeds arbitrary text to the ship entry reader (what the deploy and unlock
// menus show, and what a LAN host sends) and places the entries into the
// menu table: nothing may crash and every table row stays 255 wide.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pilot/ship_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::list<Ref<Entry>> entries = parseEntryList(text);
  for (const Ref<Entry>& entry : entries)
    if (entry->gunList_1.size() > maxEntryListLength) std::abort();
  auto table = entryListToArray(entries);
  if (table.size() != entryArraySize) std::abort();
  for (const auto& row : table)
    if (row.size() != entryArraySize) std::abort();
  return 0;
}
