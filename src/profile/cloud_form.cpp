/*
 * Writes a profile as one JSON object for the cloud and reads it back. The name, the device and
 * the timed tasks may be missing from a text, while the other members that are read must be there.
 * The helpers report a bad value by throwing, and the handler at the end of DeserializeJSON logs
 * it and returns null, so a half-read profile does not get out.
 */
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/stored_text.h"

namespace lark {
namespace {

using Json = nlohmann::ordered_json;
using stored_text::ToFlag;
using stored_text::ToNumber;

/// The form itself is three deep. Copying a parsed value recurses, so a text from outside is held to this.
constexpr int kMaxDepth = 16;

Json WriteTimedTask(const ScheduledTask& task) {
    Json fields = Json::object();
    // A time that is not set is written as null, which TicksOf reads back as not set.
    for (const auto& [name, ticks] : task.Serialize()) fields[name] = ticks ? Json(*ticks) : Json();
    return fields;
}

Json WriteTasks(const std::vector<Task>& tasks) {
    Json states = Json::object();
    for (const Task& task : tasks) {
        // The reader ignores the key and takes the number from inside. Two tasks with one number
        // would share a key, and the later would replace the earlier.
        states[fmt::format("task#{}", task.taskNumber)] = {{"taskNumber", task.taskNumber},
                                                           {"active", task.Active},
                                                           {"completed", task.Completed},
                                                           {"selectedDesign", task.currentSelectedDesign}};
    }
    return states;
}

Json Parse(std::string_view text) {
    // The parser calls this as it goes, so a text nested too deeply is refused before it is read
    // to its end.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
        return true;
    });
}

const Json::object_t& Members(const Json& root, const char* name) {
    // A missing member throws, and so does one that is not an object. The result points into
    // `root`, which must outlive it.
    return root.at(name).get_ref<const Json::object_t&>();
}

std::string TextOrEmpty(const Json& root, const char* name) {
    // Missing and null both give empty text, but a number or a flag throws.
    const Json value = root.value(name, Json());
    return value.is_null() ? std::string() : value.get<std::string>();
}

/// A number, a flag and a string of either all read alike.
std::string AsText(const Json& value) {
    // The string "7" and the number 7 both give 7 without quotes. Dumping the string would keep
    // them.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// A count is an integer, cut to its low 32 bits.
int Integer(const Json& value) {
    if (!value.is_number_integer()) throw std::runtime_error(fmt::format("{} is not an integer", value.dump()));
    // 4294967301 becomes 5, and both 4294967295 and -1 become -1.
    return static_cast<int>(static_cast<uint32_t>(value.get<uint64_t>()));
}

/// A back end may hand large numbers back in floating point. Null is not set.
ScheduledTask::Ticks TicksOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number()) throw std::runtime_error(fmt::format("{} is not a number", value.dump()));
    // Converting a double beyond the range of int64_t is undefined behaviour, so the size is
    // checked first. The bound itself, 2 to the power of 63, is already one too many.
    if (std::abs(value.get<double>()) < 0x1p63) return value.get<int64_t>();
    throw std::runtime_error(fmt::format("{} is too large for 64 bits", value.dump()));
}

void ReadTimedTask(ScheduledTask& task, const Json& root, const char* member) {
    // A missing member reads as an empty object and gives the task an empty dictionary. One that
    // is present but null is refused.
    const Json fields = root.value(member, Json::object());
    if (!fields.is_object()) throw std::runtime_error(fmt::format("\"{}\" is not an object", member));
    ScheduledTask::Dictionary dictionary;
    for (const auto& [name, value] : fields.items()) dictionary[name] = TicksOf(value);
    task.Deserialize(dictionary);
}

Task ReadTask(const Json& state) {
    // The stored form has no id: a task read back is known by its number.
    const int number = ToNumber(AsText(state.at("taskNumber")));
    return {number, ToFlag(AsText(state.at("active"))), ToFlag(AsText(state.at("completed"))),
            ToNumber(AsText(state.at("selectedDesign"))), std::to_string(number)};
}

}  // namespace

std::string CurrentUser::SerializeJSON() const {
    Json items = Json::object();
    for (const auto& [item, count] : inventory) items[std::to_string(static_cast<int>(item))] = count;
    Json scores = Json::object();
    for (const auto& [level, statistic] : sessions) scores[std::to_string(level)] = statistic.bestScore;

    const Json root = {{"name", name},
                       {"device", hardwareID},
                       {"life", WriteTimedTask(lifeSystem)},
                       {"dailyspin", WriteTimedTask(dailySpin)},
                       {"rewardedspin", WriteTimedTask(rewardedSpin)},
                       {"currentLevel", std::to_string(currentLevel)},
                       {"consecutiveWins", std::to_string(consecutiveWins)},
                       {"stars", std::to_string(stars + heldStars)},
                       {"inventory", std::move(items)},
                       {"Tasks", WriteTasks(TasksToStore())},
                       {"score", std::move(scores)}};
    // By default `dump` throws on text that is not valid UTF-8. Replacing the bad bytes keeps an
    // odd name from stopping the whole profile.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view text) try {
    const Json root = Parse(text);
    auto user = std::make_shared<CurrentUser>();
    user->name = TextOrEmpty(root, "name");
    user->hardwareID = TextOrEmpty(root, "device");
    ReadTimedTask(user->lifeSystem, root, "life");
    ReadTimedTask(user->dailySpin, root, "dailyspin");
    ReadTimedTask(user->rewardedSpin, root, "rewardedspin");
    // These three must be strings, as SerializeJSON writes them: a bare number throws here, unlike
    // in the fields of a task.
    user->stars = ToNumber(root.at("stars").get<std::string>());
    user->currentLevel = ToNumber(root.at("currentLevel").get<std::string>());
    user->consecutiveWins = ToNumber(root.at("consecutiveWins").get<std::string>());

    for (const auto& [item, count] : Members(root, "inventory")) {
        user->inventory[static_cast<ItemID>(ToNumber(item))] = Integer(count);
    }
    // The constructor has put in the beginning tasks, and the stored ones would otherwise be added
    // after them.
    user->tasks.clear();
    for (const auto& [key, state] : Members(root, "Tasks")) user->tasks.push_back(ReadTask(state));
    for (const auto& [level, score] : Members(root, "score"))
        user->sessions[ToNumber(level)].bestScore = Integer(score);
    // The saved state was noted at construction with no edits, so this marks the profile as
    // unsaved even if its stars, level and wins equal a new one's.
    ++user->edits_;
    return user;
} catch (const std::exception& error) {
    Log::Error("The cloud profile cannot be read: {}", error.what());
    return nullptr;
}

}  // namespace lark
