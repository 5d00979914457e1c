# SPDX-License-Identifier: MIT
# Removes what an install listed in its manifest, then the program's private directory once
# it is empty; shared directories (bin, share/icons, ...) stay. The manifest names the paths
# below the prefix without DESTDIR, so a staged install is removed with the same DESTDIR.
# Run as: cmake -DMANIFEST=<build>/install_manifest.txt -DPRIVATE_DIR=lib/vexa_calc -P VexaUninstall.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No ${MANIFEST}: nothing was installed from this build directory")
endif()
file(STRINGS "${MANIFEST}" installed)
set(private_dirs "")
foreach(file IN LISTS installed)
  set(file "$ENV{DESTDIR}${file}")
  # A link counts even when its target is gone already.
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  if(dir MATCHES "/${PRIVATE_DIR}(/translations)?$")
    list(APPEND private_dirs "${dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES private_dirs)
# The translations directory before the one that holds it.
list(SORT private_dirs ORDER DESCENDING)
foreach(dir IN LISTS private_dirs)
  file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
  if(IS_DIRECTORY "${dir}" AND NOT left)
    message(STATUS "Removing ${dir}")
    file(REMOVE_RECURSE "${dir}") # empty, so only the directory itself
  endif()
endforeach()
