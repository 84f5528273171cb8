/*
 * Builds the event window, with the picture on the left and the description above the answers on
 * the right. It only prepares the places and hands them to EventCreator, together with the events,
 * the sounds and the template for an answer. Each answer made from that template carries a
 * LeaveLook, which settles its look once, at start, so the answer's number has to be filled in by
 * then.
 */
#include "scenes/catalog.h"

#include "scenes/lingering_music.h"
#include "scenes/theme/widgets.h"
#include "worldmap/event_creator.h"

namespace vell {
namespace {

using namespace theme;

constexpr Vec2 kWindowSize{1232, 528};
constexpr Vec2 kPictureSize{572, 440};
constexpr float kMargin = 36;
// Picture and column share the width with three margins: 1232 - 572 - 3 * 36 = 552.
constexpr float kColumnWidth = kWindowSize.x - kPictureSize.x - 3 * kMargin;
constexpr float kAnswerHeight = 94;
constexpr float kAnswerGap = 10;
// Room for two answers and the gap between them: 2 * 94 + 10 = 198.
constexpr float kAnswersHeight = 2 * kAnswerHeight + kAnswerGap;

/// The answer without a number is the way out, and then the one thing left to do.
class LeaveLook : public Component {
public:
    Ref<Image> plate;
    Ref<Text> caption;
    Ref<Text> number;

    void onStart() override {
        // A numbered answer keeps the look that buildAnswer gave it.
        if (!number->text.empty()) return;
        object()->setSize({240, 56});
        plate->sprite = resources().sprite("UI/button_gilt");
        caption->font = titleFont();
        caption->color = kInk;
        caption->alignment = anchor::kCenter;
        caption->object()->stretch({10, 5, 10, 2});
    }
};

void buildAnswer(Ref<Object> answer) {
    answer->setSize({kColumnWidth, kAnswerHeight});
    const Ref<Object> face = buttonFace(blankButton(answer, "AnswerButton", filling()));
    const Ref<LeaveLook> look = answer->add<LeaveLook>();
    look->plate = picture(face, "UI/panel_iron", filling());
    // The number ends at 14 + 42 = 56, so the text begins at 60.
    look->caption = label(face, Type::Body, {}, filling({60, 8, 16, 8}), anchor::kLeft);
    look->caption->fontSize = 20;
    look->number = label(face, Type::Title, {}, {anchor::kLeft, {14, 0}, {42, 44}});
    look->number->fontSize = 26;
}

} // namespace

void buildEventScene() {
    const Ref<Object> root = canvas("EventCanvas", order::kEncounter);
    const Dialog window = dialog(root, "EventWindow", {}, kWindowSize, {0, -kTopBarHeight * 0.6f});
    window.title->object()->parent()->setSize({560, 56});

    const Ref<EventCreator> creator = root->add<EventCreator>();
    creator->eventWindow = window.root;
    creator->entryText = window.title;
    creator->eventImg = picture(window.panel, "", {anchor::kBottomLeft, {kMargin, kMargin}, kPictureSize});

    // The left inset is 572 + 72 = 644 and the bottom one 36 + 198 + 12 = 246. That leaves 1232 -
    // 644 - 36 = 552, the width of the answers below.
    const Insets column{kPictureSize.x + 2 * kMargin, kMargin + kAnswersHeight + 12, kMargin, kDialogHeader};
    creator->eventDescription = label(window.panel, Type::Body, {}, filling(column), anchor::kLeft);
    creator->eventDescription->fontSize = 22;
    // The local variable column hides the function of that name, hence the qualified call.
    creator->answersParent =
        theme::column(window.panel, "Answers",
                      {anchor::kBottomRight, {-kMargin, kMargin}, {kColumnWidth, kAnswersHeight}}, kAnswerGap)
            ->object();
    creator->answerPrefab = resources().definePrefab("EventAnswer", buildAnswer);

    for (const RandomEvent* event : resources().loadAll<RandomEvent>("Events"))
        creator->listOfEvents.push_back(event);
    creator->footsteps = resources().sound("Map/footsteps");
    creator->eventMusic = {lingeringMusic("Music/event")};
}

} // namespace vell
