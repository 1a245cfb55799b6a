# cmake -DTEMPLATE=debian/copyright.in -DMETADATA=<bible>/metadata.json
#       -DOUTPUT=debian/copyright -P packaging/debian_copyright.cmake
# Fills in the Bible text's copyright holders and attribution from the
# metadata that comes with the text. Stops when the attribution no longer
# reads "... de <year>" with "Copyright © <holders>, http...".
file(READ "${METADATA}" metadata)
string(JSON attribution GET "${metadata}" attribution)
if(NOT attribution MATCHES "Copyright © ([^\n]*), http")
  message(FATAL_ERROR "no copyright holders in the attribution: ${attribution}")
endif()
set(holders "${CMAKE_MATCH_1}")
if(NOT attribution MATCHES " de ([0-9][0-9][0-9][0-9])\\.")
  message(FATAL_ERROR "no year in the attribution: ${attribution}")
endif()
set(BIBLE_COPYRIGHT "${CMAKE_MATCH_1} ${holders}")
set(BIBLE_ATTRIBUTION "${attribution}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
