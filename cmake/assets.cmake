# Art and sound are baked once, for every preset, into build/assets.
add_custom_target(assets ALL)
