/*
 * Switches a task row between its open and its done look. Both public switches go through
 * ShowAsDone, so the button and the tick change together.
 */
#include "house/tasks/task_ui_prefab.h"

#include "app/labels/quorv_label.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void TaskUIPrefab::Describe(Description<TaskUIPrefab>& type) {
    type.Field("taskImage", &TaskUIPrefab::taskImage)
        .Field("taskName", &TaskUIPrefab::taskName)
        .Field("taskDescription", &TaskUIPrefab::taskDescription)
        .Field("price", &TaskUIPrefab::price)
        .Field("doItButton", &TaskUIPrefab::doItButton)
        .Field("checkedIcon", &TaskUIPrefab::checkedIcon);
    type.Action("DisableDoItButton", &TaskUIPrefab::DisableDoItButton);
}

void TaskUIPrefab::ShowAsDone(bool done) {
    doItButton->object().SetActive(!done);
    // The tick is optional: a row without one just loses its button when done.
    if (checkedIcon) checkedIcon->SetActive(done);
}

}  // namespace lark
