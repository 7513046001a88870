#pragma once

class HostScene;

/// Tells the Java side that the current level is about to be played.
void announceLevelStart();
/// Reports the tap on Play, and leaves for the level.
void leaveForLevel(HostScene& home);
