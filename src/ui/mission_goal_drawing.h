// The goal of a mission as the mission list, the briefing and the daily report show it: the goal
// sentence, and the money picture of a profit mission or the target's caption, area and card.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"

// The area line under the target's caption: "Whole World" for 0, else the region of a code 201..206.
std::string GoalAreaText(uint8_t area);

// The time line of the briefing and the result screen: "As soon as possible." for a Quick Profit
// mission, "<days> days." for types 2, 4, 5 and 6, nothing for the others.
std::string BriefingTimeText(uint8_t missionType, uint16_t timeLimit);

// Draws the goal sentence (cut to 35 characters) shadowed at (x, y) and the goal's picture at
// (pictureX, pictureY); area is the target group's AreaCode for a Find and Destroy mission.
void DrawMissionGoal(uint8_t type, uint16_t target, uint16_t amount, uint16_t days, platform::TCanvas& canvas, int x,
                     int y, int pictureX, int pictureY, uint8_t area, bool withTime);
