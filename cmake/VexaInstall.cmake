# SPDX-License-Identifier: MIT
# Install rules: the programs and the help file in one private directory with links in the
# binary directory, the desktop entry, AppStream metainfo, hicolor icons and man pages; and
# the uninstall target. Included once, after every target exists. debian/ packages this tree.

include_guard(GLOBAL)

set(VEXA_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/vexa_calc)
# The desktop entry and the metainfo in data/ are named by the reverse-DNS id VEXA_APP_ID,
# and the icon is installed under it.
set(vexa_data ${PROJECT_SOURCE_DIR}/data)
# Files made at configure or build time that are installed as they are.
set(vexa_stage ${PROJECT_BINARY_DIR}/install-stage)

# The programs live beside the help file: vexa_calc takes its program directory from
# /proc/self/exe, which names the file behind a link, so it finds vexa_calc.hlp there.
set(vexa_programs vexa_eval)
if(VEXA_GUI)
  list(APPEND vexa_programs vexa_calc)
  install(FILES ${VEXA_HELP_OUTPUTS} DESTINATION ${VEXA_PRIVATE_DIR})
  # The program looks for its translations in translations/ beside itself.
  install(FILES ${VEXA_QM_FILES} DESTINATION ${VEXA_PRIVATE_DIR}/translations)
endif()
install(TARGETS ${vexa_programs} RUNTIME DESTINATION ${VEXA_PRIVATE_DIR})
# Marks the directory as an installed program's, so the settings and the history go to the
# user's configuration directory even for root, who may write here.
file(WRITE ${vexa_stage}/vexa_calc.installed "")
install(FILES ${vexa_stage}/vexa_calc.installed DESTINATION ${VEXA_PRIVATE_DIR})

# Relative links keep a staged tree (DESTDIR, the package) valid wherever it lands.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  set(vexa_link_dir ${CMAKE_INSTALL_FULL_LIBDIR}/vexa_calc)
else()
  file(RELATIVE_PATH vexa_link_dir /${CMAKE_INSTALL_BINDIR} /${VEXA_PRIVATE_DIR})
endif()
file(MAKE_DIRECTORY ${vexa_stage}/bin)
foreach(program IN LISTS vexa_programs)
  file(CREATE_LINK ${vexa_link_dir}/${program} ${vexa_stage}/bin/${program} SYMBOLIC)
  install(FILES ${vexa_stage}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Man pages, with the version filled in and compressed as Debian ships them; man-db reads
# either form.
find_program(VEXA_GZIP gzip)
set(vexa_man_pages)
foreach(program IN LISTS vexa_programs)
  set(page ${vexa_stage}/man/${program}.1)
  configure_file(${vexa_data}/man/${program}.1 ${page} @ONLY)
  if(VEXA_GZIP)
    set(out ${vexa_stage}/man/${program}.1.gz)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${VEXA_GZIP} -9 -n -c ${page} > ${out}
      DEPENDS ${page}
      COMMENT "Compressing the manual page of ${program}"
      VERBATIM)
    list(APPEND vexa_man_pages ${out})
  else()
    list(APPEND vexa_man_pages ${page})
  endif()
endforeach()
add_custom_target(vexa_man ALL DEPENDS ${vexa_man_pages})
install(FILES ${vexa_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(VEXA_GUI)
  # The PNG icons are the very pixels the program draws for its windows, rendered by a
  # small tool (vexa_rendericons, in platform/) on the offscreen platform, so no display is
  # needed to build.
  set(VEXA_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(vexa_icons)
  foreach(size IN LISTS VEXA_ICON_SIZES)
    list(APPEND vexa_icons ${vexa_stage}/icons/vexa_calc-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${vexa_icons}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vexa_stage}/icons
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vexa_rendericons> ${vexa_stage}/icons ${VEXA_ICON_SIZES}
    DEPENDS vexa_rendericons
    COMMENT "Rendering the program icon"
    VERBATIM)
  add_custom_target(vexa_icons ALL DEPENDS ${vexa_icons})
  foreach(size IN LISTS VEXA_ICON_SIZES)
    install(FILES ${vexa_stage}/icons/vexa_calc-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VEXA_APP_ID}.png)
  endforeach()
  install(FILES ${vexa_data}/icons/vexa_calc.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VEXA_APP_ID}.svg)
  install(FILES ${vexa_data}/${VEXA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${vexa_data}/${VEXA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# cmake --build <dir> --target uninstall: removes what the last install from this build
# directory listed in install_manifest.txt, below the same DESTDIR, then the private directory.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt -DPRIVATE_DIR=${VEXA_PRIVATE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/VexaUninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)

if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
  # Installs into a scratch DESTDIR and checks the tree: links, help and the install marker
  # beside the programs, icon sizes, the ids the desktop files name, the linked vexa_eval
  # running; then uninstalls and checks that nothing is left.
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DDEST=${PROJECT_BINARY_DIR}/install-test
                   -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DAPP_ID=${VEXA_APP_ID}
                   -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -DBINDIR=${CMAKE_INSTALL_BINDIR}
                   -DDATADIR=${CMAKE_INSTALL_DATADIR} -DMANDIR=${CMAKE_INSTALL_MANDIR} -DGUI=${VEXA_GUI}
                   "-DICON_SIZES=${VEXA_ICON_SIZES}" "-DLANGUAGES=${VEXA_LANGUAGES}" "-DHELP_LANGUAGES=${VEXA_HELP_LANGUAGES}" -P ${PROJECT_SOURCE_DIR}/cmake/VexaInstallCheck.cmake)
  # NEWS.md, debian/changelog and the metainfo's release notes tell the same story.
  add_test(NAME release_notes_agree
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                   -DAPP_ID=${VEXA_APP_ID} -P ${PROJECT_SOURCE_DIR}/cmake/VexaReleaseNotes.cmake)
  if(VEXA_GUI)
    find_program(VEXA_DESKTOP_FILE_VALIDATE desktop-file-validate)
    if(VEXA_DESKTOP_FILE_VALIDATE)
      add_test(NAME desktop_entry_valid COMMAND ${VEXA_DESKTOP_FILE_VALIDATE} ${vexa_data}/${VEXA_APP_ID}.desktop)
      set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
    endif()
    find_program(VEXA_APPSTREAMCLI appstreamcli)
    if(VEXA_APPSTREAMCLI)
      # An error or a warning fails the test. The informations stay out: they differ between
      # appstream releases (0.16 does not know the developer element that 1.0 asks for), and
      # so do the pedantic hints (one says the id holds capitals, which the reverse-DNS id
      # asks for).
      add_test(NAME metainfo_valid
               COMMAND ${VEXA_APPSTREAMCLI} validate --no-net ${vexa_data}/${VEXA_APP_ID}.metainfo.xml)
      set_tests_properties(metainfo_valid PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EW]: ")
    endif()
  endif()
endif()
