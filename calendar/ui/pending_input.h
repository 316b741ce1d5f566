#pragma once
// Drops the clicks, key presses and wheel turns that reached the program
// and wait in its event queue: what a user did while the window's thread
// was busy is not run after. Every other waiting event (painting, drops,
// timers) is handled as usual.
void DropPendingInput();
