#pragma once
// A compact tree of a parsed XML document: elements with their attributes,
// and the comments, texts and processing instructions that stand among
// them. Names are interned and values kept in one buffer, so a large chart
// stays small in memory; nothing here recurses, so deep nesting is safe.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class TNodeKind : std::uint8_t { Element, Comment, Text, Instruction };

class TXmlTree {
public:
    using NodeId = std::uint32_t;
    static constexpr NodeId kNone = UINT32_MAX;

    // Building, in document order.
    NodeId AddNode(NodeId parent, TNodeKind kind, std::string_view name = {});
    void AddAttribute(NodeId element, std::string_view name, std::string_view value);
    void SetRoot(NodeId root) { root_ = root; }

    NodeId Root() const { return root_; }
    TNodeKind Kind(NodeId n) const { return nodes_[n].kind; }
    std::string_view Name(NodeId n) const;
    std::size_t ChildCount(NodeId n) const { return nodes_[n].children.size(); }
    // The child at position i; throws EListError outside the list.
    NodeId Child(NodeId n, long long i) const;
    // The first child element of that exact name; where there is none an
    // empty element of that name is appended, and it is the answer.
    NodeId ChildNamed(NodeId n, std::string_view name);
    // The value of the attribute of that exact name; none where the node has
    // no such attribute or is not an element.
    std::optional<std::string_view> Attribute(NodeId n, std::string_view name) const;
    std::size_t NodeCount() const { return nodes_.size(); }

private:
    std::uint32_t Intern(std::string_view name);
    std::uint32_t Lookup(std::string_view name) const;

    struct Node {
        TNodeKind kind;
        std::uint32_t name;       // interned; 0 for nodes without one
        std::uint32_t firstAttr;  // into attrs_
        std::uint32_t attrCount;
        std::vector<NodeId> children;
    };
    struct Attr {
        std::uint32_t name;
        std::uint32_t value;  // offset into values_, NUL-terminated there
    };
    // Deques grow in chunks: no copy of the whole tree as it grows.
    std::deque<Node> nodes_;
    std::deque<Attr> attrs_;
    std::string values_;
    std::deque<std::string> names_{std::string()};
    std::unordered_map<std::string_view, std::uint32_t> nameIds_;
    NodeId root_ = kNone;
};
