# The program finds its resources relative to itself, so a prefix can be moved.
install(TARGETS brindlecot DESTINATION bin)
install(DIRECTORY "${BRINDLECOT_RESOURCES}" DESTINATION share)
install(FILES assets/icon/brindlecot.desktop DESTINATION share/applications)
install(FILES assets/icon/brindlecot.svg DESTINATION share/icons/hicolor/scalable/apps)
