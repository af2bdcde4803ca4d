# Renders one icon of the outlined set at every pixel size the views can ask for:
#   cmake -DRSVG_CONVERT=... -DSOURCE=name.svg -DOUTPUT_DIR=dir -DPIXELS="16;20;..." -P rasterise_icon.cmake
# Each size is drawn from the vector, not scaled from another size, so it is as crisp as the SVG itself.
foreach(pixels IN LISTS PIXELS)
  set(target ${OUTPUT_DIR}/${pixels}.png)
  execute_process(
    COMMAND ${RSVG_CONVERT} --width ${pixels} --height ${pixels} --format png --output ${target}.part ${SOURCE}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE ${target}.part)
    message(FATAL_ERROR "rsvg-convert could not render ${SOURCE} at ${pixels} px")
  endif()
  file(RENAME ${target}.part ${target})
endforeach()
