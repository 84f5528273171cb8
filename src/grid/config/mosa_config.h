#pragma once

#include "engine/scene/object.h"
#include "grid/config/config_entry.h"

#include <string>
#include <vector>

namespace Mosa {

/// A saved design of a grid's cells. It is loaded before its first frame and, while it is enabled on the
/// grid's own object, whenever that grid is generated. Without entries or without a grid it does nothing.
class MosaConfig final : public engine::Component {
public:
    void LoadConfiguration();
    void SaveConfiguration(Ref<Cellmosaic> grid);
    /// Clears the grid's colours and textures; what is saved stays.
    void Clear();
    /// The grid of its own object, or else the scene's.
    Ref<Cellmosaic> GetMosa() const;

    /// User-defined name for this configuration.
    std::string title = "Optionally name this configuration editing this text.";
    /// The indices of the territories to restore, between commas. Left blank, all are.
    std::string filterTerritories;
    /// By cell index.
    std::vector<MosaConfigEntry> cellSettings;
    /// A design in the older text form, which becomes `cellSettings` when the component is created.
    std::string config;
    std::vector<TexturePtr> textures;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

} // namespace Mosa
