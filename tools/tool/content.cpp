#include "tool/content.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/scene/names.h"
#include "house/story/individual_task_helper.h"
#include "platform/log.h"

namespace lark::tool {
namespace {

std::vector<pugi::xml_node> Select(const pugi::xml_document& document, const char* path) {
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node& each : document.select_nodes(path)) nodes.push_back(each.node());
    return nodes;
}

void SetAttribute(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(std::string(value).c_str());
}

}  // namespace

int FixContent(const std::filesystem::path& source, const std::filesystem::path& copy) {
    std::error_code error;
    if (std::filesystem::equivalent(source, copy, error) || source == copy) {
        Log::Error("The copy must be another file than {}", source.string());
        return EXIT_FAILURE;
    }
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(source.c_str(), pugi::parse_full); !parsed) {
        Log::Error("{}: {}", source.string(), parsed.description());
        return EXIT_FAILURE;
    }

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
        for ([[maybe_unused]] const pugi::xml_node line : node.child("dialogues").children()) {
            conversation.dialogues.emplace_back();
        }
    }
    helper.SetTaskNumberAndName();
    helper.SetPoseToNeutral();

    size_t lines = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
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
    for (size_t i = 0; i < conversations.size(); ++i) {
        const std::vector<DialogueElement>& fixed = helper.conversationsToFix[i].dialogues;
        size_t j = 0;
        for (pugi::xml_node line : conversations[i].child("dialogues").children()) {
            SetAttribute(line, "pose", EnumName(fixed[j++].characterPose));
            ++lines;
        }
    }
    if (!document.save_file(copy.c_str(), "  ")) {
        Log::Error("Could not write {}", copy.string());
        return EXIT_FAILURE;
    }
    fmt::print("{} tasks numbered and named, {} lines given the neutral pose, in {}\n", tasks.size(), lines,
               copy.string());
    return EXIT_SUCCESS;
}

}  // namespace lark::tool
