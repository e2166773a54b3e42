# Writes the characters a game font must hold: every text of the localization files of its
# languages and their first loading screen's word. Run as a script at build time:
#   cmake -DOUT=<file> -DLANGUAGES=<code,code,...> -DLOCALIZATION_DIR=<dir> -DLOADING_TEXTS=<json> -P FontChars.cmake
# The file is rewritten only when its content changes, so an unrelated edit regenerates no font.
foreach(required OUT LANGUAGES LOCALIZATION_DIR LOADING_TEXTS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "FontChars.cmake: ${required} is required")
  endif()
endforeach()

string(REPLACE "," ";" languages "${LANGUAGES}")
file(READ "${LOADING_TEXTS}" loading_json)
set(chars "")
foreach(lang IN LISTS languages)
  file(READ "${LOCALIZATION_DIR}/${lang}.json" texts_json)
  string(JSON count LENGTH "${texts_json}")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON key MEMBER "${texts_json}" ${index})
    string(JSON text GET "${texts_json}" "${key}")
    string(APPEND chars "${text}\n")
  endforeach()
  string(JSON loading ERROR_VARIABLE no_loading GET "${loading_json}" "${lang}")
  if(NOT no_loading)
    string(APPEND chars "${loading}\n")
  endif()
endforeach()

file(WRITE "${OUT}.new" "${chars}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
