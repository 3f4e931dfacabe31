#pragma once
// Fills the stage's and the ships' seams with the real ships, shots, items
// and beams: the contact handlers, the repair key, the deflected beams'
// bookkeeping, the chassis facts the wells need, and the faction relations
// and point multiplier the ships read. Installed at start-up; tests and the
// battle harness call it too (it is idempotent).

void installShipStageHooks();
