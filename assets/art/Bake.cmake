# Every sheet in and below this folder, and the app icon, is baked into the one atlas.
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.svg")
list(APPEND sheets "${CMAKE_CURRENT_LIST_DIR}/../icon/brindlecot.svg")
add_custom_command(OUTPUT "${BRINDLECOT_RESOURCES}/sprites.atlas"
    COMMAND atlas_baker --atlas "${BRINDLECOT_RESOURCES}/sprites.atlas" ${sheets}
    DEPENDS atlas_baker ${sheets}
    COMMENT "Baking the sprite atlas")
list(APPEND packaged "${BRINDLECOT_RESOURCES}/sprites.atlas")
