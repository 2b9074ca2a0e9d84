// The developer's list of the mission groups' moves: one line a move (leader, the place left, "->", the
// country reached), written as the day cycle moves the groups. Reached only with the release flag off.
#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

class TF_NEWS : public platform::TForm {
public:
    TF_NEWS();

    platform::TListBox LB1;

    void AddLine(std::string_view line);
};
