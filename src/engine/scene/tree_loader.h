#pragma once

#include <list>
#include <unordered_map>

#include "engine/scene/loading.h"
#include "engine/scene/object.h"

namespace lark {

/// Builds a tree of objects from a scene or template file (docs/scenes.md has the form). It first makes every
/// object and component, then reads their fields, so that a field can refer to anything in the file.
class TreeLoader final : private Loading {
public:
    // These fill an empty `root` without calling a hook. On any fault they destroy it and throw one `DataError`
    // that lists them all.
    static void BuildScene(const Markup& scene, Object& root);
    static void BuildTemplate(std::string_view name, Object& root);

private:
    struct UnreadFields {
        Component* component;
        const Markup* element;
    };

    TreeLoader() = default;

    using Loading::Report;
    void Report(const DataError& error) override;
    Entity* Resolve(std::string_view reference, const Wanted& wanted, Where where) override;
    Object& CurrentObject() override { return *reading_; }

    void Fill(Object& object, const Markup& element);
    void FillFromTemplate(Object& object, const Markup& use);
    void ReadObjectAttribute(Object& object, const Markup::Attribute& attribute);
    void ReadChild(Object& object, const Markup& element);
    /// `<Edit path="..." remove="Type, Type"/>`: a use of a template does without some of its components.
    void RemoveComponents(Object& object, const Markup::Attribute& attribute);
    void Finish(Object& root);

    void Index(Object& object);
    Entity* FindNearest(std::string_view path, const Wanted& wanted) const;

    std::list<Markup> expansions_;  ///< Templates with their parameters filled in; a list, so they never move.
    std::vector<std::string_view> openTemplates_;
    std::vector<UnreadFields> unread_;
    std::unordered_map<std::string_view, std::vector<Object*>> byName_;
    Object* reading_ = nullptr;
    std::vector<std::string> faults_;
};

}  // namespace lark
