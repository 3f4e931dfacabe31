// Feeds arbitrary text to the credits reader and layout ("credits.txt" is a
// player-editable file): every line is laid out once, in order, and titles
// and centred lines never keep their leading word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "screens/credits_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines =
      splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<CreditLine> laid = layoutCredits(lines, 800);
  if (laid.size() != lines.size()) std::abort();
  for (std::size_t i = 0; i < laid.size(); ++i) {
    bool marked = laid[i].kind == CreditLine::Title || laid[i].kind == CreditLine::Centred;
    if (marked && laid[i].text.size() >= lines[i].size()) std::abort();
    if (!marked && laid[i].text != lines[i]) std::abort();
  }
  return 0;
}
