# The libraries that the engine stands on. scripts/setup lists their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET sdl2 egl glesv2 bullet openal freetype2 sqlite3 stb)

set(MOTTI_ENGINE_LIBRARIES PkgConfig::Engine)
