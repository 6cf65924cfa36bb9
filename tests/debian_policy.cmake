# Fails unless debian/control's Standards-Version is the policy of the oldest
# Debian release the table lists (packaging/linux/debian-releases.tsv): a
# plain checkout then builds without a remark from any release's lintian,
# and the build for a newer release takes its own policy from the table.
#
#   cmake -P tests/debian_policy.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/DebianRelease.cmake)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../packaging/linux/debian-releases.tsv rows REGEX "^[0-9]")
list(GET rows 0 oldest)
string(REGEX MATCH "^[^\t]+" oldest "${oldest}")
tarvelle_debian_release_row(${oldest} debian)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/control policy REGEX "^Standards-Version: ")
if(NOT policy STREQUAL "Standards-Version: ${debian_POLICY}")
  message(FATAL_ERROR "debian/control says '${policy}', Debian ${oldest}'s policy is ${debian_POLICY}")
endif()
message(STATUS "debian/control's Standards-Version is Debian ${oldest}'s, ${debian_POLICY}")
