#pragma once

#include "engine/terrain/height_capture.h"
#include "grid/terrain/terrain_wrapper.h"

#include <optional>
#include <vector>

namespace Mosa {

/// Any set of meshes as a grid's ground, by a capture of them from above. It captures at every `Refresh`, and
/// when it is first read if there has been none. What a grid draws is never part of it.
class MeshTerrainWrapper final : public ITerrainWrapper {
public:
    /// Takes the meshes under `root`, or with `searchGlobal` all that are shown, whose object's name starts
    /// with `prefix` and whose layer is in the mask. The interface's layer never is.
    MeshTerrainWrapper(Ref<Object> root, std::string prefix, LayerMask layerMask, bool searchGlobal,
                       int heightmapWidth, int heightmapHeight);

    /// Those of the object and of its active children.
    static std::vector<Ref<engine::MeshRenderer>> renderersUnder(Ref<Object> root);

    Ref<Object> sceneObject() const override { return root_; }
    bool includesSceneObject(Ref<Object> object) const override;
    bool supportsMultipleObjects() const override { return true; }
    bool supportsCustomHeightmap() const override { return true; }
    bool supportsPivot() const override { return true; }
    void setPivot(Vec2 pivot) override { pivot_ = pivot; }

    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void Refresh() override;
    void SetupTriggers(Cellmosaic& mosa) override;

    Bounds bounds() const override { return bounds_; }
    Vec3 size() const override { return bounds_.size(); }
    Vec3 center() const { return bounds_.center(); }
    Vec3 localCenter() const override;

    int heightmapWidth() const override { return resolution_.x; }
    int heightmapHeight() const override { return resolution_.y; }
    const HeightMap& heights() const override { return capture().heights(); }

    float SampleInterpolatedHeight(Vec3 worldPosition) const override;
    Vec3 GetInterpolatedNormal(float x, float y) const override;
    /// These two read one sample.
    float SampleHeight(Vec3 worldPosition) const;
    Vec3 GetNormal(float x, float y) const;
    Vec3 GetLocalPoint(Ref<Object> object, Vec3 wsPosition) const override;

private:
    void GetRenderers();
    void ComputeDepth() const;
    const engine::HeightCapture& capture() const;
    Vec2 placeOf(Vec3 worldPosition) const;
    /// Nothing for a place beyond the capture.
    std::optional<Vec2> placeOf(float x, float y) const;
    float unscaled(float height) const { return lossyScale_.y == 0 ? 0 : height / lossyScale_.y; }

    Ref<Object> root_;
    std::string prefix_;
    LayerMask layerMask_;
    bool searchGlobal_;
    engine::Vec2i resolution_;
    Vec2 pivot_{0.5f, 0.5f};
    bool enabled_ = true;

    std::vector<Ref<engine::MeshRenderer>> renderers_;
    Bounds bounds_;
    Vec3 lossyScale_{1};
    mutable std::optional<engine::HeightCapture> capture_;
};

} // namespace Mosa
