#pragma once

#include <utility>
#include <vector>

#include "house/tasks/item.h"
#include "profile/task_list.h"

namespace lark {

/// Base of what travels on the `EventDispatcher`.
class HomeEvent {
public:
    virtual ~HomeEvent() = default;
};

/// Asks for the profile to be saved online.
class OnlineSave final : public HomeEvent {};

/// Carries a whole set of task states. Nothing raises it yet, and nothing listens for it.
class TaskConverter final : public HomeEvent {
public:
    explicit TaskConverter(std::vector<Corvale::GameData::TaskData> data) : m_data(std::move(data)) {}

    const std::vector<Corvale::GameData::TaskData>& GetData() const { return m_data; }

private:
    std::vector<Corvale::GameData::TaskData> m_data;
};

namespace Corvale::Task::DataSender {

/// The present state of one task.
class TaskInfo final : public HomeEvent {
public:
    TaskInfo(GameData::TaskData data, Item item, int star, Sprite image, bool generic)
        : m_data(std::move(data)), m_image(image), m_star(star), m_item(std::move(item)), m_generic(generic) {}

    const GameData::TaskData& GetData() const { return m_data; }
    const Item& GetItem() const { return m_item; }
    int GetStar() const { return m_star; }
    Sprite GetImage() const { return m_image; }
    /// A generic task furnishes nothing: it sends the player to a level.
    bool GetGeneric() const { return m_generic; }

private:
    GameData::TaskData m_data;
    Sprite m_image;
    int m_star;
    Item m_item;
    bool m_generic;
};

}  // namespace Corvale::Task::DataSender

using Corvale::Task::DataSender::TaskInfo;

}  // namespace lark
