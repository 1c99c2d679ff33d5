/*
 * Turns a `CurrentUser` into an XML tree and back. `Serialize` puts the single values into
 * attributes of the root and gives the collections, the life system and the two spins a child
 * element each. `Deserialize` looks the children up by name, so their order in the document is
 * free, but the names used by a writer and its reader must stay the same. A failed read travels as
 * a `std::runtime_error` to the one handler in `Deserialize`, which answers with a new user
 * instead.
 */
#include <pugixml.hpp>

#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/stored_text.h"

namespace lark {
namespace {

using Element = pugi::xml_node;
using stored_text::ToFlag;
using stored_text::ToNumber;

// `WriteSessions` and `ReadSessions` both walk this table, so a new row reaches both. The names,
// "successed" included, are keys in stored profiles: after a change of spelling, older values
// would no longer be found.
constexpr std::pair<const char*, int User::LevelStatistic::*> kStatisticFields[] = {
    {"score", &User::LevelStatistic::bestScore},          {"total", &User::LevelStatistic::totalCount},
    {"successed", &User::LevelStatistic::successedCount}, {"failed", &User::LevelStatistic::failedCount},
    {"escaped", &User::LevelStatistic::escapedCount},
};

void WriteAttributes(const CurrentUser& user, Element element) {
    // Left out when there is none, because a zero would read back as a valid time, the first tick
    // of year 1.
    if (user.lastSave) element.append_attribute("lastSave") = user.lastSave->ticks;
    element.append_attribute("id") = user.userID.c_str();
    element.append_attribute("device") = user.hardwareID.c_str();
    element.append_attribute("name") = user.name.c_str();
    element.append_attribute("currentLevel") = user.currentLevel;
    element.append_attribute("consecutiveWins") = user.consecutiveWins;
    // The two counts are stored as one sum and read back into `stars` alone: 10 stars and 2 held
    // ones are written as 12 and return as 12 stars.
    element.append_attribute("stars") = user.stars + user.heldStars;
}

void WriteInventory(const CurrentUser& user, Element list) {
    for (const auto& [item, count] : user.inventory) {
        Element element = list.append_child("item");
        element.append_attribute("item") = static_cast<int>(item);
        element.append_attribute("count") = count;
    }
}

void WriteSessions(const User& user, Element list) {
    for (const auto& [level, statistic] : user.sessions) {
        Element element = list.append_child("session");
        element.append_attribute("level") = level;
        for (const auto& [name, field] : kStatisticFields) element.append_attribute(name) = statistic.*field;
    }
}

void WriteTasks(const std::vector<Task>& tasks, Element list) {
    for (const Task& task : tasks) {
        Element element = list.append_child("task");
        element.append_attribute("number") = task.taskNumber;
        element.append_attribute("active") = task.Active;
        element.append_attribute("completed") = task.Completed;
        element.append_attribute("selectedDesign") = task.currentSelectedDesign;
    }
}

// An empty list is fine, but a missing one throws and so gives up the whole profile.
Element RequireChild(Element parent, const char* name) {
    const Element child = parent.child(name);
    if (!child) throw std::runtime_error(fmt::format("<{}> is missing", name));
    return child;
}

int Number(Element element, const char* name) {
    // pugixml answers a missing attribute with an empty text and not with an error, so a caller
    // that has to tell the two apart must test the attribute first, as `readIfThere` does.
    return ToNumber(element.attribute(name).value());
}

void ReadAttributes(CurrentUser& user, Element element) {
    // Without the attribute the value keeps what the new user started with.
    const auto readIfThere = [&](const char* name, int& value) {
        if (element.attribute(name)) value = Number(element, name);
    };
    if (const auto lastSave = element.attribute("lastSave")) {
        user.lastSave = DateTime::ParseTicks(lastSave.value());
        // A profile without `lastSave` is accepted. One that has it must hold a count that
        // `ParseTicks` takes, so a number beyond the year 9999 ends up here as well.
        if (!user.lastSave) throw std::runtime_error(fmt::format("lastSave \"{}\" is not a number", lastSave.value()));
    }
    user.name = element.attribute("name").value();
    user.userID = element.attribute("id").value();
    // Unlike the name and the id, which become empty when absent, a missing device leaves the
    // `hardwareID` of the new user alone.
    if (const auto device = element.attribute("device")) user.hardwareID = device.value();
    readIfThere("stars", user.stars);
    readIfThere("currentLevel", user.currentLevel);
    Log::Info("Deerializing XE Current level to {0}", user.currentLevel);
    Log::Info("<b><color='red'>Deserialize Current level to {0}</color></b>",
              element.attribute("currentLevel").value());
    readIfThere("consecutiveWins", user.consecutiveWins);
}

void ReadInventory(CurrentUser& user, Element list) {
    for (const Element element : list.children("item")) {
        // The number is not checked against `ItemID`, so an item without a name there is kept
        // under its number and written out again. If an item occurs twice, the last count wins.
        user.inventory[static_cast<ItemID>(Number(element, "item"))] = Number(element, "count");
    }
}

void ReadSessions(User& user, Element list) {
    for (const Element element : list.children("session")) {
        User::LevelStatistic& statistic = user.sessions[Number(element, "level")];
        for (const auto& [name, field] : kStatisticFields) statistic.*field = Number(element, name);
    }
}

void ReadTasks(CurrentUser& user, Element list) {
    Log::Info("<b><color='purple'>Deserialize Tasks </color></b>");
    // The stored list replaces whatever tasks a new user may start with; without this it would be
    // added to them.
    user.tasks.clear();
    for (const Element element : list.children("task")) {
        // The stored form has no id: a task read back is known by its number.
        const int number = Number(element, "number");
        user.tasks.push_back({number, ToFlag(element.attribute("active").value()),
                              ToFlag(element.attribute("completed").value()), Number(element, "selectedDesign"),
                              std::to_string(number)});
    }
}

}  // namespace

pugi::xml_document CurrentUser::Serialize() const {
    // The `Element` values are only handles into this document, which owns the nodes, so it has to
    // be returned along with them.
    pugi::xml_document document;
    Element root = document.append_child("user");
    WriteAttributes(*this, root);
    lifeSystem.Serialize(root.append_child("life"));
    dailySpin.Serialize(root.append_child("dailyspin"));
    rewardedSpin.Serialize(root.append_child("rewardedspin"));
    WriteInventory(*this, root.append_child("inventory"));
    WriteSessions(*this, root.append_child("sessions"));
    WriteTasks(TasksToStore(), root.append_child("tasks"));
    return document;
}

// The `try` spans the whole body, so a failure at any step drops the partly filled user. The
// caller gets a new one and not a null pointer, and only the log tells of the failure.
std::shared_ptr<CurrentUser> CurrentUser::Deserialize(Element root) try {
    auto user = std::make_shared<CurrentUser>();
    ReadAttributes(*user, root);
    ReadInventory(*user, RequireChild(root, "inventory"));
    ReadSessions(*user, RequireChild(root, "sessions"));
    ReadTasks(*user, RequireChild(root, "tasks"));
    user->lifeSystem.Deserialize(RequireChild(root, "life"));
    user->dailySpin.Deserialize(RequireChild(root, "dailyspin"));
    user->rewardedSpin.Deserialize(RequireChild(root, "rewardedspin"));
    user->CountSessions();
    return user;
} catch (const std::runtime_error& error) {
    Log::Error("The profile cannot be read: {}", error.what());
    return std::make_shared<CurrentUser>();
}

}  // namespace lark
