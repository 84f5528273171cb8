#pragma once

#include "run/skill_node.h"

#include <vector>

namespace vell {

class SkillNodeHolder;

/// The three branches of the skill tree, the points in them and the window through which points are spent.
/// Every investment is saved at once, and outlives the run.
///
/// Investing without a point shows the error toast. A saved branch that is too short is padded, and points
/// outside a node's range are clamped.
class MasterSkillTree : public Component {
public:
    void LoadTree();
    /// Orders each branch by `nodeID`.
    void LoadSkillNodeData();
    void loadIntNodes() { loadBranch(skillNodeCategory::intelligence); }
    void loadLdrNodes() { loadBranch(skillNodeCategory::leadership); }
    void loadAtkNodes() { loadBranch(skillNodeCategory::attack); }
    bool checkIfLoaded() const { return hasBeenLoaded; }

    /// The points invested in all nodes of that kind.
    int countNodesOfType(skillNodeType nodeType) const;

    void inspectNode(const Sprite* icon, int ID, SkillNode* node, bool canUpg);
    /// Spends a point on the inspected node.
    void investNode();
    void learnNodeFxCreate(Vec3 pos, Ref<Object> trans) const;
    void closeNodeWindow();

    // For developers

    /// Deletes all that is saved of the tree. What it shows stays until it is loaded again.
    void clearIntNodeData();
    void debugGiveSkillPts();

    void onEnable() override { readPoints(); }

    bool hasBeenLoaded = false;
    int ptsToSpend = 0;
    // The inspected node.
    int heldID = 0;
    SkillNode* heldNode = nullptr;

    // Each branch's holders, and its points by `nodeID`.
    std::vector<Ref<SkillNodeHolder>> listOfIntSkillNodes;
    std::vector<int> ptsInIntSkillNodes;
    std::vector<Ref<SkillNodeHolder>> listOfAtkSkillNodes;
    std::vector<int> ptsInAtkSkillNodes;
    std::vector<Ref<SkillNodeHolder>> listOfLdrSkillNodes;
    std::vector<int> ptsInLdeSkillNodes;

    Ref<Object> nodeInspectWindow;
    Ref<Object> acceptUpgPtsBtn;
    Ref<Text> nodeWindowDesc;
    /// Says why the node cannot take a point.
    Ref<Text> nodeWindowDisclaimer;
    Ref<Text> ptsToSpendTxt;
    Ref<Image> nodeIcon;
    const Prefab* learnNodeFx = nullptr;
    const Sound* clickNode = nullptr;
    const Sound* acceptNode = nullptr;
    const Sound* upgradeSfx = nullptr;

    struct Branch {
        std::vector<Ref<SkillNodeHolder>>& holders;
        std::vector<int>& points;
        std::string_view saveKey;
    };
    Branch branch(skillNodeCategory category);

private:
    void loadBranch(skillNodeCategory category);
    void readPoints();
    void showPoints();
};

} // namespace vell
