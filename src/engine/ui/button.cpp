#include "engine/ui/button.h"

#include "engine/scene/description.h"

namespace lark {

void Button::Describe(Description<Button>& type) {
    type.Base<Widget>().Field("onClick", &Button::onClick).Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace lark
