#pragma once
// The raw bytes of the two text catalogues, built into the program from
// resources/lang/*.cat at build time (cmake/Catalogs.cmake). Only Catalog.cpp
// reads them; everything else goes through LoadLanguageTexts.

#include <cstddef>

namespace chartelion::catalogdata {

extern const unsigned char englishBytes[];
extern const std::size_t englishSize;
extern const unsigned char dutchBytes[];
extern const std::size_t dutchSize;

}  // namespace chartelion::catalogdata
