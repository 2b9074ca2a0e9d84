// What the trading rules ask of the trade screen: plain message boxes and the buy dialog of a hire.
// The screen passes its own view to each operation; tests fake it. The defaults show nothing and
// answer the buy dialog with "Cancel", so the rules run without a screen.
#pragma once

#include <cstdint>
#include <string_view>

class TradeView {
public:
    virtual ~TradeView() = default;
    // A plain message box with the given text; returns once the player has closed it.
    virtual void ShowMessage(std::string_view /*text*/) {}
    // The buy dialog for hiring a market unit into the agency's forces: true when the player
    // chose "Buy", false for "Cancel" or a click on the dialog.
    virtual bool ConfirmHire(uint16_t /*unitId*/) { return false; }
};
