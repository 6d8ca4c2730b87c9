# Installs into a fresh prefix and checks that a desktop finds everything where it looks:
# the programs, the menu entry, the AppStream description with its launchable, every icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/kelvara
  bin/kelvara-list
  share/applications/kelvara.desktop
  share/metainfo/example.vostrel.kelvara.metainfo.xml
  share/icons/hicolor/scalable/apps/kelvara.svg)
foreach(size 48 64 128 192 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kelvara.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# validate-tree also checks that the launchable's desktop entry is installed beside it.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed: ${result}")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/kelvara.desktop"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate failed: ${result}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
