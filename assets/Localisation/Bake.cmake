# The texts here and in the definitions are numbered into the key list and one table for each language.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.json")
set(tables "${BRINDLECOT_RESOURCES}/LocalisationKeysTracker.json")
foreach(code Ar De En Es Fr Ja Pt Ru)
    list(APPEND tables "${BRINDLECOT_RESOURCES}/Localisation/localizedText_${code}.json")
endforeach()
add_custom_command(OUTPUT ${tables}
    COMMAND text_tables bake "${CMAKE_CURRENT_SOURCE_DIR}" "${BRINDLECOT_RESOURCES}"
    DEPENDS text_tables ${texts} ${definitions}
    COMMENT "Baking the text tables")
list(APPEND packaged ${tables})
