#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace pugi {
class xml_node;
}

namespace lark::dialogue {

class Dialogue;

/// One step of a level's dialogue. Whatever it puts on the board or the screen, it takes away in `OnDialogueComplete`.
class ActionInfo {
public:
    using Types = std::map<std::string_view, std::unique_ptr<ActionInfo> (*)()>;
    using State = std::vector<std::pair<std::string, std::string>>;

    /// Every action, by the name of its class, which is also that of its element.
    static const Types& types();
    /// Null for an unknown or malformed element.
    static std::unique_ptr<ActionInfo> Parse(pugi::xml_node element);
    static pugi::xml_node ToXML(const ActionInfo& info, pugi::xml_node parent);
    /// "ActionWaitNextMove" reads "Wait Next Move".
    static std::string GetName(std::string_view raw);

    virtual ~ActionInfo() = default;

    virtual std::string ToString() const { return name; }
    virtual void Serialize(pugi::xml_node element) const = 0;
    /// A missing attribute keeps its default; a malformed one throws.
    virtual void Deserialize(pugi::xml_node element) = 0;
    virtual Sequence Logic() = 0;

    // Every action of a script hears all of these.
    virtual void OnDialogueStart() {}
    virtual void OnActionStart(const ActionInfo& /*info*/) {}
    virtual void OnActionComplete(const ActionInfo& /*info*/) {}
    /// Also when the level ends first, even before the dialogue has started.
    virtual void OnDialogueComplete() {}
    virtual void OnDialogueCreated() {}

    // For level editors.
    /// What the step leaves on the screen.
    virtual State GetState() const { return {}; }
    virtual std::string GetDetails() const { return {}; }

    Handle<Dialogue> dialogue;
    const std::string name;

protected:
    explicit ActionInfo(const char* className) : name(GetName(className)), className_(className) {}

private:
    const char* className_;
};

}  // namespace lark::dialogue
