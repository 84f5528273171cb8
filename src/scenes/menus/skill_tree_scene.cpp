/*
 * Builds the skill tree overlay from the plan in "Tuning/skill_tree". Each of the three branches
 * becomes a list of SkillNodeHolders in MasterSkillTree, joined by links, and a node's ID is its
 * index in that list; the links, the inspect window and the ring around the inspected node all
 * rely on this. Clicks on nodes go to their holders, investing and closing the node window go to
 * MasterSkillTree, and closing the whole view goes through SkillTreeController.
 */
#include "run/developer_probes.h"
#include "run/skill_link.h"
#include "run/skill_node_holder.h"
#include "run/skill_tree_controller.h"
#include "scenes/catalog.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/theme/overlay_window.h"
#include "services/ui_behaviours.h"
#include "tiles/show_tool_tip.h"

namespace vell {
namespace {

using namespace theme;

constexpr Vec2 kNodeSize{76, 76};
// Shared by the node window and the hint, which take turns in this place.
constexpr Place kInspectPlace{anchor::kCenter, {0, -292}, {760, 116}};

/// Where one node hangs. Its position in its branch's list is its `nodeID`.
struct NodePlan {
    SkillNode* node = nullptr;
    const Sprite* icon = nullptr;
    // Optional in the data; a node that doesn't give it can be upgraded once.
    int amtUpgradeTimes = 1;
    /// From the middle of the screen.
    Vec2 position{};
    /// The IDs of the one or two nodes that it opens.
    std::vector<int> next;

    void read(Fields& fields) {
        fields.require("node", node);
        fields.require("icon", icon);
        fields.read("amtUpgradeTimes", amtUpgradeTimes);
        fields.require("position", position);
        fields.read("next", next);
        // A holder has room for two successors, `nextNode` and `nextNode2`, so a third would be
        // lost. An absent or empty list is fine and marks the end of a path.
        if (next.size() > 2) fields.fail("next", "names more than two nodes");
    }
};

// All three lists are required. They also need at least one node each, because `buildBranch` hangs
// the heading on the first.
struct TreePlan {
    std::vector<NodePlan> attack;
    std::vector<NodePlan> intelligence;
    std::vector<NodePlan> leadership;

    void read(Fields& fields) {
        fields.require("attack", attack);
        fields.require("intelligence", intelligence);
        fields.require("leadership", leadership);
    }
};

/// Keeps its object on the node that the window shows.
class InspectedMark : public Component {
public:
    InspectedMark(Ref<MasterSkillTree> tree, Ref<Image> ring) : tree_(tree), ring_(ring) {}

    void onLateUpdate() override {
        // Switches the image and not the object that carries this component, which has to keep
        // getting late updates in order to show the ring again.
        ring_->setEnabled(tree_->nodeInspectWindow->activeSelf());
        // The held node is looked at only while its window is open; before the first click there
        // may be none.
        if (!ring_->enabled()) return;
        // `heldID` works as an index because `buildBranch` hands out IDs in list order. The
        // position is taken anew each frame, so the ring follows when another node is picked.
        object()->setPosition(
            tree_->branch(tree_->heldNode->nodeCategory).holders.at(tree_->heldID)->object()->position());
    }

private:
    Ref<MasterSkillTree> tree_;
    Ref<Image> ring_;
};

// `id` must be the index that the holder is about to get in its branch. It also completes the
// object's name: in a branch named "attack", the third node is "attack2".
Ref<SkillNodeHolder> buildNode(Ref<Object> parent, int id, const NodePlan& plan) {
    const Ref<Button> button =
        blankButton(parent, parent->name + std::to_string(id), {anchor::kCenter, plan.position, kNodeSize});
    const Ref<SkillNodeHolder> holder = button->object()->add<SkillNodeHolder>();
    button->object()->add<ShowToolTip>()->noMouseOverSfx = true;
    button->clicked.connect(holder, &SkillNodeHolder::clickNode);
    holder->nodeID = id;
    holder->node = plan.node;
    holder->amtUpgradeTimes = plan.amtUpgradeTimes;
    // True for exactly two successors. `buildBranch` reads it back to decide whether to make a
    // second link.
    holder->splittingNode = plan.next.size() == 2;
    holder->activatedBkg = resources().sprite("SkillTree/socket_open");
    holder->deactivatedBkg = resources().sprite("SkillTree/socket_locked");
    holder->c1 = kIronLight.withAlpha(0.45f);
    holder->c2 = kIron.withAlpha(0.35f);
    holder->c3 = kGood;
    holder->c4 = kGiltLight;

    // A dimmed node is half clear, and the links would show through it.
    const Ref<Object> face = buttonFace(button);
    picture(face, "SkillTree/socket_locked", filling(), colors::kBlack);
    holder->background = picture(face, "SkillTree/socket_open", filling());
    holder->icon = picture(face, "", filling(Insets::all(9)));
    // The plan holds the sprite itself and not its name, so it is set directly instead of through
    // `picture`.
    holder->icon->sprite = plan.icon;
    const Ref<Object> plate = picture(face, "UI/bar_track", {anchor::kBottom, {0, -8}, {48, 22}})->object();
    holder->upgradeAmt = label(plate, Type::Number, {}, filling());
    holder->upgradeAmt->fontSize = kSmallestText;
    return holder;
}

// Fixes just the starting point. `from` can be a node's position unchanged, because the layer and
// the nodes' parent fill the same area and both measure from its centre.
Ref<SkillLink> buildLink(Ref<Object> layer, Vec2 from) {
    const Ref<SkillLink> link = box(layer, "Link", {anchor::kCenter, from, {}})->add<SkillLink>();
    link->width = 5;
    return link;
}

void buildBranch(Ref<MasterSkillTree> tree, skillNodeCategory category, const std::vector<NodePlan>& plans) {
    const std::string name(enumName(category));
    const Ref<Object> root = box(tree->object(), name, filling());
    // Made before the nodes, so that the links run beneath them.
    const Ref<Object> links = box(root, "Links", filling());
    // Centred 66 units below the first node. Half the node is 38 and half the heading 15, which
    // leaves a gap of 13. An empty branch throws here.
    label(root, Type::Heading, "skillTree." + name,
          {anchor::kCenter, plans.at(0).position - Vec2{0, 66}, {240, 30}});

    std::vector<Ref<SkillNodeHolder>>& holders = tree->branch(category).holders;
    // The count is taken before the new holder is added, so the IDs run 0, 1, 2 and match the
    // indexes.
    for (const NodePlan& plan : plans) holders.push_back(buildNode(root, countOf(holders), plan));
    // A second pass, because a node may open one that comes later in the list: with `next` of {1,
    // 2}, node 0 needs two holders that don't exist until the first pass is over.
    for (const Ref<SkillNodeHolder> holder : holders) {
        const NodePlan& plan = plans[holder->nodeID];
        if (plan.next.empty()) continue;
        // IDs count within this branch, so a link can't lead into another one. An ID beyond the
        // list throws.
        holder->nextNode = holders.at(plan.next[0]);
        holder->lineRenderer = buildLink(links, plan.position);
        if (!holder->splittingNode) continue;
        holder->nextNode2 = holders.at(plan.next[1]);
        holder->lineRenderer2 = buildLink(links, plan.position);
    }
}

void buildInspectWindow(Ref<MasterSkillTree> tree) {
    const Ref<Object> window = tree->nodeInspectWindow =
        panel(tree->object(), "NodeWindow", kInspectPlace)->object();
    tree->nodeIcon = picture(window, "", {anchor::kLeft, {26, 0}, {72, 72}});
    // The insets keep the text clear of its neighbours: the icon ends 98 units from the left, and
    // the widest thing on the right ends 270 from that edge.
    tree->nodeWindowDesc = label(window, Type::Body, {}, filling({116, 14, 280, 14}), anchor::kLeft);
    tree->nodeWindowDesc->fontSize = 20;
    // Shares the right end of the window with the invest button: this text covers 40 to 270 units
    // from the edge and the button 50 to 250, so the two would overlap if shown together.
    tree->nodeWindowDisclaimer = label(window, Type::Body, {}, {anchor::kRight, {-40, 0}, {230, 80}});
    tree->nodeWindowDisclaimer->color = kGiltLight;
    const Ref<Button> invest = button(window, "InvestPoint", "skillTree.invest",
                                      {anchor::kRight, {-50, 0}, {200, 56}}, ButtonKind::Main);
    invest->clicked.connect(tree, &MasterSkillTree::investNode);
    tree->acceptUpgPtsBtn = invest->object();
    closeButton(window, "CloseNodeWindow")->clicked.connect(tree, &MasterSkillTree::closeNodeWindow);

    const Ref<Text> hint = label(tree->object(), Type::Body, "skillTree.hint", kInspectPlace);
    hint->color = kIronLight;
    // Tied to the window's own state, so code that opens or closes the window needn't think of the
    // hint.
    showWhile(hint->object(), [window] { return !window->activeSelf(); });
}

void buildLearnEffect(Ref<Object> effect) {
    ParticleStyle sparks;
    sparks.sprite = resources().sprite("Particles/star");
    sparks.burst = 26;
    sparks.lifetime = {0.5f, 1};
    sparks.speed = {90, 240};
    sparks.drag = 2.5f;
    sparks.size = {12, 28};
    sparks.spin = {-200, 200};
    sparks.startColor = kGiltLight;
    sparks.endColor = kGilt.withAlpha(0);
    effect->add<ParticleSystem>(sparks);
    // All sparks start in one burst and live for 1 second at most, so the effect is removed when
    // the last has gone. Taking the time from the style keeps the two equal if the lifetime
    // changes.
    effect->add<TimedDestroy>(sparks.lifetime.y);
}

void offerDeveloperActions(Ref<MasterSkillTree> tree, SkillNode* sample) {
    const Ref<Object> view = tree->object();
    const Ref<FindNodeTypeCountTest> probe = view->add<FindNodeTypeCountTest>();
    probe->masterTree = tree;
    probe->nodeToFindCount = sample;
    offerDeveloperAction(view, "Give a skill point", [tree] { tree->debugGiveSkillPts(); });
    offerDeveloperAction(view, "Clear the skill tree", [tree] { tree->clearIntNodeData(); });
    offerDeveloperAction(view, "Log health points", [probe] { probe->findCountOfNodeUpgs(); });
}

} // namespace

void buildSkillTreeScene() {
    const Ref<Object> screen = canvas("SkillTreeCanvas", order::kOverlay);
    // Sits on the canvas, above the view, so that it stays active while the view is switched off.
    const Ref<SkillTreeController> controller = screen->add<SkillTreeController>();
    const Ref<Object> view = controller->skillTree = shade(screen, "SkillTreeView")->object();
    view->setActive(false);
    fadeInWhenShown(view);
    stackWhenShown(view, Overlay::SkillTree);
    backdrop(view, "Backdrops/skill_tree");
    addMotes(view, Color::hex(0xb8a0ff), {1680, 720});

    const Ref<MasterSkillTree> tree = controller->masterNode = view->add<MasterSkillTree>();
    tree->learnNodeFx = resources().definePrefab("LearnNodeEffect", buildLearnEffect);
    tree->clickNode = resources().sound("Interface/select");
    tree->acceptNode = resources().sound("Interface/skill_point");
    tree->upgradeSfx = resources().sound("Interface/learn");

    // Made before the branches so that the glow lies behind the nodes. Their holders don't exist
    // yet, which does no harm, as the mark asks for them only once the node window is open.
    const Ref<Image> ring = light(view, "UI/glow", sized(190, 190), kGiltLight);
    ring->object()->add<InspectedMark>(tree, ring);
    const TreePlan& plan = *resources().load<TreePlan>("Tuning/skill_tree");
    buildBranch(tree, skillNodeCategory::attack, plan.attack);
    buildBranch(tree, skillNodeCategory::intelligence, plan.intelligence);
    buildBranch(tree, skillNodeCategory::leadership, plan.leadership);
    buildInspectWindow(tree);

    // Negative because heights grow upwards: 12 units below the top bar.
    constexpr float kTop = -kTopBarHeight - 12;
    ribbon(view, "topBar.skillTree", {anchor::kTop, {0, kTop + 4}, {380, 56}});
    const Ref<Object> points =
        panel(view, "SkillPoints", {anchor::kTopLeft, {16, kTop}, {260, 52}}, "UI/panel_plain")->object();
    picture(points, "Icons/star", {anchor::kLeft, {14, 0}, {30, 30}}, kGiltLight);
    tree->ptsToSpendTxt = label(points, Type::Number, {}, filling({54, 0, 8, 0}), anchor::kLeft);
    tree->ptsToSpendTxt->fontSize = 21;
    button(view, "CloseSkillTree", "heroSelect.back", {anchor::kTopRight, {-16, kTop}, {160, 52}})
        ->clicked.connect([controller] { controller->enableSkillTreeView(false); });
    offerDeveloperActions(tree, plan.attack.at(0).node);
}

} // namespace vell
