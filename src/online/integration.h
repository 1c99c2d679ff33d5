#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

/// Base of an interface to outside networks, whose kinds are registered by name and set up by the scene.
template <class Interface>
class Integration {
public:
    /// The stored settings of one kind.
    struct Parameters {
        static void Describe(Description<Parameters>& type) {
            type.Field("typeName", &Parameters::typeName).Field("json", &Parameters::json);
        }

        std::string typeName;
        std::string json;
    };

    struct Kind {
        std::string typeName;
        std::unique_ptr<Interface> (*create)();
    };

    static inline std::vector<Kind> allTypes;

    virtual ~Integration() = default;

    /// Null for an unknown kind and, after logging it, for settings that cannot be read.
    static std::unique_ptr<Interface> Deserialize(const Parameters& parameters) {
        const auto kind = std::ranges::find(allTypes, parameters.typeName, &Kind::typeName);
        if (kind == allTypes.end()) return nullptr;
        try {
            auto integration = Create(*kind);
            static_cast<Integration&>(*integration).ReadSettings(parameters.json);
            return integration;
        } catch (const std::exception& error) {
            Log::Error("The settings of {} cannot be read: {}", parameters.typeName, error.what());
            return nullptr;
        }
    }

    /// One of each kind, with the first settings that are stored for it.
    static std::vector<std::unique_ptr<Interface>> CreateAll(const std::vector<Parameters>& parameters) {
        std::vector<std::unique_ptr<Interface>> all;
        for (const Kind& kind : allTypes) {
            const auto stored = std::ranges::find(parameters, kind.typeName, &Parameters::typeName);
            auto integration = stored == parameters.end() ? Create(kind) : Deserialize(*stored);
            if (integration) all.push_back(std::move(integration));
        }
        return all;
    }

    /// Its kind and its settings, as a scene stores them.
    Parameters Serialize() const { return {typeName_, WriteSettings()}; }

private:
    static std::unique_ptr<Interface> Create(const Kind& kind) {
        auto integration = kind.create();
        static_cast<Integration&>(*integration).typeName_ = kind.typeName;
        return integration;
    }

    /// Throws when it cannot read them.
    virtual void ReadSettings(std::string_view /*json*/) {}
    virtual std::string WriteSettings() const { return "{}"; }

    std::string typeName_;
};

}  // namespace lark
