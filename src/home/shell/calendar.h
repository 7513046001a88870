#pragma once

// What starts afresh with the player's first visit, each new day and each new year.

/// Once per install: stamps the player's first time at home.
void noteFirstHomeEntry();
/// Zeroes the counters of today's videos when the day of the year has changed.
void resetCountersOnNewDay();
/// Restarts the timers when the local year has changed, since stamps of different years don't compare.
void resetTimersOnNewYear();
/// Restarts them now.
void initTime();
