/*
 * Appends the day's news to a fixed array whose header entry keeps the count, so clearing the
 * array also resets it.
 */
#include "model/day_news.h"

std::array<TNewsEntry, DayNewsCapacity + 1> DayNews;

bool AppendDayNews(uint8_t kind, uint8_t country, uint8_t previousState, uint8_t newState) {
    const uint8_t count = DayNewsCount();
    if (count >= DayNewsCapacity) return false;
    DayNews[count + 1] = TNewsEntry{kind, country, previousState, newState};
    DayNews[0].PreviousState = uint8_t(count + 1);
    return true;
}

void ClearDayNews() { DayNews.fill(TNewsEntry{}); }
