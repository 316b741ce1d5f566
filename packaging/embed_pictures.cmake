# Writes OUTPUT, a C++ source holding the raw pixels of the pictures in
# FOLDER as arrays, so that the window shows its pictures without decoding
# a file (and without looking for image format plugins) at start-up:
# banner.rgb (368 x 67, red, green, blue) and dayloom-<size>.rgba (red,
# green, blue, alpha) for each size in SIZES (separated by commas).

function(bytes_of file variable)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${variable} "${bytes}" PARENT_SCOPE)
endfunction()

set(source "// Made by packaging/embed_pictures.cmake from the pictures drawn at build time.\n")
string(APPEND source "#include \"calendar/ui/picture_data.h\"\n\nnamespace {\n\n")
bytes_of(${FOLDER}/banner.rgb banner)
string(APPEND source "const unsigned char BannerPixels[] = {${banner}};\n")
set(icons "")
string(REPLACE "," ";" SIZES "${SIZES}")
foreach(size ${SIZES})
  bytes_of(${FOLDER}/dayloom-${size}.rgba icon)
  string(APPEND source "const unsigned char Icon${size}Pixels[] = {${icon}};\n")
  string(APPEND icons "    {Icon${size}Pixels, ${size}, ${size}},\n")
endforeach()
string(APPEND source "\n}  // namespace\n\n")
string(APPEND source "const TPictureData BannerPicture{BannerPixels, 368, 67};\n\n")
string(APPEND source "const std::vector<TPictureData> IconPictures{\n${icons}};\n")
file(WRITE ${OUTPUT} "${source}")
