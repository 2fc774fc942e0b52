# Runs cnyplay's headless screenshot command on SCENE (after the input script INPUT, when given)
# and checks that the PNG it wrote is a real picture.
file(REMOVE "${SCREENSHOT}")
set(input_arguments "")
if(INPUT)
  set(input_arguments --input "${INPUT}")
endif()
execute_process(
  COMMAND "${CNYPLAY}" --headless --scene "${SCENE}" --frames "${FRAMES}" ${input_arguments}
          --screenshot "${SCREENSHOT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cnyplay --headless --screenshot failed with ${result}")
endif()
if(NOT EXISTS "${SCREENSHOT}")
  message(FATAL_ERROR "cnyplay wrote no screenshot at ${SCREENSHOT}")
endif()
file(SIZE "${SCREENSHOT}" size)
# A flat or nearly empty frame compresses to a few kilobytes; a screen with text does not.
if(size LESS 20000)
  message(FATAL_ERROR "The screenshot is only ${size} bytes: the frame looks empty")
endif()
file(READ "${SCREENSHOT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${SCREENSHOT} is not a PNG file")
endif()
