// What the trading rules ask of the trade screen: plain message boxes and the buy dialog of a hire.
// The screen implements it; tests fake it.
#pragma once

#include <cstdint>
#include <string_view>

class TradeView {
public:
    virtual ~TradeView() = default;
    // A plain message box with the given text; returns once the player has closed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // The buy dialog for hiring a market unit into the agency's forces: true when the player
    // chose "Buy", false for "Cancel" or a click on the dialog.
    virtual bool ConfirmHire(uint16_t unitId) = 0;
};
