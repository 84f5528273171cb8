/*
 * Builds a panel for a key and fills it with buttons for the actions offered under that key. An
 * offer is a DeveloperAction component on its owner. The panel's ActionList goes through the
 * active ones in each update, picks those with its key and rebuilds its buttons when the selection
 * has changed.
 */
#include "scenes/theme/developer_panel.h"

namespace vell::theme {
namespace {

constexpr Vec2 kButtonSize{230, 44};
constexpr float kGap = 6;
constexpr float kMargin = 16;
constexpr float kColumns = 2;
// Two columns of 236 less the gap after the last one, which gives 466.
constexpr float kInnerWidth = kColumns * (kButtonSize.x + kGap) - kGap;

struct DeveloperAction : Listed<DeveloperAction> {
    std::string caption;
    std::function<void()> run;
    Key key = Key::L;
};

/// Keeps a button under its object for each action on offer.
class ActionList : public Component {
public:
    explicit ActionList(Key key) : key_(key) {}

    // Lists at once, so that the panel does not open with the buttons of an earlier time.
    void onEnable() override { onUpdate(); }
    void onUpdate() override {
        std::vector<Ref<DeveloperAction>> offered;
        for (DeveloperAction* action : DeveloperAction::allActive()) {
            if (action->key == key_) offered.push_back(action);
        }
        // Rebuilding in each update would destroy buttons under the pointer and lose their hover
        // and press. The offers themselves are compared, so a caption changed later does not show.
        if (offered == listed_) return;
        listed_ = std::move(offered);
        object()->destroyChildren();
        for (const Ref<DeveloperAction> action : listed_) {
            developerButton(object(), action->caption)->clicked.connect([action] {
                // The offer may vanish between the last rebuild and the click, so the reference is
                // tested first.
                if (action) action->run();
            });
        }
    }

private:
    Key key_;
    std::vector<Ref<DeveloperAction>> listed_;
};

} // namespace

DeveloperPanel developerPanel(Key key) {
    // The two panels take opposite corners, so that both can be open.
    const Vec2 corner = key == Key::L ? anchor::kTopLeft : anchor::kTopRight;
    const Vec2 offset{key == Key::L ? kGap : -kGap, -kTopBarHeight - kGap};
    const Ref<Object> root = panel(canvas("DeveloperCanvas", order::kDeveloper), "DeveloperPanel",
                                   {corner, offset, {kInnerWidth + 2 * kMargin, 0}}, "UI/panel_iron")
                                 ->object();
    root->setActive(false);
    const Ref<LineLayout> parts = root->add<LineLayout>(LineLayout::Direction::Column, kGap);
    parts->padding = Insets::all(kMargin);
    // The panel is created with a height of 0 and gets its real one from its parts.
    parts->fitHeight = true;

    label(root, Type::Heading, {}, sized(kInnerWidth, 28))->text = "Developer";
    const Ref<LineLayout> header = column(root, "Header", sized(kInnerWidth, 0), kGap);
    header->fitHeight = true;
    const Ref<Object> actions = box(root, "Actions", sized(kInnerWidth, 0));
    actions->add<GridLayout>(kButtonSize, Vec2{kGap})->fitHeight = true;
    actions->add<ActionList>(key);
    return {root, header->object()};
}

void offerDeveloperAction(Ref<Object> owner, std::string caption, std::function<void()> action, Key key) {
    const Ref<DeveloperAction> offer = owner->add<DeveloperAction>();
    offer->caption = std::move(caption);
    offer->run = std::move(action);
    offer->key = key;
}

Ref<Button> developerButton(Ref<Object> parent, const std::string& caption) {
    const Ref<Button> made = button(parent, caption, {}, sized(kButtonSize.x, kButtonSize.y));
    const Ref<Text> text = made->object()->getInChildren<Text>();
    // Replaces the heading type that button() gives. The text follows separately, as plain words
    // instead of a label's name.
    setType(*text, Type::Body);
    text->text = caption;
    return made;
}

} // namespace vell::theme
