#pragma once
#include "app/Options.h"

// Drawing for both kinds of run.
// Reads the sprite art; false (after saying why) when a sprite file is malformed.
bool LoadArt();
// Headless runs draw into the null backend, so drawing code runs there too.
void InstallHeadlessDrawing();
// The window run: opens the window (or, for a screenshot without a display or with --headless, an
// off-screen surface), loads the first scene and runs frames until the window closes or --frames
// have run, then writes the screenshot. Returns the exit code; without a display and without
// --headless or --screenshot it says so in one line and returns 1.
int RunWindow(const Options& options);
