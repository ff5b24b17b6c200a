# Every recipe becomes the clip of its name. tools/sound_baker/Recipe.h describes the fields.
find_program(OGGENC oggenc REQUIRED)

file(MAKE_DIRECTORY "${BRINDLECOT_RESOURCES}/sounds")
file(GLOB effects CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.json")
foreach(effect IN LISTS effects)
    cmake_path(GET effect STEM name)
    set(clip "${BRINDLECOT_RESOURCES}/sounds/${name}.ogg")
    add_custom_command(OUTPUT "${clip}" DEPENDS "${effect}" sound_baker COMMENT "Baking the sound ${name}"
        COMMAND sound_baker effect "${effect}" ${name}.pcm
        COMMAND "${OGGENC}" --quiet --raw --raw-chan 1 --quality 5 --serial 1 -o "${clip}" ${name}.pcm
        COMMAND "${CMAKE_COMMAND}" -E rm ${name}.pcm)
    list(APPEND packaged "${clip}")
endforeach()
