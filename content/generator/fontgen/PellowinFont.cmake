# pellowin_font: declares one generated bitmap font (BMFont XML + PNG pages) built by fontgen.
#
#   pellowin_font(NAME <face> SIZE <px> OUT <dir> FONTS <file[:face index]>...
#                 [CHARS_FILES <utf8 file>...] [CHARS <utf8 text>...] [ASCII] [ARABIC_FORMS]
#                 [PAGE_SIZE 1024|2048] [PADDING <px>] [GROUP <target>])
#
# Writes <dir>/<face>.fnt and <dir>/<face>_0.png, _1.png ... through the target font_<face>;
# GROUP makes an existing target depend on it. FONTS is the fallback chain, first match wins.
# The font is generated again when fontgen, a font file, a chars file or any argument changes.
# CHARS texts are joined into a generated chars file; a CMake list cannot hold ';', so a text
# that needs it goes into a CHARS_FILES file.
function(pellowin_font)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ASCII;ARABIC_FORMS" "NAME;SIZE;OUT;PAGE_SIZE;PADDING;GROUP"
                        "FONTS;CHARS_FILES;CHARS")
  foreach(required NAME SIZE OUT FONTS)
    if(NOT arg_${required})
      message(FATAL_ERROR "pellowin_font: ${required} is required")
    endif()
  endforeach()

  set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
  set(args --name ${arg_NAME} --size ${arg_SIZE} --out ${arg_OUT})
  set(depends fontgen)
  foreach(font IN LISTS arg_FONTS)
    string(REGEX REPLACE ":[0-9]+$" "" font_file "${font}")
    if(NOT EXISTS "${font_file}")
      message(FATAL_ERROR "pellowin_font(${arg_NAME}): font file '${font_file}' not found "
                          "(scripts/install-deps.sh installs fonts-dejavu-core and fonts-noto-cjk)")
    endif()
    list(APPEND args --font ${font})
    list(APPEND depends ${font_file})
  endforeach()
  foreach(file IN LISTS arg_CHARS_FILES)
    list(APPEND args --chars-file ${file})
    list(APPEND depends ${file})
  endforeach()
  if(arg_CHARS)
    list(JOIN arg_CHARS "\n" chars_text)
    set(chars_file ${work_dir}/${arg_NAME}.chars.txt)
    file(WRITE ${chars_file}.new "${chars_text}\n")
    file(COPY_FILE ${chars_file}.new ${chars_file} ONLY_IF_DIFFERENT)
    list(APPEND args --chars-file ${chars_file})
    list(APPEND depends ${chars_file})
  endif()
  if(arg_ASCII)
    list(APPEND args --ascii)
  endif()
  if(arg_ARABIC_FORMS)
    list(APPEND args --arabic-forms)
  endif()
  if(arg_PAGE_SIZE)
    list(APPEND args --page-size ${arg_PAGE_SIZE})
  endif()
  if(NOT "${arg_PADDING}" STREQUAL "")
    list(APPEND args --padding ${arg_PADDING})
  endif()

  # The argument list as a file that changes only when the arguments do, so that a changed
  # size or option regenerates the font with every generator.
  set(args_file ${work_dir}/${arg_NAME}.args)
  list(JOIN args "\n" args_text)
  file(WRITE ${args_file}.new "${args_text}\n")
  file(COPY_FILE ${args_file}.new ${args_file} ONLY_IF_DIFFERENT)
  list(APPEND depends ${args_file})

  add_custom_command(
    OUTPUT ${arg_OUT}/${arg_NAME}.fnt ${arg_OUT}/${arg_NAME}_0.png
    COMMAND fontgen ${args}
    DEPENDS ${depends}
    COMMENT "Generating bitmap font ${arg_NAME}"
    VERBATIM)
  add_custom_target(font_${arg_NAME} DEPENDS ${arg_OUT}/${arg_NAME}.fnt ${arg_OUT}/${arg_NAME}_0.png)
  if(arg_GROUP)
    add_dependencies(${arg_GROUP} font_${arg_NAME})
  endif()
endfunction()
