// The day's world news: the political changes of the day, rebuilt by the day's politics and listed
// by the daily report. Entry 0 is the header.
#pragma once

#include <array>
#include <cstdint>

// Last index of DayNews.
inline constexpr int DayNewsCapacity = 120;

// The one kind of news entry: a change of political state.
inline constexpr uint8_t NewsStateChange = 1;

// One political change of the day. In entry 0, PreviousState holds the number of entries.
struct TNewsEntry {
    uint8_t Kind = 0;  // always NewsStateChange
    uint8_t Country = 0;
    uint8_t PreviousState = 0;
    uint8_t NewState = 0;
};

extern std::array<TNewsEntry, DayNewsCapacity + 1> DayNews;  // 0 header, 1..120

inline uint8_t DayNewsCount() { return DayNews[0].PreviousState; }

// Appends a news entry; a full list keeps what it has and drops the new entry.
// Returns whether the entry was written.
bool AppendDayNews(uint8_t kind, uint8_t country, uint8_t previousState, uint8_t newState);
// Empties all 121 entries of the day's news.
void ClearDayNews();
