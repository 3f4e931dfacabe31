#pragma once
// Every run-time script error reported since the start (muted or not) and the
// last one's message: the content check runs content and asks whether it
// failed. Counted where the errors are reported (lua_bridge.cpp).

#include <string>

struct ScriptErrorCount {
  int count = 0;
  std::string lastMessage;
};

const ScriptErrorCount& scriptErrorsReported();
