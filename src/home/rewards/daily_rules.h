#pragma once

inline constexpr int daysOfRewards = 7;
/// What `UserData::Single_threadedDailyDay` answers while there is nothing to claim.
inline constexpr int noRewardDay = -1;

/// What the save keeps once day 1 to 7 has been offered: after the seventh the week starts again.
constexpr int storedRewardDay(int day) {
    return day < daysOfRewards ? day : 0;
}

/// Until the next daily reward, by the server's clock; 0 once the wait is over.
int dailySecondsLeft();

/// Adds one prize to the save. Types 2 to 14 are boosters and the spare life; any other is 20 coins.
void saveDareTool(int prizeType);
