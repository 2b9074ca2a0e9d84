// What an operation that the player asked for did, and the text the player is shown about it. Every
// trade, station, battle and file operation a screen calls answers with this, so a screen tells
// "done", "refused, show this" and "nothing happened" apart without reading meaning into an empty text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

enum class ActionStatus : uint8_t {
    Done,       // the game changed as asked
    Refused,    // nothing changed; Text says why, for the player
    Unchanged,  // nothing changed and there is nothing to tell (a click on an empty place)
};

struct ActionResult {
    ActionStatus Status = ActionStatus::Done;
    std::string Text;  // Refused: the message to show; Done: a note to show, or empty

    static ActionResult Done(std::string note = {}) { return {ActionStatus::Done, std::move(note)}; }
    static ActionResult Refused(std::string why) { return {ActionStatus::Refused, std::move(why)}; }
    static ActionResult Unchanged() { return {ActionStatus::Unchanged, {}}; }

    bool IsDone() const { return Status == ActionStatus::Done; }
    bool IsRefused() const { return Status == ActionStatus::Refused; }
    bool IsUnchanged() const { return Status == ActionStatus::Unchanged; }
};
