#pragma once

#include "services/prelude.h"

namespace vell {

struct Artifact;

/// A slot that shows one artifact: in a picker, on a shop's shelf or in the top bar. Its object also carries
/// a `Button` and a `ShowToolTip`. A purchase that the player cannot afford shows the error toast.
class ArtifactHolder : public Component {
public:
    /// Holds `artifact`, with its picture and its tooltip.
    void hold(Artifact* artifact);
    void updateTooltip();
    void enableArtifactSelImg(bool turnOn);
    /// Strips the slot down to the picture.
    void prepareForTopBar();

    void assignPrice(int cost);
    void buyHeldArtifact();

    Artifact* heldArtifact = nullptr;
    int price = 0;

    Ref<Object> selectedImg;
    Ref<Image> artifactImage;
    Ref<Image> artifactBorder;
    Ref<Image> artifactBkg;
    const Sprite* nullSPrite = nullptr;
    /// Has a text among its children, for the price.
    Ref<Object> buyBtn;
    const Sound* artifactBuy = nullptr;
};

} // namespace vell
