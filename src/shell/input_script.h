#pragma once
// Scripted input for automated runs (`vantrel --input FILE`): a text file of
// timed input events that reach the game as if a player had made them. One
// event per line, "<frame> <event> <values>", where frame counts presented
// frames from 1 and the event is fed just after that frame's input is read,
// so the next frame sees it:
//   12 move 400 300        the pointer moves to (400, 300)
//   13 press 400 300       mouse button 1 goes down there (release: up)
//   20 key 27 down         a key by its game code goes down (or up)
//   21 type NOVA           letters typed as text (no spaces)
//   wait stage result: won  waits (with no frame) until the game logs a line
//                          holding that text; the frames of the events after
//                          it count from that line's frame, starting again at 1
// Empty lines and lines starting with "#" are skipped. A bad line is logged
// and skipped; the rest of the script still plays.

#include <string>
#include <string_view>
#include <vector>

struct ScriptedInput {
  enum class Kind { Move, Press, Release, KeyDown, KeyUp, Type, Wait };
  long frame = 0;
  Kind kind = Kind::Move;
  int x = 0, y = 0;  // Move, Press, Release: the pointer; Key: x is the code
  std::string text;  // Type; Wait: the log text waited for
  int part = 0;      // how many waits come before this event
};

// Parses a whole script; bad lines are logged ("input script line N: ...")
// and left out. Events come out in the order of their frames (stable)
// between the waits.
std::vector<ScriptedInput> parseInputScript(std::string_view text);

// Reads the script file; false (with a log line) when it cannot be read.
bool loadInputScript(const std::string& path);

// Installs parsed events (tests); an empty list stops scripted input.
void setInputScript(std::vector<ScriptedInput> events);

// Feeds every event of this frame (called by presentFrame after input is read).
void feedScriptedInput(long frame);
