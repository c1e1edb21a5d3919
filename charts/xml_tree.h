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

enum class XmlNodeKind : std::uint8_t { Element, Comment, Text, Instruction };

class XmlTree {
public:
    using NodeId = std::uint32_t;
    static constexpr NodeId kNone = UINT32_MAX;

    // Building, in document order.
    NodeId addNode(NodeId parent, XmlNodeKind kind, std::string_view name = {});
    void addAttribute(NodeId element, std::string_view name, std::string_view value);
    void setRoot(NodeId root) { root_ = root; }

    NodeId root() const { return root_; }
    XmlNodeKind kind(NodeId n) const { return nodes_[n].kind; }
    std::string_view name(NodeId n) const;
    std::size_t childCount(NodeId n) const { return nodes_[n].children.size(); }
    // The child at position i; throws ChartError outside the list.
    NodeId child(NodeId n, long long i) const;
    // The first child element of that exact name; where there is none an
    // empty element of that name is appended, and it is the answer.
    NodeId childNamed(NodeId n, std::string_view name);
    // The value of the attribute of that exact name; none where the node has
    // no such attribute or is not an element.
    std::optional<std::string_view> attribute(NodeId n, std::string_view name) const;
    std::size_t nodeCount() const { return nodes_.size(); }

private:
    std::uint32_t intern(std::string_view name);
    std::uint32_t lookup(std::string_view name) const;

    struct Node {
        XmlNodeKind kind;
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
