#include "rest/achievements/answers.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {
namespace {

constexpr std::string_view kPath = "/api/questions";

const char* Digit(bool answer) {
    return answer ? "1" : "0";
}

const RunReset kForgetAnswer{[] {
    AnswerQuestion::idQuestion = 0;
    AnswerQuestion::answer = false;
}};

}  // namespace

AnswerQuestion::AnswerQuestion() : _URI_ANSWER_QUESTION(ApiAddress(kPath)) {}

AnsweredQuestions::AnsweredQuestions() : _URI_ANSWERED_QUESTIONS(ApiAddress(kPath)) {}

Request AnswerQuestion::RequestFor(Achievement entry) const {
    Log::Info("*** Respuesta a sincronizar : {0} ", entry.answer);
    return {"Sync de respuestas", _URI_ANSWER_QUESTION,
            platform::Fields{{"idQuestion", std::to_string(entry.id)}, {"id", "1"}, {"answer", Digit(entry.answer)}}};
}

bool AnswerQuestion::Accept(std::string_view json, Achievement entry) {
    return ReplyReader{"GetAnswerQuestionData", "Get answers"}.Accept(json, [&](const JsonTree&) {
        // A development build marks its test question instead.
        const bool isTest = platform::Device::IsDevelopmentBuild();
        JsonUtilities::WriteAnswers(isTest ? JsonFormat_Answer{"1", "1"}
                                           : JsonFormat_Answer{std::to_string(entry.id), Digit(entry.answer)});
    });
}

std::vector<Achievement> AnswerQuestion::Queued() const {
    std::vector<Achievement> entries;
    for (JsonFormat_Answer& slot : JsonUtilities::ReadLocalAnswers().answers) {
        for (char& c : slot.answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (bool given = false; ParseValue(slot.answer, given)) entries.push_back({ToInt(slot.idQuestion), given});
    }
    return entries;
}

bool AnswerQuestion::Enqueue(Achievement entry) {
    return JsonUtilities::WriteLocalAnswers({std::to_string(entry.id), entry.answer ? "True" : "False"});
}

void AnswerQuestion::Dequeue(Achievement entry) {
    // A newer answer to the same question may have taken the slot.
    if (std::ranges::count(Queued(), entry) > 0) JsonUtilities::WriteLocalAnswers({std::to_string(entry.id)});
}

Sequence AnsweredQuestions::IESyncAnsweredQuestions() {
    return Sync({"recuperacion de respuestas", _URI_ANSWERED_QUESTIONS}, &AnsweredQuestions::GetAnsweredQuestionData);
}

bool AnsweredQuestions::GetAnsweredQuestionData(std::string_view json) {
    return ReplyReader{"GetAnsweredQuestionData", "get answered questions"}.Accept(json, [](const JsonTree& reply) {
        const auto answers = Read<JsonFormat_AnsweredQuestions>(reply).data;
        if (answers.empty())
            Log::Info("*** Error at retrieve user answered questions, no answered questions for this user");
        Utils::ForEach(answers, JsonUtilities::WriteAnswers);
    });
}

}  // namespace lark::Pelmo
