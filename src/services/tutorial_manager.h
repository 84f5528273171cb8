#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

/// One page of a tutorial.
struct TutorialStep {
    /// The row of its title and text.
    int stepID = 0;
    /// For the designers alone; the player reads the tables.
    std::string stepName;
    const Sprite* stepImage = nullptr;
    std::string textDescription;

    void read(Fields& fields);
};

using Tutorial = std::vector<TutorialStep>;

struct Tutorials {
    Tutorial showUsingTiles;
    Tutorial showCards;
    Tutorial showGears;
    Tutorial showCompass;
    Tutorial showModifierTiles;
    Tutorial showChangeEnemies;
    Tutorial showSwapTiles;

    void read(Fields& fields);
};

/// The window that pages through a tutorial. Opening another replaces the one showing; one without pages
/// shows nothing. Whoever opens a tutorial remembers that it has been seen.
class TutorialManager : public Component {
public:
    Ref<Object> tutorialWindow;
    Ref<Image> tutorialImage;
    Ref<Text> tutorialText;
    Ref<Text> tutorialTitle;
    Tutorials tutorials;

    void showUsingTilesTutorial() { open(tutorials.showUsingTiles); }
    void showWhereCards() { open(tutorials.showCards); }
    void showWhereGears() { open(tutorials.showGears); }
    void showWhereCompass() { open(tutorials.showCompass); }
    void showModTiles() { open(tutorials.showModifierTiles); }
    void showChangeEnemy() { open(tutorials.showChangeEnemies); }
    void showSwapTilesTut() { open(tutorials.showSwapTiles); }

    void createTutorialWindow(const Sprite* tutImg, int ID);
    void clickNextBtn();

    void onRegister() override;

private:
    void open(const Tutorial& pages);
    void showCurrentPage();

    Tutorial currentList;
    int tutorialStep = 0;
};

} // namespace vell
