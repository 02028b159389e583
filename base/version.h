#pragma once

// Name and version of the program. The version is the project version of CMakeLists.txt, which
// the build hands to every target as PEMTO_VERSION; no other file spells it.
inline constexpr char PemtoProgramName[] = "PemtoManager";
inline constexpr char PemtoVersion[] = PEMTO_VERSION;
