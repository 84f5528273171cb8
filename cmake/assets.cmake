# Art and sound are baked once, for every preset, into build/assets.
find_program(VELL_PYTHON python3 REQUIRED)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/data/art/*
    ${PROJECT_SOURCE_DIR}/data/sound/*
    ${PROJECT_SOURCE_DIR}/tools/bake/*.py)

# A source that is removed or renamed leaves nothing newer behind, but it does change this list.
set(asset_list ${PROJECT_BINARY_DIR}/asset_sources.txt)
file(CONFIGURE OUTPUT ${asset_list} CONTENT "${asset_sources}")

set(asset_manifest ${PROJECT_SOURCE_DIR}/build/assets/.manifest.json)
add_custom_command(
    OUTPUT ${asset_manifest}
    COMMAND ${VELL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake/bake.py
    DEPENDS ${asset_sources} ${asset_list} ${PROJECT_SOURCE_DIR}/package.json
    COMMENT "Baking art and sound"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${asset_manifest})
