# `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh).
# Two packages: the programs, built for one architecture, and the data they share with every
# architecture (sheets, catalogue, the library's models, the guide), architecture all.
set(CPACK_PACKAGE_NAME revadiz-ivuvode)
set(CPACK_PACKAGE_VENDOR "Revadiz Ivuvode")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de Revadiz Ivuvode <equipo@revadiz.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://revadiz.example.org)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME revadiz-ivuvode)
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION
    "school practice of the orthographic views of an object")
# One line of the extended description per string, as lintian wants them under 80 characters.
string(JOIN "\n" programs_description
    "school practice of the orthographic views of an object"
    "Revadiz Ivuvode is a practice program for technical drawing at school, in"
    "Spanish, Catalan, Galician, Basque and English. The pupil drags the six"
    "views of an object onto the two crosses of the board, the first-angle"
    "(European) one and the third-angle (American) one, has them marked, and"
    "sends the result to the teacher by e-mail."
    "The package also holds revadiz-sheet, which makes new exercise sheets from a"
    "text model of an object, revadiz-editor, where teachers draw the objects of"
    "a sheet layer by layer and see its views as the pupil will, and"
    "revadiz-notas, which turns the results the pupils mailed into a class table."
    "A school sets the class folder of sheets and the teacher's address for every"
    "account in /etc/xdg/revadiz-ivuvode/escuela.conf.")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "${programs_description}")
# The Qt, GMime and C++ libraries come from dpkg-shlibdeps; these are used without being linked:
# the data, the look-alike fonts, the mail and web page helpers, Qt's own translations.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS
    "revadiz-ivuvode-data (= ${PROJECT_VERSION}), fonts-liberation2, fonts-comic-neue, fonts-urw-base35, xdg-utils, qt6-translations-l10n")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME revadiz-ivuvode-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
string(JOIN "\n" data_description
    "exercise sheets and teachers' guide for Revadiz Ivuvode"
    "The library of exercise sheets of Revadiz Ivuvode with its printable"
    "catalogue, the text models and surfaces the sheets are made from, and the"
    "teachers' guide as a web page.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "${data_description}")
set(CPACK_DEBIAN_DATA_PACKAGE_RECOMMENDS revadiz-ivuvode)
include(CPack)
