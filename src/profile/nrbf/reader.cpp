/*
 * Decodes a binary stream of object records into one tree of `Value`. `Reader` works in two
 * passes: `ReadRecord` stores each record under its id with its contents as slots, and `Join` then
 * builds the tree from the root id, following the slots that hold ids. `Input` hands out the bytes
 * in sequence, so the order of the reading calls is the layout of the stream and must be kept. The
 * depth limit and the budget of values bound the work in both passes.
 */
#include "profile/nrbf/reader.h"

#include <algorithm>
#include <map>

#include "profile/nrbf/format.h"

namespace lark::nrbf {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw Error(complaint);
}

class Input {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    template <class T = uint8_t>
    T Byte() {
        return static_cast<T>(static_cast<uint8_t>(Take(1)[0]));
    }

    int32_t Int32() {
        uint32_t value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x012C, which is 300.
        for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
        return static_cast<int32_t>(value);
    }

    size_t Count(size_t limit) {
        // A negative number becomes one above two billion here, so the single comparison refuses
        // it as well.
        const auto count = static_cast<uint32_t>(Int32());
        Require(count <= limit, "A length is out of bounds");
        return count;
    }

    /// The length comes seven bits to a byte. Two bytes cover every length that we allow.
    std::string Text() {
        size_t size = Byte();
        // The bytes AC 02 give 44 + 2 * 128 = 300. A second byte with its top bit set makes at
        // least 16,384 and fails the check below, so a length of three bytes is refused and not
        // misread.
        if (size >= 0x80) size = (size & 0x7F) | size_t{Byte()} << 7;
        Require(size <= kMaxTextBytes, "A text is too long");
        return std::string(Take(size));
    }

private:
    std::string_view Take(size_t size) {
        Require(size <= rest_.size(), "The stream ends too early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::string_view rest_;
};

/// References may point forwards, so the records are first collected by id and only then joined into a tree.
class Reader {
public:
    Reader(std::string_view bytes, std::span<const std::string_view> knownClasses)
        : in_(bytes), knownClasses_(knownClasses) {}

    Value ReadStream() {
        Require(in_.Byte<RecordKind>() == RecordKind::Header, "The stream has no header");
        const Id root{in_.Int32()};
        in_.Int32();  // The id of the remoting headers.
        Require(in_.Int32() == kMajorVersion && in_.Int32() == kMinorVersion, "The stream is of another version");

        for (auto kind = NextKind(); kind != RecordKind::End; kind = NextKind()) ReadRecord(kind, 0);
        // The second pass gets a budget of its own, since a record that is referred to several
        // times is copied into the tree each time.
        budget_ = kMaxValues;
        return Join(root, 0);
    }

private:
    enum class Id : int32_t {};
    using Slot = std::variant<std::monostate, bool, int32_t, Id>;

    struct Record {
        Value shell;  ///< A text, or an object or array with nothing in it yet.
        std::vector<Slot> slots;
    };

    void Spend(size_t values) {
        Require(values <= budget_, "The stream holds too many values");
        budget_ -= values;
    }

    RecordKind NextKind() {
        auto kind = in_.Byte<RecordKind>();
        for (; kind == RecordKind::Library; kind = in_.Byte<RecordKind>()) {
            // Libraries may stand before any other record and are no values themselves, so they
            // are noted for `ReadLibrary` and passed over.
            Spend(1);
            const int32_t id = in_.Int32();
            libraries_[id] = in_.Text();
        }
        return kind;
    }

    Id ReadRecord(RecordKind kind, int depth) {
        Require(depth < kMaxDepth, "The records are nested too deeply");
        Spend(1);
        const Id id{in_.Int32()};
        Record record;
        switch (kind) {
            case RecordKind::String: record.shell = in_.Text(); break;
            case RecordKind::Array: record = ReadArray(depth); break;
            case RecordKind::ClassWithId: record = ReadObject(EarlierClass(), depth); break;
            case RecordKind::ClassWithMembersAndTypes:
            case RecordKind::SystemClassWithMembersAndTypes:
                // The class is registered before the members are read, so that an object nested in
                // this one can already name it through `ClassWithId`.
                record = ReadObject(classes_[id] = ReadClass(kind), depth);
                break;
            default: throw Error("A record is of an unknown kind");
        }
        Require(records_.emplace(id, std::move(record)).second, "An id is used twice");
        return id;
    }

    std::shared_ptr<const Class> EarlierClass() {
        const auto found = classes_.find(Id{in_.Int32()});
        Require(found != classes_.end(), "An object's class is missing");
        return found->second;
    }

    std::shared_ptr<const Class> ReadClass(RecordKind kind) {
        auto layout = std::make_shared<Class>();
        const std::string& name = layout->type.name = in_.Text();
        // Only the part before the first bracket is compared, so a list passes whatever its
        // generic arguments are.
        Require(std::ranges::count(knownClasses_, name.substr(0, name.find('['))) > 0, "A class is unknown");

        layout->members.resize(in_.Count(kMaxMembers));
        Spend(layout->members.size());
        for (Member& member : layout->members) member.name = in_.Text();
        std::vector<BinaryType> types(layout->members.size());
        for (BinaryType& type : types) type = in_.Byte<BinaryType>();
        // The stream gives all names, then all type bytes, then the details of each type, so these
        // loops cannot be merged.
        for (size_t i = 0; i < types.size(); ++i) layout->members[i].type = ReadType(types[i]);
        // A system class has no library id in the stream; reading one for it would swallow the
        // first bytes of its members.
        if (kind == RecordKind::ClassWithMembersAndTypes) layout->type.library = ReadLibrary();
        return layout;
    }

    std::string ReadLibrary() {
        const auto found = libraries_.find(in_.Int32());
        Require(found != libraries_.end(), "A library is missing");
        return found->second;
    }

    Type ReadType(BinaryType type) {
        switch (type) {
            case BinaryType::String: return {Type::Kind::String};
            case BinaryType::SystemClass: return {Type::Kind::Class, in_.Text()};
            case BinaryType::Class: return {Type::Kind::Class, in_.Text(), ReadLibrary()};
            case BinaryType::Primitive:
                switch (in_.Byte<PrimitiveType>()) {
                    case PrimitiveType::Boolean: return {Type::Kind::Boolean};
                    case PrimitiveType::Int32: return {Type::Kind::Int32};
                }
        }
        // Reached by an unlisted type and, because the `Primitive` case stands last, also by an
        // unlisted primitive that falls out of the inner switch.
        throw Error("A member is of an unknown type");
    }

    Record ReadObject(std::shared_ptr<const Class> layout, int depth) {
        Record record{Object{layout}};
        while (record.slots.size() < layout->members.size()) {
            // With room for one, each call adds exactly one slot, so the number of slots is also
            // the index of the member to read next.
            ReadSlots(layout->members[record.slots.size()].type, 1, record.slots, depth);
        }
        return record;
    }

    Record ReadArray(int depth) {
        Require(in_.Byte<ArrayShape>() == ArrayShape::Single && in_.Int32() == 1, "An array is not a plain row");
        const size_t length = in_.Count(kMaxValues);
        const Type type = ReadType(in_.Byte<BinaryType>());
        Record record{Array{type}};
        while (record.slots.size() < length) ReadSlots(type, length - record.slots.size(), record.slots, depth);
        return record;
    }

    /// Adds one slot, or a run of at most `room` nulls.
    void ReadSlots(const Type& type, size_t room, std::vector<Slot>& slots, int depth) {
        Spend(1);
        if (type.kind == Type::Kind::Boolean) return slots.push_back(in_.Byte() != 0);
        if (type.kind == Type::Kind::Int32) return slots.push_back(in_.Int32());

        size_t nulls = 1;
        switch (const RecordKind kind = NextKind()) {
            case RecordKind::Null: break;
            case RecordKind::FewNulls: nulls = in_.Byte(); break;
            case RecordKind::ManyNulls: nulls = in_.Count(room); break;
            case RecordKind::Reference: return slots.push_back(Id{in_.Int32()});
            // A record written in place is stored by id like the others, and only the id goes into
            // the slot. Kinds that cannot stand here, such as `End`, make `ReadRecord` throw.
            default: return slots.push_back(ReadRecord(kind, depth + 1));
        }
        // After one reference in a row of four, a run of three nulls passes and one of four does
        // not. Zero is refused because a call has to add at least one slot.
        Require(nulls >= 1 && nulls <= room, "A run of nulls does not fit");
        // The first null was paid for on entry.
        Spend(nulls - 1);
        // The new slots hold `std::monostate`, which `Join` turns into an empty `Value`.
        slots.resize(slots.size() + nulls);
    }

    /// The limit on depth also ends a cycle, and the budget a record that is referred to over and over.
    Value Join(const Slot& slot, int depth) {
        Require(depth < kMaxDepth, "The references run too deep");
        Spend(1);
        if (const auto* flag = std::get_if<bool>(&slot)) return *flag;
        if (const auto* number = std::get_if<int32_t>(&slot)) return *number;
        if (!std::holds_alternative<Id>(slot)) return {};

        const auto found = records_.find(std::get<Id>(slot));
        Require(found != records_.end(), "A reference leads nowhere");
        // This is a copy, so two references to one record give two separate subtrees.
        Value value = found->second.shell;
        for (const Slot& inner : found->second.slots) {
            // A text has no slots, so whatever gets here and is not an object is an array.
            auto& children = value.Is<Object>() ? std::get<Object>(value).members : std::get<Array>(value).elements;
            children.push_back(Join(inner, depth + 1));
        }
        return value;
    }

    Input in_;
    std::span<const std::string_view> knownClasses_;
    size_t budget_ = 2 * kMaxValues;  ///< While reading, a value may count as a slot and again as a record.
    std::map<int32_t, std::string> libraries_;
    std::map<Id, std::shared_ptr<const Class>> classes_;
    std::map<Id, Record> records_;
};

}  // namespace

Value Read(std::string_view bytes, std::span<const std::string_view> knownClasses) {
    return Reader(bytes, knownClasses).ReadStream();
}

}  // namespace lark::nrbf
