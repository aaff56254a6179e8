# Writes the man page of a program in one of its translations from the program's own --help in
# that language, so that the pages speak through the same catalogues as the program. Run at
# build time:
#   cmake -DPROGRAM=path -DNAME=revadiz-sheet -DLANG=en -DSUMMARY=text -DHEADINGS=a;b;c
#         -DVERSION=1.1 -DOUTPUT=file -P HelpManPage.cmake
# HEADINGS are the names of the sections NAME, DESCRIPTION and SEE ALSO in the language.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LC_ALL=C.UTF-8
        LANGUAGE=${LANG} ${PROGRAM} --help
    OUTPUT_VARIABLE help
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
# roff: a backslash is \e, a minus is \-, and a line must not start with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
list(GET HEADINGS 0 name_heading)
list(GET HEADINGS 1 description_heading)
list(GET HEADINGS 2 see_also_heading)
string(TOUPPER ${NAME} title)
set(others)
foreach(program revadiz-ivuvode revadiz-sheet revadiz-editor revadiz-notas)
    if(NOT program STREQUAL NAME)
        list(APPEND others ".BR ${program} (1)")
    endif()
endforeach()
list(JOIN others ",\n" see_also)
file(WRITE ${OUTPUT} ".TH ${title} 1 \"2027-01\" \"${NAME} ${VERSION}\"
.SH ${name_heading}
${NAME} \\- ${SUMMARY}
.SH ${description_heading}
.nf
${help}.fi
.SH ${see_also_heading}
${see_also}
")
