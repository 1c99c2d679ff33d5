#pragma once

#include <memory>

namespace lark::platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

/// Owns something that SDL made: `SdlPointer<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace lark::platform
