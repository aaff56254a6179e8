# Writes the man page of a program in one of its translations from the program's own --help in
# that language, so that the pages speak through the same catalogues as the program. Run at
# build time:
#   cmake -DPROGRAM=path -DNAME=revadiz-sheet -DLANG=en -DSUMMARY=text -DHEADINGS=a;b;c
#         -DVERSION=1.1 -DPLACES=built=installed;... -DOUTPUT=file -P HelpManPage.cmake
# HEADINGS are the names of the sections NAME, DESCRIPTION and SEE ALSO in the language; PLACES
# turn the build tree's files, which the program finds when run there, into the installed ones.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        --unset=XDG_DATA_HOME --unset=XDG_CONFIG_DIRS HOME=/HOME LC_ALL=C.UTF-8 LANGUAGE=${LANG}
        ${PROGRAM} --help
    OUTPUT_VARIABLE help
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
# Each user's own folder is written as the shell writes it.
string(REPLACE "/HOME/" "~/" help "${help}")
foreach(place ${PLACES})
    string(FIND "${place}" "=" equals)
    string(SUBSTRING "${place}" 0 ${equals} built)
    math(EXPR after "${equals} + 1")
    string(SUBSTRING "${place}" ${after} -1 installed)
    string(REPLACE "${built}" "${installed}" help "${help}")
endforeach()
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
