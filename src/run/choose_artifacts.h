#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

struct Artifact;
class ArtifactHolder;

/// Fills a row of holders wherever artifacts are offered, and remembers the player's pick.
///
/// Random offers are unlocked findable artifacts that the hero does not own. When too few are left, a draw
/// gives up after a number of tries and offers its last candidate; with none unlocked it offers nothing.
class ChooseArtifacts : public Component {
public:
    /// What `getRandomArtiID` gives when no artifact is unlocked.
    static constexpr int kNoArtifact = -1;

    /// The `ID` of a random offer, or `kNoArtifact`.
    int getRandomArtiID();
    /// A different random offer in every holder, for the player to pick from.
    void getAllArtifacts();
    /// Shows one artifact in the first holder, as the pick already made.
    void getEventArtifact(int artifactID);
    void getSingleArtifact(int artifactID);
    /// Every starting artifact, the locked ones closed.
    void getStartingArtifacts();

    // The end of a run shows its unlock in the second holder.
    void runOverGetFindableArtifact(int ID);
    void runOverGetStartingArtifact(int ID);
    void runOverNoMoreArtifacts(const std::string& desc);

    /// A different random offer in every holder, each with a price.
    void genShopArtifacts();
    int genPrice() const;

    /// `test` is the object of the holder that was clicked.
    void chooseArtifact(Ref<Object> test);
    /// Forgets the pick and writes the two lines.
    void disableArtifactSelImg(const std::string& artiTitle, const std::string& artiDesc);

    /// The folder last loaded, ordered by `ID`.
    std::vector<Artifact*> listOfArtifacts;
    Artifact* chosenArtifact = nullptr;

    std::vector<Ref<ArtifactHolder>> choiceOfArtifacts;
    const Sprite* questionMark = nullptr;
    /// A shop's shelf has neither line.
    Ref<Text> artifactTitle;
    Ref<Text> artifactDesc;

private:
    Artifact* drawOffer(const std::vector<Artifact*>& alreadyShown, int redraws) const;
    void showGiven(std::string_view folder, int artifactID, std::string_view logPrefix);
    void showUnlock(std::string_view folder, int ID);
    void clearPick();
};

} // namespace vell
