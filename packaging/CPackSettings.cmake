# `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh).
set(CPACK_PACKAGE_NAME revadiz-ivuvode)
set(CPACK_PACKAGE_VENDOR "Revadiz Ivuvode")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de Revadiz Ivuvode <equipo@revadiz.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://revadiz.example.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school practice of the orthographic views of an object")
# One line of the extended description per string, as lintian wants them under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Revadiz Ivuvode is a practice program for technical drawing at school, in"
    "Spanish. The pupil drags the six views of an object onto the two crosses of"
    "the board, the first-angle (European) one and the third-angle (American)"
    "one, has them marked, and sends the result to the teacher by e-mail."
    "The package also holds revadiz-sheet, which makes new exercise sheets from a"
    "text model of an object, a library of sheets and a guide for teachers, and"
    "revadiz-notas, which turns the results the pupils mailed into a class table,"
    "and revadiz-editor, where teachers draw the objects of a sheet layer by layer"
    "and see its views as the pupil will.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt, GMime and C++ libraries come from dpkg-shlibdeps; these are used without being linked:
# the look-alike fonts, the mail and web page helpers, Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-comic-neue, fonts-urw-base35, xdg-utils, qt6-translations-l10n")
include(CPack)
