// The printer channel: opened at the first line, appended to, failures as stops.

#include "frame/hard_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::MemoryPrinter;

TEST(HardCopy, OpensAtTheFirstLineOnly) {
  MemoryPrinter device;
  HardCopy printer(device);
  EXPECT_EQ(device.opens, 0);
  printer.line("THE WINDING LENGTH IS", 20.f, "INCHES");
  printer.line("*");
  EXPECT_EQ(device.opens, 1);
  // A number is set off by a blank on each side, a whole value prints without a decimal point, and
  // each line ends in CR LF.
  EXPECT_EQ(device.printed, "THE WINDING LENGTH IS 20 INCHES\r\n*\r\n");
}

TEST(HardCopy, FailureStopsTheProgramAndKeepsEveryEarlierLine) {
  MemoryPrinter device;
  // Lines are counted from 1, so two get through before the fault. The report's address is the
  // count of bytes sent, in hex: 10 is 000A.
  device.fail_at_line = 3;
  device.write_fault = "Out of paper";
  HardCopy printer(device);
  printer.line("one");
  printer.line("two");
  try {
    printer.line("three");
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.kind(), ProgramStop::Kind::PrinterFailure);
    EXPECT_EQ(stop.exit_status(), 1);
    EXPECT_EQ(stop.message(), "Out of paper");
    // Line 3 failed after the 10 bytes of the first two lines.
    EXPECT_EQ(stop.report_line(), "Out of paper in line 3 of module KORVEX   at address 0000:000A");
  }
  EXPECT_EQ(device.printed, "one\r\ntwo\r\n");
}

TEST(HardCopy, ASheetsEndReachesTheDeviceAfterItsLastLine) {
  MemoryPrinter device;
  HardCopy printer(device);
  printer.line("A");
  end_sheet(printer);
  printer.line("B");
  end_sheet(printer, std::string(68, '*'));
  // Each entry is the running byte total at a sheet's end. The first sheet has 3 bytes for A and
  // its CR LF, then 67 + 2 for the default row of asterisks: 72. The second has 3 + 68 + 2 = 73,
  // which brings the total to 145.
  EXPECT_EQ(device.sheet_ends, (std::vector<std::size_t>{72, 145}));
  EXPECT_EQ(device.printed, "A\r\n" + std::string(67, '*') + "\r\nB\r\n" + std::string(68, '*') + "\r\n");
  EXPECT_EQ(device.opens, 1);
}

TEST(HardCopy, AFailureAsASheetEndsIsReportedAtItsLastLine) {
  MemoryPrinter device;
  // Only the end of the sheet fails here: both lines are printed first, so the address is 72, or
  // 0048 in hex.
  device.end_fault = "Device unavailable";
  HardCopy printer(device);
  printer.line("A");
  try {
    end_sheet(printer);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exit_status(), 1);
    // Line 2 is the row of asterisks; the sheet's 72 bytes were all sent.
    EXPECT_EQ(stop.report_line(), "Device unavailable in line 2 of module KORVEX   at address 0000:0048");
  }
  EXPECT_EQ(device.printed, "A\r\n" + std::string(67, '*') + "\r\n");
}

TEST(HardCopy, OpenFailureIsAStopToo) {
  MemoryPrinter device;
  device.open_fault = "Device unavailable";
  HardCopy printer(device);
  EXPECT_THROW(printer.line("x"), ProgramStop);
}

TEST(PrinterMessages, ErrorNumbersMapOntoThePortMessages) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "Device unavailable"}, {ENOTDIR, "Device unavailable"}, {ENODEV, "Device unavailable"},
      {EISDIR, "Device unavailable"}, {EAGAIN, "Device timeout"},      {ETIMEDOUT, "Device timeout"},
      {ENOSPC, "Out of paper"},       {EIO, "Device I/O error"},       {EROFS, "Permission denied"},
      {EACCES, "Permission denied"},  {EPERM, "Permission denied"},    {EPIPE, "Device fault"},
      {EINVAL, "Device I/O error"},
  };
  for (const auto& [error_number, message] : cases) {
    EXPECT_EQ(printer_message_for_errno(error_number), message) << error_number;
  }
}

class FilePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/korvex-printer-XXXXXX";
    // mkdtemp writes the directory's name over the X's, so pattern has to be a writable array and
    // not a pointer to a literal.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Prints the given number of lines to a file printer and returns the message of the stop that
  // ended it, or an empty string if there was none. The device is declared before the printer that
  // uses it, so it is destroyed after it.
  static std::string fault_of(const std::string& path, int lines = 1) {
    auto device = make_file_printer(path);
    HardCopy printer(*device);
    try {
      for (int i = 0; i < lines; ++i) printer.line("LINE", static_cast<float>(i));
    } catch (const ProgramStop& stop) {
      return stop.message();
    }
    return "";
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_;
};

TEST_F(FilePrinterTest, AppendsAndNeverTruncates) {
  const std::string path = dir_ + "/KORVEX.PRN";
  { std::ofstream(path, std::ios::binary) << "EARLIER SHEET\r\n"; }
  // The temporary stream was closed at the end of its statement, so the earlier sheet is in the
  // file before the printer opens it.
  EXPECT_EQ(fault_of(path, 2), "");
  EXPECT_EQ(contents(path), "EARLIER SHEET\r\nLINE 0 \r\nLINE 1 \r\n");
}

TEST_F(FilePrinterTest, DeviceFaultsGiveThePortMessages) {
  EXPECT_EQ(fault_of(dir_ + "/missing/KORVEX.PRN"), "Device unavailable");
  EXPECT_EQ(fault_of(dir_), "Device unavailable");  // a directory
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // An ordinary blocking open for writing would wait here until some reader opened the FIFO.
  EXPECT_EQ(fault_of(fifo), "Device timeout");  // nobody reads: no hang
  // Writes to Linux's /dev/full fail with ENOSPC; where the device is absent, the check is left
  // out.
  if (access("/dev/full", W_OK) == 0) {
    EXPECT_EQ(fault_of("/dev/full"), "Out of paper");
  }
}

TEST(PrinterPath, EnvironmentOrKorvexPrn) {
  // A value inherited from the environment would hide the default. The last line clears the
  // variable again, as setenv lasts for the whole process and would reach tests run later in it.
  unsetenv("KORVEX_PRINTER");
  EXPECT_EQ(printer_path_from_environment(), "KORVEX.PRN");
  setenv("KORVEX_PRINTER", "/dev/usb/lp0", 1);
  EXPECT_EQ(printer_path_from_environment(), "/dev/usb/lp0");
  setenv("KORVEX_PRINTER", "|lp -d office", 1);
  EXPECT_EQ(printer_path_from_environment(), "|lp -d office");
  // Set but empty counts as unset.
  setenv("KORVEX_PRINTER", "", 1);
  EXPECT_EQ(printer_path_from_environment(), "KORVEX.PRN");
  unsetenv("KORVEX_PRINTER");
}

}  // namespace
}  // namespace korvex
