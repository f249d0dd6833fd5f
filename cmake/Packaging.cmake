# "cpack -G DEB" in the build folder makes the Debian package: everything "cmake --install"
# installs, under /usr, with the copyright file and the changelog Debian asks for.
set(CPACK_PACKAGE_NAME quorvanta)
set(CPACK_PACKAGE_VENDOR "Quorvanta developers")
set(CPACK_PACKAGE_CONTACT "Quorvanta developers <developers@quorvanta.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics tutor for pupils preparing for their exam")
# Debian shows the description as it is written: lines shorter than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Animated learning points with a cartoon tutor explain each method
step by step. Questions are answered with the help of a calculator, a units
palette, an equation editor, key steps and a notepad, and are marked with
feedback. A timed exam gives a grade, and progress is kept in the pupil's
learner file. The package holds the program, its print module, the course
tool quorvanta-course (which also reports on a class of learner files) and
the demo course.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are loaded by their file paths; SDL is opened only when speech is first played.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvanta.org/")

# Debian wants the changelog compressed the reproducible way (no name, no time stamp).
set(QV_PACKAGE_DOC ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${QV_PACKAGE_DOC}/changelog @ONLY)
add_custom_command(OUTPUT ${QV_PACKAGE_DOC}/changelog.gz
                   COMMAND gzip -9 -n -c ${QV_PACKAGE_DOC}/changelog > ${QV_PACKAGE_DOC}/changelog.gz
                   DEPENDS ${QV_PACKAGE_DOC}/changelog VERBATIM)
add_custom_target(qv_package_changelog ALL DEPENDS ${QV_PACKAGE_DOC}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${QV_PACKAGE_DOC}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvanta)

include(CPack)
