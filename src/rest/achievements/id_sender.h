#pragma once

#include "rest/achievements/achievement_sender.h"
#include "rest/frame/reply_reader.h"
#include "rest/records/achievement_records.h"

namespace lark::Pelmo {

/// Sends achievements that are nothing but an id. `Entry` is their record, whose one member names the form field.
template <class T, Record Entry>
class IdSender : public AchievementSender<T> {
protected:
    struct Kind {
        std::string_view success;
        std::string_view failure;
        /// The sender's own, which its constructor fills.
        const std::string* address;
        /// What a development build writes to the mirror in place of the accepted id.
        const std::string* testId;
        /// The kind's class-wide current id.
        int* current;
        Request::Headers headers;
        ReplyReader reader;
        bool (*writeMirror)(const Entry&);
        bool (*hasQueue)();
        DataList<Entry> (*readQueue)();
        bool (*enqueue)(const Entry&);
    };

    explicit IdSender(Kind kind) : kind_(kind) {}

    /// The reply handler of a send, which each sender names as its own.
    bool ReadReply(std::string_view json, Achievement sent) {
        ReplyReader reader = kind_.reader;
        reader.marker = "user_id";
        if (!reader.Accept(json, [](const JsonTree&) {})) return false;
        kind_.writeMirror(platform::Device::IsDevelopmentBuild() ? Entry{*kind_.testId} : EntryOf(sent));
        return true;
    }

private:
    static Entry EntryOf(Achievement entry) { return {std::to_string(entry.id)}; }

    Request RequestFor(Achievement entry) const override {
        const platform::Fields form{{std::string(Entry::kMemberNames), std::to_string(entry.id)}};
        return {kind_.success, kind_.failure, *kind_.address, form, kind_.headers};
    }

    bool HasQueue() const override { return kind_.hasQueue(); }

    std::vector<Achievement> Queued() const override {
        std::vector<Achievement> entries;
        for (const auto& [text] : kind_.readQueue().data) {
            if (text != kFreeSlot) entries.push_back({ToInt(text)});
        }
        return entries;
    }

    void Enqueue(Achievement entry) override { kind_.enqueue(EntryOf(entry)); }
    void MakeCurrent(Achievement entry) override { *kind_.current = entry.id; }

    Kind kind_;
};

}  // namespace lark::Pelmo
