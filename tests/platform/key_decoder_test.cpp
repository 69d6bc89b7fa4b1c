/*
 * Checks how raw terminal bytes become key codes. The helper decodes a whole string by cutting off
 * each key's length in turn, so a wrong length shows up as extra or missing keys. The last test
 * covers the flag that tells a caller whether to wait for more bytes.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

// Ends only because every decoded key takes at least one byte. The complete flag is ignored, so a
// cut-off sequence at the end counts as it stands.
std::vector<Key> keys_of(std::string_view bytes) {
  std::vector<Key> keys;
  while (!bytes.empty()) {
    const DecodedKey decoded = decode_key(bytes);
    keys.push_back(decoded.key);
    bytes.remove_prefix(decoded.length);
  }
  return keys;
}

TEST(KeyDecoder, GivesTheCodesOfTheKeysThatMeanSomething) {
  EXPECT_EQ(keys_of("a~\r\n\v\f\b\x7F"), (std::vector{97, 126, 13, 10, 11, 12, 8, 8}));
  EXPECT_EQ(keys_of("\033[A\033[D\033[C\033[B"), (std::vector{0xC8, 0xCB, 0xCD, 0xD0}));
  EXPECT_EQ(keys_of("\033OA\033OD\033OC\033OB"), (std::vector{0xC8, 0xCB, 0xCD, 0xD0}));
  // An escape followed by another escape or a carriage return is a key of its own and must not
  // swallow what follows.
  EXPECT_EQ(keys_of("\033\033[A\033\r\033"), (std::vector{27, 0xC8, 27, 13, 27}));
}

// The "q" added to each sequence has to come out by itself, even after a sequence or character
// that was cut short. Bytes such as 0xC8 and 0xCB equal the codes of arrow keys and must not pass
// for them.
TEST(KeyDecoder, MakesOneMeaninglessKeyOfAnythingElseAndLeaksNoTail) {
  for (const std::string bytes : {"\033[15~",
                                  "\033[1;5D",
                                  "\033[3$",
                                  "\033_D\033\\",
                                  "\033OS",
                                  "\033O2R",
                                  "\033[[B",
                                  "\033[<0;1;1M",
                                  "\033D",
                                  "\033\xC3\xA9",
                                  "\033]11;rgb:0/0/0\a",
                                  "\033P1$r\033\\",
                                  "\033P",
                                  "\xC3\x88",
                                  "\xC8\x80",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x99\x82",
                                  "\xE2\x82",
                                  "\xCB",
                                  "\x80"}) {
    // The message leaves out the first byte, often an escape that a terminal would act on.
    EXPECT_EQ(keys_of(bytes + "q"), (std::vector<Key>{KEY_OTHER, 'q'})) << bytes.substr(1);
  }
}

TEST(KeyDecoder, SaysWhenMoreBytesCouldBelongToTheKey) {
  for (const std::string_view whole : {"q", "\033[A", "\033[1;5D", "\033[[B", "\xE2\x82\xAC"}) {
    // Each proper prefix is taken whole but reported as incomplete: a lone escape gives length 1
    // and false.
    for (std::size_t length = 1; length <= whole.size(); ++length) {
      const DecodedKey decoded = decode_key(whole.substr(0, length));
      EXPECT_EQ(std::pair(decoded.length, decoded.complete),
                std::pair(length, length == whole.size()));
    }
  }
}

}  // namespace
}  // namespace trelvane
