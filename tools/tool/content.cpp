/*
 * Carries out the chosen jobs on a content file held as an XML tree, and saves the result under
 * the copy's path. Conversations of the older form are replaced first, so that the later steps
 * find just the new nodes. Tasks and conversations are then selected as nodes and mirrored, in the
 * same order, in the lists of an IndividualTaskHelper, which does the numbering and the posing.
 * The results go back to the nodes by index, so nothing may add, drop or reorder entries between
 * the selection and the write-back. The copy is written last, so a run that stops earlier leaves
 * it untouched.
 */
#include "tool/content.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/scene/names.h"
#include "house/story/conversation_old.h"
#include "house/story/individual_task_helper.h"
#include "platform/log.h"

namespace lark::tool {
namespace {

// The nodes are handles into the document, not copies: changes through them change the document,
// and removing a node from it makes its handle invalid.
std::vector<pugi::xml_node> Select(const pugi::xml_document& document, const char* path) {
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node& each : document.select_nodes(path)) nodes.push_back(each.node());
    return nodes;
}

// Adds the attribute when the node lacks it. The std::string supplies the closing null character
// that a string_view does not promise.
void SetAttribute(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(std::string(value).c_str());
}

/// By name, or by number as the older files wrote them.
template <class E>
E EnumOf(pugi::xml_node node, const char* name, E otherwise) {
    // The default stands in for a missing attribute. A value that is present is tried as a name
    // first and then as a number, so "2" gives the enumerator whose value is 2.
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return otherwise;
    if (const auto named = ParseEnum<E>(attribute.value())) return *named;
    return static_cast<E>(attribute.as_int(static_cast<int>(otherwise)));
}

ConversationOLD ReadOld(pugi::xml_node node) {
    ConversationOLD old{.conversationName = node.attribute("conversationName").value()};
    for (const pugi::xml_node each : node.child("characters").children()) {
        old.characters.push_back({.characterName = EnumOf(each, "characterName", Characters::Tilvane),
                                  .characterndex = each.attribute("characterndex").as_int(),
                                  .characterPrefab = each.attribute("characterPrefab").value()});
    }
    for (const pugi::xml_node each : node.child("dialogues").children()) {
        // Missing attributes turn into defaults here, not into errors. For the second member the
        // default is -1, since 0 is a valid index and Converted takes any index from 0 up as a
        // member on show.
        old.dialogues.push_back({
            .characterName = EnumOf(each, "characterName", Characters::Tilvane),
            .characterPose = EnumOf(each, "characterPose", CharacterPoses::Neutral),
            .characterindex = each.attribute("characterindex").as_int(),
            .characterPosition = EnumOf(each, "characterPosition", CharacterPosition::Left),
            .actions = each.attribute("actions").value(),
            .secondCharacterIndex = each.attribute("secondCharacterIndex").as_int(-1),
            .secondCharacterPose = EnumOf(each, "secondCharacterPose", CharacterPoses::Neutral),
            .dialogue = each.attribute("dialogue").value(),
            .Key = each.attribute("Key").value(),
            .localized = std::string_view(each.attribute("localized").value()) == "1",
        });
    }
    return old;
}

/// Today's form: each line names its speaker, and a second member on show is dropped with a warning.
Conversation Converted(const ConversationOLD& old) {
    Conversation conversation;
    conversation.conversationName = old.conversationName;
    for (const DialogueElementOLD& each : old.dialogues) {
        // A line refers to its speaker by the number stored with the character, not by position in
        // the list. A line with characterindex 2 gets the name of the first character whose
        // characterndex is 2, even if the line itself names another. The line's own name counts
        // when no character has that number.
        const auto speaker = std::ranges::find(old.characters, each.characterindex, &CharacterData::characterndex);
        DialogueElement& line = conversation.dialogues.emplace_back();
        line.character = speaker == old.characters.end() ? each.characterName : speaker->characterName;
        line.characterPose = each.characterPose;
        line.characterPosition = each.characterPosition;
        // A phrase table gives back a key that it lacks, so a line's own text still shows as it was.
        line.key = each.localized ? each.Key : each.dialogue;
        if (each.secondCharacterIndex >= 0) {
            Log::Warning("{}: the line \"{}\" loses its second member, {} ({})", old.conversationName, line.key,
                         each.secondCharacterIndex, EnumName(each.secondCharacterPose));
        }
    }
    return conversation;
}

/// Puts today's form of an older conversation in its place, and says whether there was one.
bool BringUpToDate(pugi::xml_node node) {
    if (!node) return false;
    const ConversationOLD old = ReadOld(node);
    const Conversation conversation = Converted(old);
    // The new node goes in before the old one is removed, because the old one marks the place. The
    // conversation thus keeps its position among its siblings.
    pugi::xml_node fresh = node.parent().insert_child_before("Conversation", node);
    SetAttribute(fresh, "conversationName", conversation.conversationName);
    pugi::xml_node lines = fresh.append_child("dialogues");
    for (size_t i = 0; i < conversation.dialogues.size(); ++i) {
        const DialogueElement& line = conversation.dialogues[i];
        pugi::xml_node element = lines.append_child("Line");
        SetAttribute(element, "character", EnumName(line.character));
        SetAttribute(element, "characterPose", EnumName(line.characterPose));
        SetAttribute(element, "characterPosition", EnumName(line.characterPosition));
        SetAttribute(element, "key", line.key);
        // The actions come straight from the older form, as Converted does not carry them over.
        // The shared index is right because Converted makes exactly one line for each older one,
        // in order.
        if (!old.dialogues[i].actions.empty()) SetAttribute(element, "actions", old.dialogues[i].actions);
    }
    // The removal also drives the loop in FixContent: it searches for the first older conversation
    // each time, and would find this one again if it stayed.
    node.parent().remove_child(node);
    return true;
}

}  // namespace

int FixContent(const std::filesystem::path& source, const std::filesystem::path& copy, ContentJobs jobs) {
    if (!jobs.updateConversations && !jobs.numberTasks && !jobs.neutralPoses) {
        Log::Error("Nothing to do: ask for at least one job");
        return EXIT_FAILURE;
    }
    std::error_code error;
    // With an error code, a copy that does not exist yet counts as a different file instead of
    // raising an exception. The plain comparison still catches two equal paths when the file
    // system cannot answer.
    if (std::filesystem::equivalent(source, copy, error) || source == copy) {
        Log::Error("The copy must be another file than {}", source.string());
        return EXIT_FAILURE;
    }
    pugi::xml_document document;
    // The full parse keeps comments, processing instructions, the declaration and the doctype,
    // which the default parse drops and the copy would then lose.
    if (const pugi::xml_parse_result parsed = document.load_file(source.c_str(), pugi::parse_full); !parsed) {
        Log::Error("{}: {}", source.string(), parsed.description());
        return EXIT_FAILURE;
    }

    size_t brought = 0;
    while (jobs.updateConversations && BringUpToDate(document.select_node("//ConversationOLD").node())) ++brought;
    // Selected after the conversion: earlier handles could point at conversations that have since
    // been removed, and the new ones would be missing from the list.
    const std::vector<pugi::xml_node> tasks = Select(document, "//m_taskList/*");
    const std::vector<pugi::xml_node> conversations = Select(document, "//conversations/*");
    IndividualTaskHelper helper;
    for (const pugi::xml_node node : tasks) {
        IndividualTask& task = helper.tasksToFix.emplace_back();
        task.name = node.attribute("name").value();
        task.taskID = node.attribute("taskID").value();
    }
    for (const pugi::xml_node node : conversations) {
        Conversation& conversation = helper.conversationsToFix.emplace_back();
        conversation.conversationName = node.attribute("conversationName").value();
        // Just the number of lines matters to the helper's copy. The elements stay at their
        // defaults, and of them the pose alone is read back below.
        for ([[maybe_unused]] const pugi::xml_node line : node.child("dialogues").children()) {
            conversation.dialogues.emplace_back();
        }
    }
    if (jobs.numberTasks) helper.SetTaskNumberAndName();
    if (jobs.neutralPoses) helper.SetPoseToNeutral();

    size_t lines = 0;
    for (size_t i = 0; i < tasks.size() && jobs.numberTasks; ++i) {
        const IndividualTask& task = helper.tasksToFix[i];
        pugi::xml_node node = tasks[i];
        SetAttribute(node, "taskNumber", std::to_string(task.taskNumber));
        // With no id of its own, a task goes by its item's.
        if (task.taskID.empty()) {
            node.remove_attribute("taskID");
        } else {
            SetAttribute(node, "taskID", task.taskID);
        }
    }
    for (size_t i = 0; i < conversations.size() && jobs.neutralPoses; ++i) {
        const std::vector<DialogueElement>& fixed = helper.conversationsToFix[i].dialogues;
        // Walks the helper's lines in step with the children, which are the same ones counted when
        // the list was filled.
        size_t j = 0;
        for (pugi::xml_node line : conversations[i].child("dialogues").children()) {
            SetAttribute(line, "characterPose", EnumName(fixed[j++].characterPose));
            ++lines;
        }
    }
    if (!document.save_file(copy.c_str(), "  ")) {
        Log::Error("Could not write {}", copy.string());
        return EXIT_FAILURE;
    }
    fmt::print(
        "{} older conversations brought up to date, {} tasks numbered and named, {} lines given the neutral "
        "pose, in {}\n",
        brought, jobs.numberTasks ? tasks.size() : 0, lines, copy.string());
    return EXIT_SUCCESS;
}

}  // namespace lark::tool
