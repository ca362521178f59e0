# Copies SRC to DST unless DST already exists.
if(EXISTS "${DST}")
  return()
endif()
file(COPY "${SRC}/" DESTINATION "${DST}")
