#pragma once

#include <string>
#include <vector>

#include "core/main_instance.h"

namespace lark {

class Button;
class Text;

/// A scene's one modal dialog, on the object of its panel. Its texts are given ready to show, not as phrase keys.
class Question final : public MainInstance<Question> {
public:
    static void Describe(Description<Question>& type);

    /// Asks, waits, and gives the index of the answer: `const int choice = co_await Question::Answer(...)`.
    static SequenceOf<int> Answer(std::string title, std::string description, std::vector<std::string> answers);
    static bool IsOpen() { return main && main->Wait(); }

    /// Replaces a question that is open. Answers for which there is no button are dropped.
    void Ask(std::string_view titleText, std::string_view description, const std::vector<std::string>& answers);
    /// Whether it is still waiting for the player.
    bool Wait() const { return wainting; }
    int GetResult() const { return Result; }
    void SetResult(int index);

    Handle<Text> title;
    Handle<Text> descritpion;
    std::vector<Handle<Button>> answerButtons;
    /// From `Ask` until an answer is chosen.
    bool wainting = false;
    /// The index of the chosen answer.
    int Result = 0;
};

}  // namespace lark
