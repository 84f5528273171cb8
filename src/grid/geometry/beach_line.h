#pragma once

#include <cstdint>
#include <vector>

namespace Mosa::Geom {

/// The arcs of Fortune's sweep, from the bottom up.
///
/// They are linked as a list, to reach neighbours, and as a treap, to find one in logarithmic time however
/// the sites lie. An arc's number is never used again, but inserting may move the arcs in memory.
class BeachLine {
public:
    static constexpr int kNone = -1;

    struct Arc {
        int site = kNone;
        int prev = kNone;
        int next = kNone;
        /// The edge traced by the breakpoint between this arc and the next.
        int upperEdge = kNone;
        /// The circle event that is due to remove it.
        int event = kNone;
    };

    /// Begins with one arc, numbered 0.
    BeachLine(int firstSite, int siteCount);

    Arc& operator[](int arc) { return nodes_[arc].arc; }

    /// The lowest arc for which `reaches(arc)` holds; the topmost arc is not asked and always does.
    template <class Predicate>
    int find(Predicate reaches) const {
        int found = kNone;
        for (int at = root_; at != kNone;) {
            const Node& node = nodes_[at];
            const bool holds = node.arc.next == kNone || reaches(node.arc);
            if (holds) found = at;
            at = holds ? node.lower : node.upper;
        }
        return found;
    }

    /// Returns the new arc.
    int insertAfter(int arc, int site);
    /// For an arc with neighbours on both sides.
    void erase(int arc);

private:
    struct Node {
        Arc arc;
        int parent = kNone;
        int lower = kNone;
        int upper = kNone;
    };

    static std::uint32_t priorityOf(int node);
    int& linkTo(int node);
    void rotateUp(int node);

    std::vector<Node> nodes_;
    int root_ = 0;
};

} // namespace Mosa::Geom
