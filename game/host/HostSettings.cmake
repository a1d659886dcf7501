# Compiled-in host settings of the game library (included by game/CMakeLists.txt).
set(OVL_REWARDED_GAME_ID "1234567" CACHE STRING "Rewarded-video game identifier (seven decimal digits)")
if(NOT OVL_REWARDED_GAME_ID MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "OVL_REWARDED_GAME_ID is '${OVL_REWARDED_GAME_ID}': it must be exactly seven decimal digits")
endif()
target_compile_definitions(ovl_game PUBLIC OVL_REWARDED_GAME_ID="${OVL_REWARDED_GAME_ID}")
