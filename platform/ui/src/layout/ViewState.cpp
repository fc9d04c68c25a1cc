/*
 * Ties a view to the shared engine, which is told of the state's end while every member is still
 * intact.
 */
#include "ViewState.h"

#include "ConstraintEngine.h"

namespace ui::layout {

ViewState::ViewState(View& view, std::shared_ptr<ConstraintEngine> engine)
    : view(view), engine(std::move(engine)) {}

ViewState::~ViewState() {
    engine->viewStateWillEnd(*this);
}

}  // namespace ui::layout
