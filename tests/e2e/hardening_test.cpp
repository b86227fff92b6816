// The built program carries the hardening of its default build: a
// position-independent executable, full RELRO, a stack that is not
// executable, stack canaries and the checked forms of the C library's buffer
// functions. Read from the binary itself with binutils' readelf.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

std::string readelf(const std::string& options) {
  const std::string command = "readelf " + options + " '" KORVEX_BINARY "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  } else {
    ADD_FAILURE() << "cannot run " << command;
  }
  return out;
}

bool contains(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

class Hardening : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!KORVEX_HARDENED) GTEST_SKIP() << "built with -DKORVEX_HARDEN=OFF";
  }
};

TEST_F(Hardening, PositionIndependentExecutable) {
  EXPECT_TRUE(contains(readelf("-hW"), R"(Type:\s+DYN )")) << readelf("-hW");
}

TEST_F(Hardening, FullRelro) {
  EXPECT_TRUE(contains(readelf("-lW"), R"(\n\s*GNU_RELRO\s)")) << readelf("-lW");
  const std::string dynamic = readelf("-dW");
  EXPECT_TRUE(contains(dynamic, R"(\(FLAGS\)\s+.*\bBIND_NOW\b)") || contains(dynamic, R"(\(FLAGS_1\)\s+.*\bNOW\b)"))
      << dynamic;
}

TEST_F(Hardening, StackIsNotExecutable) {
  const std::string headers = readelf("-lW");
  std::smatch stack;
  ASSERT_TRUE(std::regex_search(headers, stack, std::regex(R"(GNU_STACK(\s+0x[0-9a-f]+){5}\s+(R?W?E?)\s)"))) << headers;
  EXPECT_EQ(stack[2].str(), "RW");
}

TEST_F(Hardening, StackProtectorAndFortifiedCalls) {
  const std::string symbols = readelf("-sW");
  EXPECT_TRUE(contains(symbols, R"(\b__stack_chk_fail\b)"));
  // A checked call such as __snprintf_chk or __memcpy_chk: _FORTIFY_SOURCE.
  EXPECT_TRUE(contains(symbols, R"(\b__(?!stack_)[a-z0-9_]+_chk\b)"));
}

}  // namespace
