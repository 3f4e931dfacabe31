#pragma once
// The hooks the game still leaves empty after its start-up wiring, by name
// ("Struct.entry"). The hook audit (`vantrel --empty-hooks`, checked by a
// test) fails on any other empty hook, and on a hook listed here that the
// game has since filled: whoever fills one deletes its line.

#include <array>

// Waiting for parts of the game still being built: none now. A hook added
// ahead of the code that fills it is named here until then.
inline constexpr std::array<const char*, 0> hooksAwaitingLaterWork{};

// Empty on purpose: the empty entry is the game's own behaviour, and tests
// or the command line's automation fill them.
inline constexpr const char* hooksEmptyByDesign[] = {
    "SessionHooks.makeNetHost",       // tests link sessions in memory
    "SessionHooks.scriptedInput",     // --controls
    "ModalFrameHooks.top",            // tests feed a running dialog
    "ModalFrameHooks.beforePresent",  // tests read its pixels
};
