// The help pages that the main menu and the quick help open in the desktop's browser.
#pragma once

#include <string>

namespace assetgen {

std::string HelpPage();    // \help\help.htm: how to play
std::string SubmitPage();  // \help\submit.htm: sending the score tables

}  // namespace assetgen
