# Builds the Debian package from the build folder, checks its contents, its computed
# dependencies and lintian's verdict, unpacks it into a scratch root and runs the packaged
# kelvara-list on the bundled season against the one of the build.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${result}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run("${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}")
set(deb "${WORK}/kelvara_${VERSION}_amd64.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${WORK}/*.deb")
  message(FATAL_ERROR "no ${deb}; made: ${made}")
endif()

run(dpkg-deb --contents "${deb}")
message(STATUS "The package holds:\n${out}")
set(contents "${out}")
foreach(file
    ./usr/bin/kelvara
    ./usr/bin/kelvara-list
    ./usr/share/applications/kelvara.desktop
    ./usr/share/metainfo/example.vostrel.kelvara.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/kelvara.svg
    ./usr/share/icons/hicolor/48x48/apps/kelvara.png
    ./usr/share/icons/hicolor/256x256/apps/kelvara.png
    ./usr/share/man/man1/kelvara.1.gz
    ./usr/share/man/man1/kelvara-list.1.gz
    ./usr/share/bash-completion/completions/kelvara-list
    ./usr/share/doc/kelvara/copyright
    ./usr/share/doc/kelvara/changelog.gz)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: ${file}")
  endif()
endforeach()
# Nothing of the build, the tests or the benchmarks comes along.
if(contents MATCHES "tst_|bench_|probe|\\.a\n|/include/")
  message(FATAL_ERROR "the package holds more than the programs:\n${contents}")
endif()

# The libraries are those the binaries link, found by dpkg-shlibdeps.
run(dpkg-deb --field "${deb}" Depends)
message(STATUS "Depends: ${out}")
foreach(library libqt5core5a libqt5quick5 libc6 zlib1g)
  if(NOT out MATCHES "(^|, )${library}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${library}: ${out}")
  endif()
endforeach()

run("${LINTIAN}" --fail-on error --display-info --tag-display-limit 0 "${deb}")
message(STATUS "lintian:\n${out}${err}")

set(root "${WORK}/root")
run(dpkg-deb -x "${deb}" "${root}")

# The packaged lister gives what the built one gives, on and off the bands.
foreach(arguments "--at;2026-06-13 14:10" "--at;2026-06-13 14:10;--search;5000"
    "--at;2026-06-13 14:10;--station;Radio Rebelde;--json")
  run("${root}/usr/bin/kelvara-list" --file "${SEASON}" ${arguments})
  set(packaged "${out}")
  run("${BUILD_DIR}/src/cli/kelvara-list" --file "${SEASON}" ${arguments})
  if(NOT packaged STREQUAL out)
    message(FATAL_ERROR "the packaged kelvara-list differs for ${arguments}:\n${packaged}")
  endif()
  string(LENGTH "${packaged}" size)
  if(size LESS 200)
    message(FATAL_ERROR "too little listed for ${arguments}:\n${packaged}")
  endif()
  message(STATUS "kelvara-list ${arguments}: ${size} bytes")
endforeach()
if(NOT packaged MATCHES "\"frequency\": \"5025\"" OR NOT packaged MATCHES "\"band\": \"60 m\"")
  message(FATAL_ERROR "Radio Rebelde is not on 5025 kHz in 60 m:\n${packaged}")
endif()

# The manual pages read without a warning, and the lister's names every option of its help.
foreach(page kelvara kelvara-list)
  run(man --warnings -E UTF-8 -l "${root}/usr/share/man/man1/${page}.1.gz")
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "man warns of ${page}.1:\n${err}")
  endif()
endforeach()
run(zcat "${root}/usr/share/man/man1/kelvara-list.1.gz")
set(page "${out}")
run("${root}/usr/bin/kelvara-list" --help)
string(REGEX MATCHALL "--[a-z]+" options "${out}")
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
  string(REPLACE "-" "\\-" written "${option}")
  string(FIND "${page}" "${written}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "kelvara-list.1 does not describe ${option}")
  endif()
endforeach()

# The completion offers the options.
# (Lines, not semicolons: a semicolon would split the argument into a CMake list.)
run(bash -c "source '${root}/usr/share/bash-completion/completions/kelvara-list'
COMP_WORDS=(kelvara-list --s)
COMP_CWORD=1
_kelvara_list
echo \"\${COMPREPLY[*]}\"")
if(NOT out STREQUAL "--station --search\n")
  message(FATAL_ERROR "the completion of --s offers: ${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
