#pragma once

#include <mutex>

#include "engine/engine.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace lark::Corvale::Core {

/// Base of a component that is found in the scene on first use, or else created and kept across scenes.
template <class T>
class Singleton : public Component {
public:
    /// Null once the game is quitting or the instance was destroyed, so that a late call cannot make another.
    static T* Instance() {
        // The one that an earlier engine made went with it, and this engine has yet to make its own.
        if (std::exchange(m_Run, Engine::Runs()) != Engine::Runs()) {
            m_Instance = nullptr;
            m_ShuttingDown = false;
        }
        // Quitting, or the instance gone: for the rest of the run there is none.
        if (Engine::IsQuitting() || (m_Instance.id() != Entity::Id{} && !m_Instance)) m_ShuttingDown = true;
        if (m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName<T>());
            return nullptr;
        }
        const std::lock_guard lock(m_Lock);
        if (!m_Instance) m_Instance = Scenes::Find<T>();
        if (!m_Instance) Create();
        return m_Instance.get();
    }

private:
    static void Create() {
        Object& home = Object::Create(fmt::format("{} (Singleton)", TypeName<T>()));
        home.KeepAcrossScenes();
        m_Instance = home.Add<T>();
    }

    static inline Handle<T> m_Instance;
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline int m_Run = 0;
};

}  // namespace lark::Corvale::Core
