#pragma once

#include <cstddef>
#include <cstdint>

namespace lark::nrbf {

enum class RecordKind : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8 };
enum class ArrayShape : uint8_t { Single = 0 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// Far above any real save, and low enough that a hostile file costs little time and memory.
inline constexpr size_t kMaxTextBytes = 1024;
inline constexpr size_t kMaxMembers = 64;
inline constexpr size_t kMaxValues = 50'000;
inline constexpr int kMaxDepth = 16;

}  // namespace lark::nrbf
