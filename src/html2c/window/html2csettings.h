#pragma once

#include "common/appsettings.h"

namespace zel::Html2cSettings {

// The 8-bit code page of "ANSI" pages, of the bytes the chip sends and of the saved C files.
// The system encoding of Linux is UTF-8, which cannot stand in for it.
inline constexpr AppSettings::TextSetting CodePage { "html2c_codepage", "windows-1250" };
// The user guide of the converter ("Instrukcja obsługi").
inline constexpr AppSettings::TextSetting UrlGuide { "UrlHtml2cGuide",
    "https://video.zel-wifi.example/html2c-guide" };

} // namespace zel::Html2cSettings
