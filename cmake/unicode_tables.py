"""Writes the character tables of base/utf8.cpp, so that both targets classify and map case alike."""
import sys
import unicodedata

CHARACTERS = [chr(code) for code in range(0x110000)]


def ranges(test):
    found = []
    for character in filter(test, CHARACTERS):
        code = ord(character)
        if found and found[-1][1] == code - 1:
            found[-1][1] = code
        else:
            found.append([code, code])
    return found


def mappings(convert):
    return [(ord(c), ord(convert(c))) for c in CHARACTERS if len(convert(c)) == 1 and convert(c) != c]


def is_letter_or_digit(character):
    category = unicodedata.category(character)
    return category.startswith("L") or category == "Nd"


TABLES = {
    "lettersAndDigits": ranges(is_letter_or_digit),
    "lowerCase": mappings(lambda c: c.lower()[0]),
    "upperCase": mappings(str.upper),
}

with open(sys.argv[1], "w") as output:
    for name, pairs in TABLES.items():
        rows = "".join(f"  {{{first:#x}, {second:#x}}},\n" for first, second in pairs)
        output.write(f"constexpr CodePair {name}[] = {{\n{rows}}};\n")
