#pragma once
// A condition the game cannot go on from. `main` catches it, logs the message,
// shows it in a message box when a window exists, and exits non-zero.

#include <stdexcept>
#include <string>

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};
