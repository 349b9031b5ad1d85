# cmake -DGAME=<game executable> -P NoDevToolsInGame.cmake
# Fails when the executable holds a symbol of the developer and tester tools.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${GAME}")
  message(FATAL_ERROR "no game executable at ${GAME}")
endif()
execute_process(COMMAND nm -C "${GAME}" OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_VARIABLE problem)
if(failed)
  message(FATAL_ERROR "nm could not read ${GAME}: ${problem}")
endif()
# The check proves nothing on a stripped file: the game's own classes must show.
if(NOT symbols MATCHES "GameManager::")
  message(FATAL_ERROR "${GAME} carries no symbols to check")
endif()
execute_process(
  COMMAND nm -C "${GAME}"
  COMMAND grep -E "[^A-Za-z0-9_](GameCheat|DebugCtrl|FileSave|TesterPurchaseInfo|SaveFileSeletorObj)([^A-Za-z0-9_]|$)"
  OUTPUT_VARIABLE found)
if(found)
  message(FATAL_ERROR "${GAME} carries symbols of the developer tools:\n${found}")
endif()
