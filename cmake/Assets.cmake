# The game reads its resources from ../share/larkhollow, seen from the executable.
set(LARKHOLLOW_RESOURCES ${PROJECT_BINARY_DIR}/share/larkhollow)
file(MAKE_DIRECTORY ${LARKHOLLOW_RESOURCES}/fonts)

# Text resources are linked, not copied: an edit shows at the next start, with no build.
foreach(entry project.xml text-styles.xml scenes templates clips Levels Languages)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${LARKHOLLOW_RESOURCES}/${entry} SYMBOLIC)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${entry})
    install(DIRECTORY assets/${entry} DESTINATION share/larkhollow)
  else()
    install(FILES assets/${entry} DESTINATION share/larkhollow)
  endif()
endforeach()

find_file(LARKHOLLOW_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
file(COPY_FILE ${LARKHOLLOW_FONT} ${LARKHOLLOW_RESOURCES}/fonts/main.ttf ONLY_IF_DIFFERENT)
install(DIRECTORY ${LARKHOLLOW_RESOURCES}/fonts DESTINATION share/larkhollow)

# Art and sound are built. The tool finds out for itself what changed, so it simply runs every time.
add_custom_target(assets ALL
  COMMAND larkhollow-assets ${PROJECT_SOURCE_DIR}/assets ${LARKHOLLOW_RESOURCES}
  COMMENT "Building atlases and sound" VERBATIM)
install(DIRECTORY ${LARKHOLLOW_RESOURCES}/atlases ${LARKHOLLOW_RESOURCES}/sound DESTINATION share/larkhollow OPTIONAL)
install(FILES ${LARKHOLLOW_RESOURCES}/icon.png DESTINATION share/larkhollow OPTIONAL)
