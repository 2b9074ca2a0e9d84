/*
 * Hands the rules one view to call: the registered one, or a silent built-in instance while the
 * pointer is null.
 */
#include "model/model_view.h"

#include "platform_base/clock.h"

namespace {
ModelView SilentModelView;
ModelView* RegisteredModelView = nullptr;
}  // namespace

void ModelView::WaitPause(uint32_t ms) { platform::CurrentClock().Sleep(ms); }

void SetModelView(ModelView* view) { RegisteredModelView = view; }

ModelView& CurrentModelView() { return RegisteredModelView != nullptr ? *RegisteredModelView : SilentModelView; }
