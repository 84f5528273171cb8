/*
 * Keeps the arcs in one vector whose indices serve as list links, tree links and arc numbers. The
 * tree's in-order sequence equals the list from bottom to top, and rotations change its shape but
 * not that order. insertAfter hangs a new leaf and lifts it by priority; erase sinks a node until
 * it can be cut out.
 */
#include "grid/geometry/beach_line.h"

namespace Mosa::Geom {

BeachLine::BeachLine(int firstSite, int siteCount) {
    // The first site makes one arc and each later one at most two, so ten sites need no more than
    // 19.
    nodes_.reserve(2 * static_cast<std::size_t>(siteCount));
    nodes_.push_back({.arc = {.site = firstSite}});
}

int BeachLine::insertAfter(int arc, int site) {
    const int added = static_cast<int>(nodes_.size());
    const int next = nodes_[arc].arc.next;
    nodes_.push_back({.arc = {.site = site, .prev = arc, .next = next}});
    nodes_[arc].arc.next = added;
    if (next != kNone) nodes_[next].arc.prev = added;

    // Of two neighbours in a search tree, one always has the branch towards the other free.
    const bool underArc = nodes_[arc].upper == kNone;
    (underArc ? nodes_[arc].upper : nodes_[next].lower) = added;
    nodes_[added].parent = underArc ? arc : next;
    while (added != root_ && priorityOf(added) > priorityOf(nodes_[added].parent)) rotateUp(added);
    return added;
}

void BeachLine::erase(int arc) {
    const Node& node = nodes_[arc];
    nodes_[node.arc.prev].arc.next = node.arc.next;
    nodes_[node.arc.next].arc.prev = node.arc.prev;

    // Lifting the child of higher priority keeps the heap order among the nodes that stay. The
    // reference `node` holds because rotations do not resize the vector.
    while (node.lower != kNone && node.upper != kNone) {
        rotateUp(priorityOf(node.lower) > priorityOf(node.upper) ? node.lower : node.upper);
    }
    const int child = node.lower != kNone ? node.lower : node.upper;
    linkTo(arc) = child;
    if (child != kNone) nodes_[child].parent = node.parent;
}

/// A hash in place of a random draw, which would disturb the grid's seeded sequence.
std::uint32_t BeachLine::priorityOf(int node) {
    std::uint32_t bits = static_cast<std::uint32_t>(node) * 0x9e3779b1u;
    bits = (bits ^ bits >> 15) * 0x85ebca6bu;
    return bits ^ bits >> 13;
}

int& BeachLine::linkTo(int node) {
    if (node == root_) return root_;
    Node& parent = nodes_[nodes_[node].parent];
    return parent.lower == node ? parent.lower : parent.upper;
}

void BeachLine::rotateUp(int node) {
    const int parent = nodes_[node].parent;
    const bool isLower = nodes_[parent].lower == node;
    int& inner = isLower ? nodes_[node].upper : nodes_[node].lower;

    // This must come before the parent's own link is changed, since linkTo follows that link to
    // find the slot.
    linkTo(parent) = node;
    nodes_[node].parent = nodes_[parent].parent;
    (isLower ? nodes_[parent].lower : nodes_[parent].upper) = inner;
    if (inner != kNone) nodes_[inner].parent = parent;
    inner = parent;
    nodes_[parent].parent = node;
}

} // namespace Mosa::Geom
