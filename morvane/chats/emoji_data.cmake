# Compiles the Unicode emoji test file (Emoji 15.0, the copy beside this file) into
# morvane_app as one byte array. Only that exact file is taken: the emoji table is
# built from its lines, and its counts are what the chats promise.
set(emoji_test_file ${CMAKE_CURRENT_LIST_DIR}/emoji-test.txt)
set(emoji_test_source ${CMAKE_CURRENT_BINARY_DIR}/emoji_test_data.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${emoji_test_file})

file(SIZE ${emoji_test_file} emoji_test_size)
file(STRINGS ${emoji_test_file} emoji_test_date LIMIT_COUNT 2 REGEX "^# Date: ")
if(NOT emoji_test_size EQUAL 593240 OR NOT emoji_test_date MATCHES "^# Date: 2022-08-12,")
  message(FATAL_ERROR "${emoji_test_file} is not the emoji-test.txt of Emoji 15.0 "
    "(2022-08-12, 593240 bytes): it has ${emoji_test_size} bytes and '${emoji_test_date}'")
endif()

file(READ ${emoji_test_file} emoji_test_hex HEX)
string(REGEX REPLACE "(..)" "'\\\\x\\1'," emoji_test_bytes "${emoji_test_hex}")
file(CONFIGURE OUTPUT ${emoji_test_source} @ONLY CONTENT
"// Made from emoji-test.txt by emoji_data.cmake; do not edit.
#include <cstddef>
namespace morvane::chat::emoji::detail {
extern const char source_text[] = {@emoji_test_bytes@ '\\0'};
extern const std::size_t source_size = @emoji_test_size@;
}
")
target_sources(morvane_app PRIVATE ${emoji_test_source})
