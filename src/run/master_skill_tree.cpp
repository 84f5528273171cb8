/*
 * Loads the three skill branches, shows the selected node and spends points on it. LoadTree()
 * sorts each branch's holders by nodeID, then pairs them by position with the saved points, so an
 * ID, a holder's position and an index into the points must agree. inspectNode() stores the
 * selection that investNode() spends on, so an inspection has to come first. Unspent points are
 * kept in the preferences, invested ones in the save data, one list per branch.
 */
#include "run/master_skill_tree.h"

#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "run/skill_node_holder.h"
#include "run/top_bar.h"
#include "run/unlocks.h"
#include "services/error_messages.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/sound_manager.h"

#include <array>

namespace vell {
namespace {

// A minimum length for a branch's point list, not a cap: shorter lists are padded with zeros and
// longer ones kept. A branch with more holders than entries would make points.at() throw while
// loading.
constexpr int kMaxNodesInBranch = 99;
constexpr int kPointsRow = 83;
constexpr std::array kCategories{skillNodeCategory::attack, skillNodeCategory::intelligence,
                                 skillNodeCategory::leadership};

// Without a sound manager the clip is skipped.
void play(const Sound* clip) {
    if (RunData::soundManager) RunData::soundManager->playSingleSfx(clip);
}

} // namespace

// The Branch holds references to the member lists, so what callers write through it changes this
// component. Any category other than attack and intelligence gets the leadership branch.
MasterSkillTree::Branch MasterSkillTree::branch(skillNodeCategory category) {
    if (category == skillNodeCategory::attack)
        return {listOfAtkSkillNodes, ptsInAtkSkillNodes, save::kPtsInAtkSkillNodes};
    if (category == skillNodeCategory::intelligence)
        return {listOfIntSkillNodes, ptsInIntSkillNodes, save::kPtsInIntSkillNodes};
    return {listOfLdrSkillNodes, ptsInLdeSkillNodes, save::kPtsInLdeSkillNodes};
}

// LoadSkillNodeData() has to run before the three branch loads, because they match holders to
// points by position. The order of the branches among themselves does not matter.
void MasterSkillTree::LoadTree() {
    readPoints();
    nodeInspectWindow->setActive(false);
    LoadSkillNodeData();
    loadIntNodes();
    loadLdrNodes();
    loadAtkNodes();
    hasBeenLoaded = true;
}

void MasterSkillTree::LoadSkillNodeData() {
    for (const skillNodeCategory category : kCategories)
        std::ranges::sort(branch(category).holders, {},
                          [](Ref<SkillNodeHolder> holder) { return holder->nodeID; });
}

void MasterSkillTree::loadBranch(skillNodeCategory category) {
    // The const covers the Branch only; its members are references, so the assignment below still
    // replaces the branch's own list.
    const auto [holders, points, saveKey] = branch(category);
    points = saveData().load(saveKey);
    if (countOf(points) < kMaxNodesInBranch) points.resize(kMaxNodesInBranch);

    for (int id = 0; id < countOf(holders); ++id) {
        SkillNodeHolder& holder = *holders[id];
        // The first node is opened here whatever was saved, and before checkNode() looks at it.
        if (id == 0) holder.allowUpgrade = true;
        // With amtUpgradeTimes at 3, a saved 7 becomes 3 and a saved -1 becomes 0. The corrected
        // list is written back only when a point is next invested in this branch.
        points.at(id) = std::clamp(points.at(id), 0, holder.amtUpgradeTimes);
        holder.setPointsInNode(points[id]);
        holder.checkNode();
    }
}

// Adds up points, not nodes: two matching nodes holding 2 and 3 points give 5.
int MasterSkillTree::countNodesOfType(skillNodeType nodeType) const {
    int count = 0;
    for (const auto* holders : {&listOfIntSkillNodes, &listOfAtkSkillNodes, &listOfLdrSkillNodes}) {
        for (const Ref<SkillNodeHolder> holder : *holders) {
            if (holder->node->nodeType == nodeType) count += holder->pointsInNode;
        }
    }
    return count;
}

// ID must be the node's position in its sorted branch, or at() throws. The node pointer is kept
// for investNode(), so it must stay valid while the window is open.
void MasterSkillTree::inspectNode(const Sprite* icon, int ID, SkillNode* node, bool canUpg) {
    play(clickNode);
    RunData::localization->translateText(nodeWindowDesc, node->nodeIndex, langugeType::NODEDESC);
    nodeIcon->sprite = icon;
    heldID = ID;
    heldNode = node;
    nodeInspectWindow->setActive(true);

    const bool full = branch(node->nodeCategory).holders.at(ID)->isFull();
    acceptUpgPtsBtn->setActive(canUpg && !full);
    // Being locked takes precedence over being full; a node that can take a point gets an empty
    // text.
    nodeWindowDisclaimer->text = !canUpg ? uiText("skillTree.locked") : full ? uiText("skillTree.full") : "";
}

void MasterSkillTree::investNode() {
    readPoints();
    if (ptsToSpend <= 0) {
        if (RunData::errorMessages) RunData::errorMessages->showErrorMsg(ErrorRow::NoSkillPoints);
        return;
    }
    // Lowers the count first and stores the result, so 3 points leave 2 both in memory and in the
    // preferences.
    preferences().setInt(pref::kSkillTreePoints, --ptsToSpend);
    showPoints();
    if (ptsToSpend == 0 && RunData::topBar) RunData::topBar->enableSkillTreeFx(false);
    play(acceptNode);
    logUsageEvent("UnlockedSkillNode");

    const auto [holders, points, saveKey] = branch(heldNode->nodeCategory);
    SkillNodeHolder& holder = *holders.at(heldID);
    if (!holder.isFull()) {
        ++points[heldID];
        holder.addPointToNode();
        holder.checkNode();
        // The window stays open after an investment, so the button has to go once the last point
        // fits.
        if (holder.isFull()) acceptUpgPtsBtn->setActive(false);
        saveData().save(saveKey, points);
    }
    learnNodeFxCreate(holder.object()->position(), holder.object());
}

void MasterSkillTree::learnNodeFxCreate(Vec3 pos, Ref<Object> trans) const {
    learnNodeFx->instantiateAt(pos, trans);
    play(upgradeSfx);
}

void MasterSkillTree::closeNodeWindow() {
    nodeInspectWindow->setActive(false);
    if (RunData::soundManager) RunData::soundManager->clickBack();
}

void MasterSkillTree::clearIntNodeData() {
    for (const skillNodeCategory category : kCategories) saveData().deleteKey(branch(category).saveKey);
    preferences().deleteKey(pref::kSkillTreePoints);
}

// Writes a plain English label; the next showPoints() puts the translated one back.
void MasterSkillTree::debugGiveSkillPts() {
    preferences().setInt(pref::kSkillTreePoints, ++ptsToSpend);
    ptsToSpendTxt->text = fmt::format("Points to Spend: {}", ptsToSpend);
}

// The end of a run adds points while the tree is loaded; saving a stale count would lose them.
void MasterSkillTree::readPoints() {
    ptsToSpend = unspentSkillPoints();
    showPoints();
}

void MasterSkillTree::showPoints() {
    const std::string label =
        RunData::localization->translateandReturnString(ptsToSpendTxt, kPointsRow, langugeType::UI);
    ptsToSpendTxt->text = fmt::format("{}: {}", label, ptsToSpend);
}

} // namespace vell
