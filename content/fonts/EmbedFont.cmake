# Writes a C++ source that carries one bitmap font inside the executable: its BMFont
# description as a string literal and its page picture as a byte array, defining the
# constants <PREFIX>Xml and <PREFIX>Texture of game::EmbedAssets. Run as a script at build time:
#   cmake -DFNT=<font.fnt> -DOUT=<file.cpp> -DPREFIX=<PLWDefault> -P EmbedFont.cmake
# A game font is one description and one texture: a font that needs a second page fails here.
foreach(required FNT OUT PREFIX)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "EmbedFont.cmake: ${required} is required")
  endif()
endforeach()

file(READ "${FNT}" xml)
string(REGEX MATCHALL "<page [^>]*>" pages "${xml}")
list(LENGTH pages page_count)
if(NOT page_count EQUAL 1)
  message(FATAL_ERROR "${FNT}: ${page_count} pages; a game font must fit one page (fewer characters or a smaller size)")
endif()
string(REGEX MATCH "file=\"([^\"]+)\"" _ "${pages}")
get_filename_component(font_dir "${FNT}" DIRECTORY)
set(page_file "${font_dir}/${CMAKE_MATCH_1}")

# The description as a literal: the source is UTF-8, so the text's own bytes stay as they are.
string(REPLACE "\\" "\\\\" xml "${xml}")
string(REPLACE "\"" "\\\"" xml "${xml}")
string(REPLACE "\n" "\\n\"\n    \"" xml "${xml}")

file(READ "${page_file}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")

get_filename_component(font_name "${FNT}" NAME_WE)
file(WRITE "${OUT}.new"
"// Generated from ${font_name}.fnt and its page by content/fonts/EmbedFont.cmake; do not edit.
#include \"game/view/EmbedAssets.h\"

namespace game {
namespace {

constexpr char DESCRIPTION[] =
    \"${xml}\";

constexpr std::uint8_t PAGE[${byte_count}] = {
    ${bytes}};

}  // namespace

const std::string_view EmbedAssets::${PREFIX}Xml{DESCRIPTION, sizeof DESCRIPTION - 1};
const std::span<const std::uint8_t> EmbedAssets::${PREFIX}Texture{PAGE};

}  // namespace game
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
