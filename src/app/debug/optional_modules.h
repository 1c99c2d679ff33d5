#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/scripting_define_symbol.h"

namespace lark {

/// An entry of the list below: its texts are given once, where it is made.
class OptionalModule : public IScriptingDefineSymbol {
public:
    std::string_view GetSybmol() const final { return symbol_; }
    std::string_view GetDescription() const final { return description_; }
    std::optional<std::string_view> GetTamberLink() const final { return link_; }

protected:
    OptionalModule(std::string_view symbol, std::string_view description,
                   std::optional<std::string_view> link = std::nullopt)
        : symbol_(symbol), description_(description), link_(link) {}

private:
    std::string_view symbol_;
    std::string_view description_;
    std::optional<std::string_view> link_;
};

class ONLINE_sdsymbol final : public OptionalModule {
public:
    ONLINE_sdsymbol();
};

class ADMOB_sdsymbol final : public OptionalModule {
public:
    ADMOB_sdsymbol();
};

class ADCOLONY_sdsymbol final : public OptionalModule {
public:
    ADCOLONY_sdsymbol();
};

class CHARTBOOST_sdsymbol final : public OptionalModule {
public:
    CHARTBOOST_sdsymbol();
};

class FLURRY_sdsymbol final : public OptionalModule {
public:
    FLURRY_sdsymbol();
};

class COUNTLY_sdsymbol final : public OptionalModule {
public:
    COUNTLY_sdsymbol();
};

/// Every module that a build may have, each enabled when `enabled` (a `Content::SDSymbols`) names it.
std::vector<std::unique_ptr<IScriptingDefineSymbol>> OptionalModules(std::span<const std::string> enabled);

}  // namespace lark
