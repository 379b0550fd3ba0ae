/*
 * Checks how TTokenReader splits script bytes into tokens and counts their lines. A table of
 * inputs goes through Tokens, which drains a fresh reader; the other tests call ReadToken step by
 * step, because the line number and the stop on truncated bytes depend on the position reached.
 */
#include <gtest/gtest.h>

#include "script/TokenReader.h"

using namespace gq;

namespace {

std::vector<std::string> Tokens(std::string_view bytes) {
  TTokenReader reader(bytes);
  std::vector<std::string> tokens;
  // An empty token ends the loop, so separators in a row must not yield one: "  ;; a ;" gives just
  // "a".
  for (std::string_view t = reader.ReadToken(); !t.empty(); t = reader.ReadToken())
    tokens.emplace_back(t);
  return tokens;
}

}  // namespace

TEST(ReadToken, SplitsLinesAndTokens) {
  using V = std::vector<std::string>;
  const std::pair<const char*, V> cases[] = {
      {"a b;c", {"a", "b", "c"}},           {"  ;; a ;", {"a"}},
      {"\"a b;c\" d", {"a b;c", "d"}},      {"\"ab", {"ab"}},
      {"\"abc\"def", {"abc", "def"}},       {"a\"b c", {"a\"b", "c"}},
      {"\"a\nb\"", {"a", "b\""}},           {"// x y\na // b\nc//d", {"a", "c//d"}},
      {"a\tb\x1a", {"a\tb\x1a"}},           {"a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "e"}},
      {"a\n\n\n;;\n  \r\n\nb", {"a", "b"}}, {"\n\n", {}},
  };
  for (const auto& [bytes, tokens] : cases) EXPECT_EQ(Tokens(bytes), tokens) << bytes;
}

TEST(ReadToken, StaysEmptyAtTheEndAndCountsLines) {
  TTokenReader reader("a\r\n\r\nb c\n");
  EXPECT_EQ(reader.ReadToken(), "a");
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_EQ(reader.ReadToken(), "b");
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_EQ(reader.ReadToken(), "c");
  EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_EQ(reader.LineNumber(), 3);
}

TEST(ReadToken, TruncatedBytesStopAtTheFirstLineNotReadWhole) {
  TTokenReader reader("a b\nc\nd e", /*truncated=*/true);
  EXPECT_EQ(reader.ReadToken(), "a");
  EXPECT_EQ(reader.ReadToken(), "b");
  EXPECT_EQ(reader.ReadToken(), "c");
  // "d" looks complete, but its line has no end, so none of that line is handed out.
  EXPECT_THROW(reader.ReadToken(), TTokenReader::TReadStop);
}
