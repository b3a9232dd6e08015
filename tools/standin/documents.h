// The files that the service hands out, each as small as its format allows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A barber's pole in a ring, 160 pixels square.
std::string logoPng();

// One page with a line per text.
std::string pdfPage(const std::vector<std::string>& lines);

// An .xlsx workbook of one sheet.
std::string spreadsheet(const std::vector<std::vector<std::string>>& rows);

std::string xmlEscaped(std::string_view text);

// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);

}  // namespace standin
