// What the model's rules ask of the screens from deep inside: the wait of an animation pause and
// the developer texts. Every method's default keeps the rules running without a screen: the wait
// sleeps on the platform clock, the texts go nowhere.
#pragma once

#include <cstdint>
#include <string_view>

class ModelView {
public:
    virtual ~ModelView() = default;

    // Waits the given milliseconds (DelayMs has taken its 15 off already). The game's view presents
    // the screen first, so busy animations are seen.
    virtual void WaitPause(uint32_t ms);
    // A line of the day's group moves, for the developer news list.
    virtual void GroupNews(std::string_view /*line*/) {}
    // A line of the migration report, sent while DiagnosticSwitch is set.
    virtual void MigrationReport(std::string_view /*line*/) {}
    // The free cargo after a cargo change, sent while DiagnosticSwitch is set.
    virtual void CargoDiagnostic(std::string_view /*text*/) {}
};

// Registers the view the model calls; nullptr restores the silent default. src/screens/game_hooks.cpp
// registers the game's view at start-up; tests register recorders.
void SetModelView(ModelView* view);
// The registered view, or the silent default.
ModelView& CurrentModelView();
