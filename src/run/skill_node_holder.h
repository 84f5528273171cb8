#pragma once

#include "services/prelude.h"

namespace vell {

class MasterSkillTree;
class SkillLink;
struct SkillNode;

/// One node of the skill tree on screen: its points, and the links to the nodes that it opens once it is
/// full. It lies under a `MasterSkillTree`, shares its parent with its next nodes, and its object carries a
/// `ShowToolTip`.
class SkillNodeHolder : public Component {
public:
    /// Opens the next nodes when this one is full, and dims them otherwise.
    void checkNode();
    void clickNode();
    void addPointToNode() { setPointsInNode(pointsInNode + 1); }
    void setPointsInNode(int value);
    void updateNode();
    int getNodeID() const { return nodeID; }
    int getPtsInNode() const { return pointsInNode; }
    bool isFull() const { return pointsInNode == amtUpgradeTimes; }

    void onStart() override;
    void onUpdate() override;

    /// Its position in its branch: from 0, without gaps.
    int nodeID = 9999;
    int pointsInNode = 0;
    /// The most points that it takes.
    int amtUpgradeTimes = 0;
    bool splittingNode = false;
    bool highlightNextNode = false;
    /// It may receive points.
    bool allowUpgrade = false;
    SkillNode* node = nullptr;
    Ref<MasterSkillTree> masterTree;

    // All four are optional.
    Ref<SkillNodeHolder> nextNode;
    Ref<SkillLink> lineRenderer;
    Ref<SkillNodeHolder> nextNode2;
    Ref<SkillLink> lineRenderer2;

    Ref<Text> upgradeAmt;
    Ref<Image> background;
    Ref<Image> icon;
    // The backgrounds that it gives its next nodes.
    const Sprite* deactivatedBkg = nullptr;
    const Sprite* activatedBkg = nullptr;
    // A link runs from `c1` to `c2` until the node is full, and then from `c3` to `c4`.
    Color c1{0.5f, 0.5f, 0.5f, 0.3f};
    Color c2{1, 1, 1, 0};
    Color c3 = colors::kGreen;
    Color c4{1, 1, 1, 0};

private:
    void drawLink(Ref<SkillLink> link, Ref<SkillNodeHolder> next) const;
};

} // namespace vell
