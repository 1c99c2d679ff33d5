/*
 * Puts a question to the player and returns the index of the chosen answer through a sequence.
 * Answer fills the dialog with Ask, waits while it is open and then reads the result, which
 * SetResult stores.
 */
#include "app/pages/question.h"

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/log.h"

namespace lark {

void Question::Describe(Description<Question>& type) {
    type.Field("title", &Question::title)
        .Field("descritpion", &Question::descritpion)
        .Field("answerButtons", &Question::answerButtons)
        .Action("SetResult", &Question::SetResult);
}

// The sequence holds its own copies of the texts, so the caller's strings need not outlive the
// wait.
SequenceOf<int> Question::Answer(std::string title, std::string description, std::vector<std::string> answers) {
    main->Ask(title, description, answers);
    co_await While(IsOpen);
    co_return main->GetResult();
}

void Question::Ask(std::string_view titleText, std::string_view description, const std::vector<std::string>& answers) {
    if (answers.empty()) return Log::Error("Question without answers!");

    wainting = true;
    title->text = titleText;
    descritpion->text = description;
    // Buttons without an answer are hidden: two answers on three buttons hide the third.
    for (size_t i = 0; i < answerButtons.size(); ++i) {
        Object& button = answerButtons[i]->object();
        button.SetActive(i < answers.size());
        if (i < answers.size()) button.GetInChildren<Text>()->text = answers[i];
    }

    CPanel& panel = Require<CPanel>();
    panel.SetVisible(true);
    // A page switch that took the dialog away would leave the caller waiting for ever.
    panel.freez = true;
}

void Question::SetResult(int index) {
    wainting = false;
    Result = index;
    Require<CPanel>().SetVisible(false);
    // False when there is no UIAssistant.
    app_ports::setDialogueOpen(UIAssistant::main && UIAssistant::main->ActivePages());
}

}  // namespace lark
