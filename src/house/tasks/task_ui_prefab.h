#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lark {

class Button;
class Image;
class ItemHandler;
class QuorvLabel;
class Text;

/// One row of the task window.
class TaskUIPrefab final : public Component {
public:
    static void Describe(Description<TaskUIPrefab>& type);

    void SetCompleted() { ShowAsDone(true); }
    /// Brings the button back in place of the tick.
    void DisableDoItButton() { ShowAsDone(false); }

    std::string taskID;
    Handle<Image> taskImage;
    Handle<QuorvLabel> taskName;
    Handle<QuorvLabel> taskDescription;
    Handle<Text> price;
    Handle<Button> doItButton;
    Handle<Object> checkedIcon;
    int setUpPopUpIndex = 0;
    /// What the task furnishes; empty in a generic row.
    Handle<ItemHandler> ih;

private:
    void ShowAsDone(bool done);
};

}  // namespace lark
