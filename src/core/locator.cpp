/*
 * Keeps one list of services in the instance that the first placed `Locator` becomes. The static
 * methods work on that list and do nothing without an instance, while lookups compare exact types
 * and skip destroyed services.
 */
#include "core/locator.h"

#include <algorithm>

#include "core/collections.h"
#include "engine/scene/type_info.h"
#include "platform/log.h"

namespace lark {

// Before any creation hook, so that a service need not stand after the registry in its scene.
void Locator::OnPlace() {
    // Only the first one placed claims the instance; `OnCreate` relies on this to tell it from
    // later copies.
    if (!Exists()) SetInstance();
}

void Locator::OnCreate() {
    if (I() == this) {
        object().KeepAcrossScenes();
    } else {
        // Destroys the whole object, along with whatever else sits on it.
        object().Destroy();
    }
}

void Locator::Add(Component& service) {
    if (!Exists()) return;
    // Adding is also when entries of destroyed services are cleared away, which shifts the indexes
    // of those behind them.
    std::erase_if(I()->service, [](const Entry& entry) { return !entry.component; });
    // `typeid` of the reference gives the service's dynamic type, and type records last as long as
    // the program, so the pointer may be kept. A second service of one type is listed too, but
    // lookups find the first.
    I()->service.push_back({service, &typeid(service)});
}

void Locator::Remove(const Component& service) {
    if (!Exists()) return;
    // Compares ids, so every entry of this service goes, and others of its type stay.
    std::erase_if(I()->service, [&](const Entry& entry) { return entry.component.id() == service.entityId(); });
}

void Locator::Provide(Component& service, bool overwrite) {
    if (overwrite || !ContainsTypeOf(typeid(service))) Overwrite(service);
}

void Locator::Overwrite(Component& service) {
    if (!Exists()) return;
    if (!ContainsTypeOf(typeid(service))) {
        I()->service.push_back({service, &typeid(service)});
    } else if (const int index = IndexOf(typeid(service)); index >= 0) {
        // The entry keeps its place in the list, and its type record still fits because the types
        // are equal.
        I()->service[static_cast<size_t>(index)].component = service;
    }
}

int Locator::IndexOf(const std::type_info& type) {
    const auto services = Service();
    const auto found =
        std::ranges::find_if(services, [&](const Entry& entry) { return entry.component && *entry.type == type; });
    // The index holds only until the list next changes, so it should be used at once.
    return found == services.end() ? -1 : static_cast<int>(found - services.begin());
}

bool Locator::ContainsTypeOf(const std::type_info& type) {
    return Utils::Contains(Service(), [&](const Entry& entry) { return *entry.type == type; });
}

void Locator::PrintAllServices(std::string_view requestedBy) {
    if (!Exists()) return Log::Info("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n");
    Log::Info("<color=cyan>I.PrintAllServices().requestedBy: {0}</color>", requestedBy);
    for (const Entry& entry : Service()) {
        // Entries whose service was destroyed are still listed, and are printed as "null".
        Log::Info("<color=blue>I.PrintAllServices().services: {0}</color>",
                  entry.component ? fmt::format("{} ({})", entry.component->object().name, entry.component->type().name)
                                  : "null");
    }
}

}  // namespace lark
