/*
 * Turns a tree of values into one binary stream, appended to a string from front to back. A queue
 * starts with the root; each slot of an object or array goes through one dispatcher, which writes
 * primitives, texts and structs on the spot and queues other nodes, leaving a reference to an id
 * given in advance. Nodes, libraries, texts and structs all draw their ids from one counter. The
 * queue and the lookup maps point into the caller's tree, which must stay unchanged until the
 * stream is done.
 */
#include "profile/nrbf/writer.h"

#include <deque>
#include <map>

#include "profile/nrbf/format.h"

namespace lark::nrbf {
namespace {

// Boolean and Int32 both come out as Primitive; the byte from WriteTypeDetails tells them apart.
BinaryType BinaryTypeOf(const Type& type) {
    if (type.kind == Type::Kind::Class) return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    return type.kind == Type::Kind::String ? BinaryType::String : BinaryType::Primitive;
}

/// Keeps to the customary layout: objects follow breadth first, structs stand in place under negative ids, and a
/// library, class or text is spelled out only the first time.
class Writer {
public:
    // Good for one call per writer, since the ids and maps are not reset and the output is moved
    // out.
    std::string WriteStream(const Value& root) && {
        Byte(RecordKind::Header);
        // The root is queued before any other id is drawn, so it gets id 1.
        for (const int32_t field : {Enqueue(root), -1, kMajorVersion, kMinorVersion}) Int32(field);
        for (; !waiting_.empty(); waiting_.pop_front()) {
            const auto [id, value] = waiting_.front();
            if (value->Is<Array>()) {
                WriteArray(id, value->As<Array>());
            } else {
                WriteObject(id, value->As<Object>());
            }
        }
        Byte(RecordKind::End);
        return std::move(out_);
    }

private:
    void Byte(auto value) { out_ += static_cast<char>(value); }

    void Int32(int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
    }

    void Text(std::string_view text) {
        if (text.size() > kMaxTextBytes) throw Error("A text is too long");
        size_t size = text.size();
        // Seven bits go out per byte, lowest first, and a set high bit says that more follow: 300
        // becomes AC 02, while 127 fits in the single byte 7F.
        for (; size >= 0x80; size >>= 7) Byte(size | 0x80);
        Byte(size);
        out_ += text;
    }

    void Begin(RecordKind kind, int32_t id) {
        Byte(kind);
        Int32(id);
    }

    // Hands out the id at once, so that a reference can be written before the node it names.
    int32_t Enqueue(const Value& value) { return waiting_.emplace_back(++lastId_, &value).first; }

    void DeclareLibrary(const Type& type) {
        if (type.library.empty() || libraries_.contains(type.library)) return;
        Begin(RecordKind::Library, libraries_[type.library] = ++lastId_);
        Text(type.library);
    }

    void WriteTypeDetails(const Type& type) {
        switch (type.kind) {
            case Type::Kind::Boolean: return Byte(PrimitiveType::Boolean);
            case Type::Kind::Int32: return Byte(PrimitiveType::Int32);
            case Type::Kind::String: return;
            case Type::Kind::Class:
                Text(type.name);
                if (!type.library.empty()) Int32(libraries_.at(type.library));
        }
    }

    void WriteClass(int32_t id, const Class& layout) {
        DeclareLibrary(layout.type);
        // A library is a record of its own and must be out before the class record opens; the
        // lookups by at() further down would throw for one not declared.
        for (const Member& member : layout.members) DeclareLibrary(member.type);

        const bool system = layout.type.library.empty();
        Begin(system ? RecordKind::SystemClassWithMembersAndTypes : RecordKind::ClassWithMembersAndTypes, id);
        Text(layout.type.name);
        Int32(static_cast<int32_t>(layout.members.size()));
        for (const Member& member : layout.members) Text(member.name);
        for (const Member& member : layout.members) Byte(BinaryTypeOf(member.type));
        for (const Member& member : layout.members) WriteTypeDetails(member.type);
        if (!system) Int32(libraries_.at(layout.type.library));
    }

    void WriteObject(int32_t id, const Object& object) {
        const Class& layout = *object.layout;
        // The values follow without a count of their own, so they must match the members of the
        // class one for one.
        if (object.members.size() != layout.members.size()) throw Error("An object does not fit its class");
        // Classes are told apart by the address of their layout, so only objects that share one
        // Class get the short form, which names the id of the first such object.
        if (const auto [first, isNew] = classes_.emplace(&layout, id); isNew) {
            WriteClass(id, layout);
        } else {
            Begin(RecordKind::ClassWithId, id);
            Int32(first->second);
        }
        for (size_t i = 0; i < object.members.size(); ++i) WriteSlot(layout.members[i].type, object.members[i]);
    }

    void WriteArray(int32_t id, const Array& array) {
        DeclareLibrary(array.elementType);
        Begin(RecordKind::Array, id);
        Byte(ArrayShape::Single);
        Int32(1);  // Dimensions.
        Int32(static_cast<int32_t>(array.elements.size()));
        Byte(BinaryTypeOf(array.elementType));
        WriteTypeDetails(array.elementType);
        for (const Value& element : array.elements) WriteSlot(array.elementType, element);
    }

    void WriteString(const std::string& text) {
        if (const auto found = strings_.find(text); found != strings_.end()) {
            return Begin(RecordKind::Reference, found->second);
        }
        Begin(RecordKind::String, strings_[text] = ++lastId_);
        Text(text);
    }

    // A Boolean or Int32 goes out bare, since its type is already declared, and a null there
    // throws; a null text or object becomes a Null record.
    void WriteSlot(const Type& type, const Value& value) {
        if (++valueCount_ > kMaxValues) throw Error("There are too many values");
        if (type.kind == Type::Kind::Boolean) return Byte(value.As<bool>());
        if (type.kind == Type::Kind::Int32) return Int32(value.As<int32_t>());
        if (value.Is<std::monostate>()) return Byte(RecordKind::Null);
        if (type.kind == Type::Kind::String) return WriteString(value.As<std::string>());
        if (value.Is<Object>() && value.As<Object>().layout->isStruct) {
            // A struct takes the next number negated. In a task list with one entry, the list is
            // 1, its library 2, the dictionary 3, the comparer 4 and the pair array 5, so the pair
            // is -6, its key text 7 and the task data -8.
            return WriteObject(-++lastId_, value.As<Object>());
        }
        Begin(RecordKind::Reference, Enqueue(value));
    }

    std::string out_;
    int32_t lastId_ = 0;
    // Starts at one for the root, which passes through no slot.
    size_t valueCount_ = 1;
    std::deque<std::pair<int32_t, const Value*>> waiting_;
    std::map<std::string_view, int32_t> libraries_;
    std::map<std::string_view, int32_t> strings_;
    std::map<const Class*, int32_t> classes_;
};

}  // namespace

std::string Write(const Value& root) {
    return Writer().WriteStream(root);
}

}  // namespace lark::nrbf
