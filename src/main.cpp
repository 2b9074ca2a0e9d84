// The main block: start-up, the forms, the message loop.
#include <cstdio>

int main() {
    std::fputs("KVRN: the game's screens are not built yet; only the game model and its tests exist.\n", stderr);
    return 0;
}
