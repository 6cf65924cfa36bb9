# Fails unless each file that must carry a fact of the product before any
# build reads it says what the metainfo (or cmake/ProjectFacts.cmake) says:
# Debian's tools read debian/ straight from the tree, users read the README
# and the documents, and the page's script is served as it is written.
#
#   cmake -P tests/project_facts.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ProjectFacts.cmake)
cmake_path(GET TARVELLE_METAINFO PARENT_PATH packaging)
cmake_path(GET packaging PARENT_PATH source)

# Each file and the text it must hold, a line apart from others in it or
# wrapped over lines: FILE|TEXT.
set(copies
    "debian/control|Maintainer: ${TARVELLE_MAINTAINER} <${TARVELLE_CONTACT}>"
    "debian/control|Homepage: ${TARVELLE_HOMEPAGE}"
    "debian/control|Description: ${TARVELLE_SYNOPSIS}"
    "debian/copyright|Upstream-Contact: ${TARVELLE_MAINTAINER} <${TARVELLE_CONTACT}>"
    "debian/copyright|Source: ${TARVELLE_HOMEPAGE}"
    "debian/copyright|Copyright: ${TARVELLE_RELEASE_YEAR} ${TARVELLE_MAINTAINER}"
    "debian/tests/smoke|${TARVELLE_SYNOPSIS}"
    "LICENSE|Copyright (c) ${TARVELLE_RELEASE_YEAR} ${TARVELLE_MAINTAINER}"
    "README.md|${TARVELLE_BROWSER_LIST}"
    "docs/web.md|${TARVELLE_BROWSER_LIST}"
    "app/platform/web/page.js|${TARVELLE_BROWSER_LIST}")

set(faults 0)
foreach(copy IN LISTS copies)
  string(FIND "${copy}" "|" split)
  string(SUBSTRING "${copy}" 0 ${split} file)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${copy}" ${split} -1 text)
  file(READ ${source}/${file} content)
  # A text wrapped over lines reads as on one.
  string(REGEX REPLACE "[ \t\r\n]+" " " content "${content}")
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${file} does not say '${text}'")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults} file(s) disagree with the facts in ${TARVELLE_METAINFO} and cmake/ProjectFacts.cmake")
endif()
list(LENGTH copies count)
message(STATUS "The ${count} facts that files carry before a build agree with their sources")
