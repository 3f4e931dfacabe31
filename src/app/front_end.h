#pragma once
// Connects the front-end menus to the rest of the game at start-up: the
// pilot profile answers which maps are unlocked, and an input script given
// with --input starts playing.

void installFrontEnd();
