// Names of data-folder pictures that the game loads and the data-folder generator writes, kept in one
// place without any drawing code so that both sides spell them the same way.
#pragma once

// Glyphs of the map's trade, stations-overview, escort and bank-robbery buttons.
inline constexpr const char* TradeButtonGlyphFile = "\\QLR\\SCR\\BT\\btTRADE.BMP";
inline constexpr const char* StationsButtonGlyphFile = "\\QLR\\SCR\\BT\\btSTATIONS.BMP";
inline constexpr const char* EscortButtonGlyphFile = "\\QLR\\SCR\\BT\\btESCORT.BMP";
inline constexpr const char* BankButtonGlyphFile = "\\QLR\\SCR\\BT\\btROBBANK.BMP";
