// The main block: start-up, the forms, the message loop.
#include <cstdio>

int main() {
    std::fputs("KVRN: the game's screens are not built yet. This build holds the game's rules, its form library and\n"
                 "its data folder (build/game), but no screen to show.\n",
               stderr);
    return 0;
}
