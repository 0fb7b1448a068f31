#pragma once
#include "app/Options.h"

// Everything both the window and the headless run need before the first frame: the data folder,
// settings, the seed, the game's scenes and a check of the designer data. False on bad data.
bool Bootstrap(const Options& options);
// Loads the first scene.
void StartFirstScene();
// Plays the command line's input script from the next frame on.
void StartInputScript(const Options& options);
// Runs `frames` frames (or until asked to stop) with a fixed frame time.
void RunHeadless(const Options& options);
// After the last frame: development outputs, then every scene ends. False when an output could not
// be written.
bool Shutdown(const Options& options);
