# A game is one folder, games/<game>/: its sources (every .cpp there), among
# them info.cpp with its descriptor `<game>::descriptor()` (declared in
# info.h). varkon_game() in the folder's CMakeLists.txt makes of it
#   <game>_game  the library: the game's rules, screens and descriptor, and
#   <game>       its program (a main made from games/main.cpp.in) with the
#                build's window runner (VARKON_WINDOW_LIBRARY).
# LINK names the mechanisms it stands on besides shell and platform (cards).
function(varkon_game)
  cmake_parse_arguments(PARSE_ARGV 0 GAME "" "" "LINK")
  get_filename_component(game ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(needed info.h info.cpp)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${needed})
      message(FATAL_ERROR "games/${game}: there is no ${needed}, which holds the game's descriptor")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${game}_game STATIC ${sources})
  target_link_libraries(${game}_game PUBLIC ${GAME_LINK} shell platform)
  if(VARKON_WINDOW_LIBRARY)
    set(GAME ${game})
    set(WINDOW_HEADER ${VARKON_WINDOW_HEADER})
    set(WINDOW_RUNNER ${VARKON_WINDOW_RUNNER})
    configure_file(${PROJECT_SOURCE_DIR}/games/main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/main.cpp @ONLY)
    add_executable(${game} ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
    target_link_libraries(${game} PRIVATE ${game}_game ${VARKON_WINDOW_LIBRARY})
  endif()
endfunction()

# The registry of the games that are built, in the order of VARKON_GAMES:
# the library game_registry with games::builtGames() (games/registry.h),
# which the launcher and the build's tools take the games from.
function(varkon_game_registry)
  set(includes "")
  set(entries "")
  set(folders "")
  set(libraries)
  foreach(game ${ARGN})
    string(APPEND includes "#include \"games/${game}/info.h\"\n")
    string(APPEND entries "      &${game}::descriptor(),\n")
    string(APPEND folders "      \"${game}\",\n")
    list(APPEND libraries ${game}_game)
  endforeach()
  list(LENGTH ARGN count)
  configure_file(${PROJECT_SOURCE_DIR}/games/registry.cpp.in
                 ${PROJECT_BINARY_DIR}/games/registry.cpp @ONLY)
  add_library(game_registry STATIC ${PROJECT_BINARY_DIR}/games/registry.cpp)
  target_include_directories(game_registry PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(game_registry PUBLIC shell ${libraries})
endfunction()
