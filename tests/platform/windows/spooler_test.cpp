/*
 * Prints through the real Windows spooler to a printer whose port is a file, then compares that
 * file with the bytes sent. FilePrinter installs the driver and printer and deletes the printer
 * afterwards, so it must outlive the printing.
 */
#include "platform/spooler.h"

#include <gmock/gmock.h>
#include <windows.h>
#include <winspool.h>

#include "platform/files.h"
#include "platform/windows/owned.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

// A printer whose port is a file.
class FilePrinter {
public:
  FilePrinter(std::string_view name, std::string_view path) {
    wchar_t driver[] = L"Corvandex test driver";
    wchar_t library[] = L"wineps.drv";
    wchar_t processor[] = L"WinPrint";
    wchar_t raw[] = L"RAW";
    DRIVER_INFO_3W files{.cVersion = 3,
                         .pName = driver,
                         .pDriverPath = library,
                         .pDataFile = library,
                         .pConfigFile = library,
                         .pDefaultDataType = raw};
    EXPECT_TRUE(
        AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&files), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY))
        << GetLastError();

    std::wstring printerName = widen(name);
    std::wstring port = widen(path);
    if (OpenPrinterW(printerName.data(), handle_.put(), nullptr)) return;  // left by a run that was killed
    PRINTER_INFO_2W printer{.pPrinterName = printerName.data(),
                            .pPortName = port.data(),
                            .pDriverName = driver,
                            .pPrintProcessor = processor,
                            .pDatatype = raw};
    // Null here means that the printer could not be added; the test reports it and goes on.
    handle_.reset(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer)));
    EXPECT_TRUE(handle_) << GetLastError();
  }

  // The handle is still open here, since members are destroyed after this body.
  ~FilePrinter() { DeletePrinter(handle_.get()); }

private:
  Owned<HANDLE, ClosePrinter> handle_;
};

TEST(Spooler, ARawJobArrivesByteForByte) {
  const std::string path = joinPath(temporaryFolder(), "spooled.bin");
  // A file left by an earlier run could otherwise pass for this job's output.
  removeFile(path);
  const FilePrinter printer("Térmica", path);
  std::string bytes;
  // The cast wraps every 256 steps, so every byte value occurs, NUL and line ends included, and
  // 70,000 bytes exceed 64 KiB.
  for (int index = 0; index < 70'000; ++index) bytes += static_cast<char>(index);

  const auto printed = printRaw("Térmica", "Ticket", bytes);
  ASSERT_TRUE(printed) << printed.error();
  EXPECT_TRUE(readFile(path).value_or("") == bytes);

  // A name is never cut short into another printer's.
  EXPECT_FALSE(printRaw(std::string("Térmica") + '\0' + "2", "Ticket", bytes));
}

TEST(Spooler, NamesThePrinterThatItCannotFind) {
  EXPECT_EQ(printRaw("", "Ticket", "x").error(), "no hay impresora de Windows configurada");
  // Quotes, backslashes and control characters come back escaped in the message, while the ñ stays
  // readable.
  EXPECT_THAT(printRaw("Caja \"ñ\"\\\t\x01", "Ticket", "x").error(),
              testing::StartsWith(R"(Windows no encuentra la impresora "Caja \"ñ\"\\\t\x01": )"));
}

}  // namespace
}  // namespace platform
