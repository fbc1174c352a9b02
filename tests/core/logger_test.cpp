#include <gtest/gtest.h>

#include <stdexcept>

#include "core/kx_logger.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;
using engine::LogKind;

namespace {
void WriteEveryKind() {
  KXLogger::Log("T", "info");
  KXLogger::Log("bare");
  KXLogger::Verbose("T", "verbose");
  KXLogger::Warning("T", "warning");
  KXLogger::Error("LocalStorage", "error");
  KXLogger::Exception(std::runtime_error("boom"));
}
}  // namespace

TEST(KXLogger, DefaultMinimumDropsInfoAndVerbose) {
  LoggedLines log;
  WriteEveryKind();
  ASSERT_EQ(log.entries.size(), 4u);
  EXPECT_EQ(log.entries[0], std::make_pair(LogKind::Warning, std::string("[T] warning")));
  EXPECT_EQ(log.entries[1], std::make_pair(LogKind::Error, std::string("[LocalStorage] error")));
  EXPECT_EQ(log.entries[2], std::make_pair(LogKind::Error, std::string("[Exception] boom")));
  EXPECT_EQ(log.entries[3].first, LogKind::Exception);
  EXPECT_NE(log.entries[3].second.find("boom"), std::string::npos);
}

TEST(KXLogger, VerboseMinimumWritesEverythingAndNoneWritesNothing) {
  LoggedLines log;
  KXLogger::SetLogLevel(LogLevel::Verbose);
  WriteEveryKind();
  ASSERT_EQ(log.entries.size(), 7u);
  EXPECT_EQ(log.entries[0], std::make_pair(LogKind::Info, std::string("[T] info")));
  EXPECT_EQ(log.entries[1], std::make_pair(LogKind::Info, std::string("bare")));
  EXPECT_EQ(log.entries[2], std::make_pair(LogKind::Info, std::string("<color=#888888>[T] verbose</color>")));

  log.entries.clear();
  KXLogger::SetMinLevel(LogLevel::None);
  WriteEveryKind();
  EXPECT_TRUE(log.entries.empty());
}

TEST(KXLogger, MissingTagGivesEmptyBrackets) {
  EXPECT_EQ(KXLogger::FormatMessage({}, "m"), "[] m");
  KXLogger::SetMinLevel(LogLevel::Error);
  EXPECT_TRUE(KXLogger::IsLoggable(LogLevel::Error));
  EXPECT_FALSE(KXLogger::IsLoggable(LogLevel::Warning));
}
