/*
 * Assembles engine objects and components into ready-made interface parts. Most of the functions
 * rest on `box`, which creates an object and places it, and larger parts are composed of smaller
 * ones: a dialog is a shade, a panel and a ribbon, and a ribbon is a picture with a label. What
 * must go on after building, such as fading in or following a condition, is left to components on
 * the objects.
 */
#include "scenes/theme/widgets.h"

#include "services/ui_behaviours.h"

namespace vell::theme {
namespace {

constexpr float kScrollBarWidth = 8;
constexpr float kScrollBarGap = 6;
constexpr float kFadeInTime = 0.16f;

// Keeps the condition for as long as it lives, so whatever that captures must last as long. The
// state is set anew in each late update, which overrides a `setActive` made elsewhere.
class ShownWhile : public Component {
public:
    ShownWhile(Ref<Object> subject, std::function<bool()> condition)
        : subject_(subject), condition_(std::move(condition)) {}

    void onLateUpdate() override { subject_->setActive(condition_()); }

private:
    Ref<Object> subject_;
    std::function<bool()> condition_;
};

} // namespace

Ref<Object> canvas(std::string name, int drawOrder) {
    const Ref<Object> root = Object::create(std::move(name));
    root->add<Canvas>(drawOrder)->fit();
    return root;
}

Ref<Object> box(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> object = Object::create(std::move(name), parent);
    // A margin takes precedence: `at`, `offset` and `size` are then ignored.
    if (place.margin) {
        object->stretch(*place.margin);
    } else {
        object->place(place.at, place.offset, place.size);
    }
    return object;
}

Ref<LineLayout> row(Ref<Object> parent, std::string name, const Place& place, float spacing) {
    return box(parent, std::move(name), place)->add<LineLayout>(LineLayout::Direction::Row, spacing);
}

Ref<LineLayout> column(Ref<Object> parent, std::string name, const Place& place, float spacing) {
    return box(parent, std::move(name), place)->add<LineLayout>(LineLayout::Direction::Column, spacing);
}

Ref<ScrollView> scrollArea(Ref<Object> parent, std::string name, const Place& place) {
    const Ref<Object> area = box(parent, std::move(name), place);
    // Invisible, but it lets the whole area catch the pointer, including the gaps between the
    // contents.
    area->add<Image>(nullptr, colors::kClear)->catchesPointer = true;
    area->add<Clip>();
    const Ref<ScrollView> view = area->add<ScrollView>();

    view->content = Object::create("Content", area);
    // Both anchors lie on the top edge, so the width follows the view while the height starts at 0
    // and has to come from a layout. The right side gives up 8 + 6 = 14 to the bar.
    view->content->setAnchors({anchor::kTopLeft, anchor::kTopRight, anchor::kTopLeft});
    view->content->setOffsets({}, {-kScrollBarWidth - kScrollBarGap, 0});

    const Ref<Object> track = Object::create("ScrollBar", area);
    track->setAnchors({anchor::kBottomRight, anchor::kTopRight});
    track->setOffsets({-kScrollBarWidth, 0}, {});
    view->thumb = picture(track, "UI/bar_fill", filling(), kGilt)->object();
    return view;
}

Ref<Image> picture(Ref<Object> parent, std::string_view sprite, const Place& place, Color tint) {
    const Ref<Object> object = box(parent, sprite.empty() ? "Picture" : std::string(sprite), place);
    const Ref<Image> image = object->add<Image>(sprite.empty() ? nullptr : resources().sprite(sprite), tint);
    // A sprite with a border is left to stretch. The null test must come first, and it also gives
    // an empty holder `Contain` before its picture is known.
    if (!image->sprite || image->sprite->border == Insets{}) image->fit = Image::Fit::Contain;
    return image;
}

Ref<Image> backdrop(Ref<Object> parent, std::string_view sprite) {
    const Ref<Image> image = picture(parent, sprite, filling());
    image->fit = Image::Fit::Cover;
    return image;
}

Ref<Image> panel(Ref<Object> parent, std::string name, const Place& place, std::string_view sprite) {
    const Ref<Image> image = box(parent, std::move(name), place)->add<Image>(resources().sprite(sprite));
    image->catchesPointer = true;
    return image;
}

Ref<Image> shade(Ref<Object> parent, std::string name, float darkness) {
    const Ref<Image> image =
        box(parent, std::move(name), filling())->add<Image>(nullptr, kOutline.withAlpha(darkness));
    image->catchesPointer = true;
    return image;
}

Ref<Text> label(Ref<Object> parent, Type type, const Caption& caption, const Place& place, Vec2 alignment) {
    const Ref<Object> object = box(parent, caption.name.empty() ? "Label" : caption.name, place);
    const Ref<Text> text = object->add<Text>();
    setType(*text, type);
    text->alignment = alignment;
    // A caption made from a label keeps `row` at -1, and one made from a row has no name, so at
    // most one translator is added. `{}` gets none, which leaves the text to whoever fills it in.
    // Row 0 is a valid row.
    if (!caption.name.empty()) object->add<QuickTranslate>(caption.name);
    if (caption.row >= 0) object->add<QuickTranslate>(caption.row, caption.kind);
    return text;
}

Ref<Text> ribbon(Ref<Object> parent, const Caption& caption, const Place& place) {
    const Ref<Object> banner = picture(parent, "UI/ribbon", place)->object();
    const Ref<Text> text = label(banner, Type::Heading, caption, filling({44, 12, 44, 4}));
    text->fontSize = 24;
    text->wrap = false;
    return text;
}

Ref<Slider> bar(Ref<Object> parent, std::string name, Color color, const Place& place) {
    const Ref<Object> track = box(parent, std::move(name), place);
    track->add<Image>(resources().sprite("UI/bar_track"));
    const Ref<Slider> slider = track->add<Slider>();
    // The fill lies in a box that is 2 smaller on every side, so even a full bar leaves the rim of
    // the track in view.
    slider->fill =
        picture(box(track, "Travel", filling(Insets::all(2))), "UI/bar_fill", filling(), color)->object();
    return slider;
}

Dialog dialog(Ref<Object> parent, const std::string& name, const Caption& title, Vec2 size, Vec2 offset) {
    constexpr float kRibbonHeight = 56;
    Dialog window;
    window.root = shade(parent, name)->object();
    window.root->setActive(false);
    fadeInWhenShown(window.root);
    window.panel = panel(window.root, name + "Panel", {anchor::kCenter, offset, size})->object();
    // The ribbon leaves 50 free on each side until it reaches its limit: a window 480 wide gets
    // 380, and one of 700 gets 440. It rises 56 * 0.42, about 23.5, above the panel, and the
    // remaining 32.5 fit within `kDialogHeader`.
    const Vec2 ribbonSize{std::min(size.x - 100, 440.0f), kRibbonHeight};
    window.title = ribbon(window.panel, title, {anchor::kTop, {0, kRibbonHeight * 0.42f}, ribbonSize});
    return window;
}

Ref<Button> closeButton(Ref<Object> panel, std::string name) {
    // The positive offset pushes the button 14 out past the corner, both to the right and upwards.
    return iconButton(panel, std::move(name), "Icons/close", {anchor::kTopRight, {14, 14}, {48, 48}});
}

void fadeInWhenShown(Ref<Object> object) {
    // A group that is already there is kept, along with its settings.
    if (!object->get<CanvasGroup>()) object->add<CanvasGroup>();
    // The multiplier is a rate, the inverse of the duration: 1 / 0.16 = 6.25.
    object->add<UIWindowFadeIn>()->fadeMultiplier = 1 / kFadeInTime;
}

// The watcher sits on the parent, since nothing runs on a hidden object.
void showWhile(Ref<Object> object, std::function<bool()> condition) {
    // The object must have a parent. It stays hidden until the parent's next late update asks the
    // condition, which does not happen while the parent is hidden itself.
    object->setActive(false);
    object->parent()->add<ShownWhile>(object, std::move(condition));
}

} // namespace vell::theme
