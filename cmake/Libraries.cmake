# The libraries that the engine stands on. scripts/setup lists their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET sdl2 egl glesv2 bullet openal freetype2 sqlite3 stb)

set(MOTTI_ENGINE_LIBRARIES PkgConfig::Engine)

find_path(MOTTI_FONT_FOLDER PTN57F.ttf REQUIRED DOC "The folder of the PT fonts"
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/paratype paratype TTF)
