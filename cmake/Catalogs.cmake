# Embeds the English and Dutch text catalogues into the core library.
#
# Included from the top CMakeLists.txt, this file adds a build step that turns
# resources/lang/english.cat and dutch.cat into a C++ source with two byte
# arrays (see src/core/shell/CatalogData.h). The step reruns whenever a .cat
# file changes. Run with -P, the same file is that build step.

if(CMAKE_SCRIPT_MODE_FILE)
  # cmake -DENGLISH=<file> -DDUTCH=<file> -DOUT=<file.cpp> -P Catalogs.cmake
  function(catalog_array name file result)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    if(size EQUAL 0)
      message(FATAL_ERROR "text catalogue ${file} is empty")
    endif()
    # Sixteen bytes to a row keeps the generated source readable.
    set(bytes "")
    math(EXPR last "${digits} - 1")
    foreach(offset RANGE 0 ${last} 32)
      string(SUBSTRING "${hex}" ${offset} 32 row)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," row "${row}")
      string(APPEND bytes "    ${row}\n")
    endforeach()
    set(${result}
      "const unsigned char ${name}Bytes[] = {\n${bytes}};\nconst std::size_t ${name}Size = ${size};\n"
      PARENT_SCOPE)
  endfunction()

  catalog_array(english "${ENGLISH}" english_code)
  catalog_array(dutch "${DUTCH}" dutch_code)
  file(WRITE "${OUT}.tmp"
    "// Made by cmake/Catalogs.cmake from resources/lang/english.cat and dutch.cat.\n"
    "// Do not edit: change resources/lang/catalogue.tsv and run make_catalogues.py.\n"
    "#include \"core/shell/CatalogData.h\"\n\n"
    "namespace chartelion::catalogdata {\n\n"
    "${english_code}\n${dutch_code}\n"
    "}  // namespace chartelion::catalogdata\n")
  file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}.tmp")
  return()
endif()

set(CHARTELION_CATALOG_ENGLISH ${CMAKE_CURRENT_SOURCE_DIR}/resources/lang/english.cat)
set(CHARTELION_CATALOG_DUTCH ${CMAKE_CURRENT_SOURCE_DIR}/resources/lang/dutch.cat)
set(CHARTELION_CATALOG_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/CatalogBytes.cpp)

add_custom_command(
  OUTPUT ${CHARTELION_CATALOG_SOURCE}
  COMMAND ${CMAKE_COMMAND}
          -DENGLISH=${CHARTELION_CATALOG_ENGLISH}
          -DDUTCH=${CHARTELION_CATALOG_DUTCH}
          -DOUT=${CHARTELION_CATALOG_SOURCE}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${CHARTELION_CATALOG_ENGLISH} ${CHARTELION_CATALOG_DUTCH} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding the English and Dutch text catalogues"
  VERBATIM)

target_sources(chartelion_core PRIVATE ${CHARTELION_CATALOG_SOURCE})
