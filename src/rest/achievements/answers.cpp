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
    return {
        .success = "*** Sync de respuestas correcto , LOG : {0} ",
        .failure = "*** Sync de respuestas incorrecto , LOG : {0} ",
        .url = _URI_ANSWER_QUESTION,
        .form =
            platform::Fields{{"idQuestion", std::to_string(entry.id)}, {"id", "1"}, {"answer", Digit(entry.answer)}},
        .eachTry = fmt::format("*** Respuesta a sincronizar : {0} ", entry.answer)};
}

bool AnswerQuestion::GetAnswerQuestionData(std::string_view json, Achievement sent) {
    const ReplyReader reader{.exception = "*** Exception at GetAnswerQuestionData :: ",
                             .refusal = "*** Error at Get answers : {0}",
                             .marker = "user_id"};
    if (!reader.Accept(json, [](const JsonTree&) {})) return false;
    // A development build marks its test question instead.
    const bool isTest = platform::Device::IsDevelopmentBuild();
    JsonUtilities::WriteAnswers(isTest ? JsonFormat_Answer{"1", "1"}
                                       : JsonFormat_Answer{std::to_string(sent.id), Digit(sent.answer)});
    return true;
}

bool AnswerQuestion::HasQueue() const {
    return JsonUtilities::HasLocalAnswers();
}

std::vector<Achievement> AnswerQuestion::Queued() const {
    std::vector<Achievement> entries;
    for (JsonFormat_Answer& slot : JsonUtilities::ReadLocalAnswers().answers) {
        for (char& c : slot.answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (slot.answer == "true" || slot.answer == "false") {
            entries.push_back({ToInt(slot.idQuestion), slot.answer == "true"});
        }
    }
    return entries;
}

void AnswerQuestion::Enqueue(Achievement entry) {
    JsonUtilities::WriteLocalAnswers({std::to_string(entry.id), entry.answer ? "True" : "False"});
}

Sequence AnsweredQuestions::IESyncAnsweredQuestions() {
    return Sync(*this,
                {.success = "*** recuperacion de respuestas correcto , LOG : {0} ",
                 .failure = "*** recuperacion de respuestas incorrecto , LOG : {0} ",
                 .url = _URI_ANSWERED_QUESTIONS},
                TriesOf(*this, &AnsweredQuestions::IESyncAnsweredQuestions),
                &AnsweredQuestions::GetAnsweredQuestionData);
}

bool AnsweredQuestions::GetAnsweredQuestionData(std::string_view json) {
    std::vector<JsonFormat_Answer> answers;
    const ReplyReader reader{.exception = "*** Exception at GetAnsweredQuestionData :: ",
                             .refusal = "*** Error at get answered questions : {0}",
                             .marker = "idQuestion"};
    if (!reader.Accept(json, [&](const JsonTree& reply) { answers = Read<JsonFormat_AnsweredQuestions>(reply).data; }))
        return false;
    if (answers.empty())
        Log::Info("*** Error at retrieve user answered questions, no answered questions for this user");
    Utils::ForEach(answers, JsonUtilities::WriteAnswers);
    return true;
}

}  // namespace lark::Pelmo
