// The answer of the coded message dialog to the screen or rule that asked (GameState's MessageRecord
// holds the question).
#pragma once

#include <cstdint>

// YES or NO to a question, None for a message's OK (or a message closed); the dialog keeps it in its Tag.
enum class CodedAnswer : int32_t { None = 0, Yes = 1, No = 2 };
