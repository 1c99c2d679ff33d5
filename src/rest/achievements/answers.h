#pragma once

#include "rest/achievements/achievement_sender.h"

namespace lark::Pelmo {

class AnswerQuestion final : public AchievementSender<AnswerQuestion> {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    /// Sends `idQuestion` and `answer` as they are now.
    void SyncNewAnswer() { Send({idQuestion, answer}); }
    /// Copies an accepted answer into the mirror file; `sent` is the answer that the reply answers.
    bool GetAnswerQuestionData(std::string_view json, Achievement sent = {idQuestion, answer});

    AnswerQuestion();

    static inline int idQuestion = 0;
    static inline bool answer = false;
    const std::string _URI_ANSWER_QUESTION;

private:
    Sequence IESyncNewAnswer(Achievement entry) { return Deliver(entry, &AnswerQuestion::GetAnswerQuestionData); }
    Sequence SendOne(Achievement entry) override { return IESyncNewAnswer(entry); }
    Request RequestFor(Achievement entry) const override;
    bool HasQueue() const override;
    std::vector<Achievement> Queued() const override;
    void Enqueue(Achievement entry) override;
    void MakeCurrent(Achievement entry) override {
        idQuestion = entry.id;
        answer = entry.answer;
    }
};

/// Merges the answers that the back end has recorded into the mirror file.
class AnsweredQuestions final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    AnsweredQuestions();
    void SyncAnswersFromDB() { StartSequence(IESyncAnsweredQuestions()); }
    bool GetAnsweredQuestionData(std::string_view json);

    const std::string _URI_ANSWERED_QUESTIONS;

private:
    Sequence IESyncAnsweredQuestions();
};

}  // namespace lark::Pelmo
