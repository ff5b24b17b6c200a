# Every score becomes the clip "music/<name>": ABC to MIDI, played on General MIDI instruments, levelled, encoded.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED)

file(MAKE_DIRECTORY "${BRINDLECOT_RESOURCES}/sounds/music")
# The passes' files are kept apart from the sound effects', which are named the same way and baked alongside.
set(work "${CMAKE_CURRENT_BINARY_DIR}/music")
file(MAKE_DIRECTORY "${work}")
file(GLOB scores CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.abc")
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(clip "${BRINDLECOT_RESOURCES}/sounds/music/${name}.ogg")
    add_custom_command(OUTPUT "${clip}" DEPENDS "${score}" sound_baker COMMENT "Baking the song ${name}"
        WORKING_DIRECTORY "${work}"
        COMMAND "${ABC2MIDI}" "${score}" -silent -o ${name}.mid
        COMMAND "${FLUIDSYNTH}" -niq -C 0 -r 44100 -T raw -O float -F ${name}.mix
                -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.reverb.room-size=0.65
                "${SOUND_FONT}" ${name}.mid
        COMMAND sound_baker song ${name}.mix ${name}.pcm
        COMMAND "${OGGENC}" --quiet --raw --raw-chan 2 --quality 3 --serial 1 -o "${clip}" ${name}.pcm
        COMMAND "${CMAKE_COMMAND}" -E rm ${name}.mid ${name}.mix ${name}.pcm)
    list(APPEND packaged "${clip}")
endforeach()
