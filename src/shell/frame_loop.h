#pragma once
// The end of every screen loop's frame, and the ways the program ends.
// Every screen loop runs: updateFrameTiming(); input, update, draw;
// presentFrame(nullptr).

class FrameTimer;

// Shows the frame, serves the screenshot keys, waits for the timer (null:
// the frame timer), reads input, quits when the window was closed, serves
// Alt+Enter, and clears the back buffer. After the --frames limit it quits
// too, cleanly.
void presentFrame(FrameTimer* timer = nullptr);

// The game's own quit, run from every screen when the window is closed
// (graceful false) or the --frames limit is reached (graceful true): it
// saves what the player would lose and ends the process (never returns;
// endWithGrace when graceful). Start-up sets the session's; without one the
// process ends at once, or through endWithGrace when graceful.
using QuitHandler = void (*)(bool graceful);
void setQuitHandler(QuitHandler handler);
// While one of these lives, a window close is left to the screen that holds
// it (one with work the player would lose): presentFrame does not quit; the
// screen reads closeRequested() in its own frame, asks, and then calls
// clearCloseRequest() to stay or quitNow(false) to go.
class WindowCloseAsked {
 public:
  WindowCloseAsked();
  ~WindowCloseAsked();
  WindowCloseAsked(const WindowCloseAsked&) = delete;
  WindowCloseAsked& operator=(const WindowCloseAsked&) = delete;
};

// Quits as presentFrame does (through the handler when one is set).
[[noreturn]] void quitNow(bool graceful);

// The clean end: logs "--------- ending with grace ----------", closes a
// diverted log, closes the window and ends the process with code 0.
[[noreturn]] void endWithGrace();

// Ends the process at once with this code (no more log lines).
[[noreturn]] void endProcess(int code);

// Tests replace the process end (the replacement must not return: it
// throws). Null restores std::exit.
using ProcessEndHandler = void (*)(int code);
void setProcessEndHandler(ProcessEndHandler handler);

// --frames: end cleanly after this many presented frames (0: never).
void setFrameLimit(long frames);
// Frames presented so far.
long framesPresented();
