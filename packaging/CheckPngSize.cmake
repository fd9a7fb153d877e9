# cmake -DPNG=file.png -DSIZE=n -P CheckPngSize.cmake
# Fails unless the file is a PNG of SIZE x SIZE pixels: the icon theme files a bitmap under its
# size, and a bitmap of another size there is scaled or ignored.
file(READ "${PNG}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${PNG} is not a PNG file")
endif()
# The IHDR chunk follows the 8-byte signature: length, type, then width and height (big-endian).
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL SIZE OR NOT height EQUAL SIZE)
    message(FATAL_ERROR "${PNG} is ${width} x ${height}, not ${SIZE} x ${SIZE}")
endif()
