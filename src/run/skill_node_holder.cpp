/*
 * Keeps a node's counter, links and next nodes in step with its points. The links are refreshed
 * every frame, but changing the points only rewrites the counter; the next nodes open when
 * `checkNode` is called afterwards.
 */
#include "run/skill_node_holder.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/master_skill_tree.h"
#include "run/skill_link.h"
#include "tiles/show_tool_tip.h"

namespace vell {
namespace {

constexpr float kLockedAlpha = 0.5f;

} // namespace

void SkillNodeHolder::onStart() {
    masterTree = object()->getInParent<MasterSkillTree>();
    sibling<ShowToolTip>()->setSkillToolTip(node->nodeIndex);
}

void SkillNodeHolder::onUpdate() {
    drawLink(lineRenderer, nextNode);
    // A splitting node keeps its second link up to date throughout, another node only until it is
    // highlighted.
    if (splittingNode || !highlightNextNode) drawLink(lineRenderer2, nextNode2);
}

void SkillNodeHolder::drawLink(Ref<SkillLink> link, Ref<SkillNodeHolder> next) const {
    if (!link || !next) return;
    link->startColor = highlightNextNode ? c3 : c1;
    link->endColor = highlightNextNode ? c4 : c2;
    // Both nodes share a parent, so the difference of their local positions leads from this one to
    // the next.
    link->end = next->object()->localPosition() - object()->localPosition();
}

void SkillNodeHolder::checkNode() {
    const bool full = isFull();
    if (full) highlightNextNode = true;
    for (const Ref<SkillNodeHolder> next : {nextNode, nextNode2}) {
        if (!next) continue;
        if (full) next->allowUpgrade = true;
        next->background->sprite = full ? activatedBkg : deactivatedBkg;
        next->background->color = next->icon->color = colors::kWhite.withAlpha(full ? 1 : kLockedAlpha);
    }
}

void SkillNodeHolder::clickNode() {
    masterTree->inspectNode(icon->sprite, nodeID, node, allowUpgrade);
}

void SkillNodeHolder::setPointsInNode(int value) {
    pointsInNode = value;
    updateNode();
}

void SkillNodeHolder::updateNode() {
    // Two points out of five read "2/ 5".
    upgradeAmt->text = fmt::format("{}/ {}", pointsInNode, amtUpgradeTimes);
}

} // namespace vell
