#pragma once

#include "services/prelude.h"

#include <vector>

namespace vell {

/// The definition of one book: its pictures, by page.
struct PlayerStory {
    std::vector<const Sprite*> images;

    void read(Fields& fields);
};

/// The book that is read before each world: three pages, chosen by the world and the hero's class and typed
/// out letter by letter. Its last page, or skipping it, leads to the map.
///
/// Once the map has begun to load, the buttons do nothing.
class StoryCreator : public Component {
public:
    static constexpr int kPageCount = 3;

    Ref<Text> chapterText;
    Ref<Text> storyText;
    Ref<Text> totalPgs;
    Ref<Image> storyImg;
    std::vector<const PlayerStory*> listOfStories;
    /// Has the state "StoryBookAnimator" and the trigger "turnPage".
    Ref<Animator> animator;
    const Sound* storyMusic = nullptr;
    const Sound* turnPageSfx = nullptr;
    const Sound* backPageSfx = nullptr;

    int pageIndex = 0;
    /// The page's row in the story table.
    int storyIndex = 0;
    // The heading's row and the position in `listOfStories`. The last world keeps the values they start with.
    int chapterIndex = 0;
    int bkgIndex = 0;
    /// The typewriter's position in the page.
    int counter = 0;

    void loadClassStory();
    void updateTotPgs();
    bool isOnLastPage() const { return pageIndex >= kPageCount - 1; }

    void turnPage();
    void backPage();
    void skipAll();

    void onStart() override;
    void onUpdate() override;

private:
    void chooseBook();
    void leaf(int pages);
    void showPage();
    Routine TextVisible();
    Routine LoadWorldMap();

    bool leaving_ = false;
};

} // namespace vell
