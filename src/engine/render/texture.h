#pragma once

#include <string>

namespace lark {

class Texture {
public:
    explicit Texture(std::string resource) : resource_(std::move(resource)) {}
    const std::string& resource() const { return resource_; }

private:
    std::string resource_;
};

}  // namespace lark
