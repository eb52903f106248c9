#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/ beside this script.

The solve target's records are encoded by solve_record() below (the format of solve_input.hpp);
the command-line target's inputs are a control byte, a language byte and NUL-separated
arguments or batch lines; the settings target's inputs are settings files as they are.
Run it again after changing a seed: it rewrites only the seeds it knows.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

DECIMALS, WIDE, MINUS0, MINUS1, CLI, NORMALISE, HISTORY, UNUSED = (1 << i for i in range(8))


def solve_record(cells=(), form=1, language=1, flags=0, mode=None, limit=0, history=0):
    """One record: flags, language (with `history` entries, an even number up to 28, added to
    the history before the solve), form (one signed byte, or with WIDE form and mode as int32
    and the cell limit as a byte)."""
    out = bytes([flags, language + 18 * (history // 2)])
    if flags & WIDE:
        out += struct.pack("<iiB", form, 1 if mode is None else mode, limit)
    else:
        out += struct.pack("<b", form)
    return out + "\n".join(cells).encode("latin-1")


def solve_input(*records):
    return b"\0".join(records)


def cli_input(args=None, lines=None, control=0, language=1):
    """Arguments joined by NUL, or batch lines joined by line feeds, after the header."""
    body = b"\0".join(a.encode() for a in args) if args is not None else "\n".join(lines).encode()
    return bytes([control, language]) + body


def solve_seeds():
    d, m0, m1 = DECIMALS, MINUS0, MINUS1
    fr_default = ["-:1:2", "1:1:3", "-:1:4"]
    seeds = {
        "decimal_default": solve_record(flags=d | m0),
        "fraction_default": solve_record(flags=m0),
        "fraction_default_typed": solve_record(fr_default, flags=m0),
        "x2_minus_5x_plus_6": solve_record(["1", "5", "6"], flags=d | m0),
        "x2_plus_2x_plus_5": solve_record(["1", "2", "5"], flags=d),
        "3x2_minus_2": solve_record(["3", "2"], form=3, flags=d | m0),
        "0x2_plus_3x_plus_2": solve_record(["0", "3", "2"], flags=d),
        "overflow_cells": solve_record([".00001", "9999999", "1"], flags=d),
        "overflow_cells_cli": solve_record([".00001", "9999999", "1"], flags=d | CLI),
        "coprime_denominators": solve_record([":1:9999991", ":1:9999973", ":1:9999971"]),
        "coprime_denominators_minus": solve_record(
            ["-:9999989:9999991", "3:1:9999973", ":1:9999971"], flags=m0 | m1),
        "coprime_denominators_form3": solve_record([":1:9999991", "-:1:9999973"], form=3),
        "mixed_numbers": solve_record(["2:1:3", "-1:1:2", "5::"], flags=m1),
        "empty_fraction_rows": solve_record(["::", "::", "::"]),
        "form3_empty_rows_cli": solve_record(["::", "0::"], form=3, flags=CLI),
        "empty_decimal_cells": solve_record(["", "", ""], flags=d),
        "bare_minus_cells": solve_record(["-", "-", "-"], flags=d | m0 | m1),
        "unnormalised_decimals": solve_record(["1,,5", "--2", "..5"], flags=d),
        "normalised_decimals": solve_record(["1,,5", "--2", "..5"], flags=d | NORMALISE),
        "bad_decimal_text": solve_record(["1.2.3", "-", "5"], flags=d),
        "bad_decimal_text_cli": solve_record(["1.2.3", "abc", "5"], flags=d | CLI),
        "too_long_cell_cli": solve_record(["12345678", "1", "1"], flags=d | CLI),
        "too_many_cells_cli": solve_record(["1", "2", "3", "4"], flags=d | CLI),
        "fraction_one_colon_cli": solve_record(["1:2", "1:1:1"], form=2, flags=CLI),
        "fraction_bad_byte_cli": solve_record(["\xff:1:2", "::"], form=3, flags=CLI),
        "fraction_zero_denominator": solve_record([":1:0", ":1:1", ":1:1"]),
        "fraction_whole_zero_numerator": solve_record(["5:0:3", "1::", "1::"]),
        "form2_decimals": solve_record(["2", "3"], form=2, flags=d),
        "form2_fractions": solve_record(["2:1:2", "-:3:4"], form=2, flags=m0),
        "form0_behaves_as_3": solve_record(["1", "4"], form=0, flags=d | m0),
        "form_negative": solve_record(["1", "4"], form=-5, flags=d | UNUSED),
        "form_wide_max": solve_record(["2", "8"], form=2**31 - 1, flags=d | WIDE | m0),
        "form_wide_min_mode7": solve_record(["2", "8"], form=-2**31, mode=7, flags=WIDE),
        "unused_row_form2": solve_record(["1", "2", "99"], form=2, flags=d | m1 | UNUSED),
        "unused_row_form3_fractions": solve_record(["1::", ":1:2", "7:1:3"], form=3, flags=UNUSED),
        "history_button": solve_record(["1", "5", "6"], flags=d | m0 | HISTORY),
        "german_complex": solve_record(["1", "2", "5"], language=3, flags=d),
        "czech_fractions": solve_record(fr_default, language=0, flags=m0),
        "chinese_default": solve_record(language=17, flags=d | m0),
        "japanese_overflow": solve_record([".00001", "9999999", "1"], language=13, flags=d),
        "large_integers": solve_record(["9999999", "9999999", "9999999"], flags=d | m1),
        "tiny_decimals": solve_record([".000001", ".000001", "-.00001"], flags=d),
        "long_decimal_cells": solve_record(
            [".00000001", "123456789012345678901234", "-0.000000000000000001"], form=1,
            flags=d | WIDE, mode=1, limit=40),
        "long_fraction_cells": solve_record(
            ["123456789012345:1:2", ":99999999999:100000000000", "-:1:3"], form=1,
            flags=WIDE, mode=0, limit=40),
        "repeat_same_solve": solve_input(*[solve_record(["1", "5", "6"], flags=d | m0)] * 2),
        # At most four records an input (see max_records).
        "mixed_sequence": solve_input(
            solve_record(["1", "5", "6"], flags=d | m0),
            solve_record(["1.2.3"], flags=d),
            solve_record([".00001", "9999999", "1"], flags=d),
            solve_record(fr_default, flags=m0 | HISTORY)),
        "mixed_sequence_after_history": solve_input(
            solve_record(fr_default, flags=m0 | HISTORY),
            solve_record(["3", "2"], form=3, language=5, flags=d | m0)),
        "history_past_25": solve_input(
            solve_record(["2", "1", "1"], language=5, flags=d, history=24),
            *[solve_record([str(k + 1), str(k), "1"], language=k % 18, flags=d | (HISTORY if k == 3 else 0))
              for k in range(2, 4)]),
    }
    return seeds


def cli_seeds():
    batch_file = (HERE.parent / "data" / "cli_batch.txt").read_text().rstrip("\n").split("\n")
    body, solution, page, text = 0, 1, 2, 3
    seeds = {
        "no_arguments": cli_input([]),
        "default_cells": cli_input(["-2.5", "10", "5.2"]),
        "x2_minus_5x_plus_6": cli_input(["1", "5", "6"]),
        "signs_plus_plus": cli_input(["--signs", "++", "1", "2", "5"]),
        "form2": cli_input(["--form", "2", "--signs", "+", "2", "3"]),
        "form3": cli_input(["--form", "3", "3", "2"]),
        "form_out_of_range": cli_input(["--form", "-2147483648", "1", "4"]),
        "form_too_big": cli_input(["--form", "2147483648"]),
        "form_not_integer": cli_input(["--form", "x"]),
        "fractions_default": cli_input(["--fractions"]),
        "fractions_cells": cli_input(["--fractions", "-:1:2", "1:1:3", "-:1:4"]),
        "fractions_empty_parts": cli_input(["--fractions", "--form", "3", "::", "0::"]),
        "fractions_coprime": cli_input(["--fractions", ":1:9999991", ":1:9999973", ":1:9999971"]),
        "overflow_cells": cli_input(["--signs", "++", ".00001", "9999999", "1"]),
        "output_body": cli_input(["--output", "body", "1", "2", "5"]),
        "output_page": cli_input(["--output", "page"]),
        "output_solution": cli_input(["--output", "solution", "0", "0", "5"]),
        "language_de": cli_input(["--language", "de", "--signs", "++", "0", "0", "5"]),
        "language_007": cli_input(["--language", "007"]),
        "language_18": cli_input(["--language", "18"]),
        "help": cli_input(["--help"]),
        "double_dash": cli_input(["--", "-2", "--form", "1"]),
        "unknown_option": cli_input(["--frobnicate"]),
        "missing_value": cli_input(["--output"]),
        "too_many_cells": cli_input(["1", "2", "3", "4"]),
        "bad_signs": cli_input(["--signs", "+++"]),
        "bad_cell_bytes": cli_input(["1.2.3", "\u00e9\u00e9\u00e9", "\x01"]),
        "long_cell": cli_input(["12345678"]),
        "batch_flag": cli_input(["--batch", "--output", "body"]),
        "batch_with_cell": cli_input(["--batch", "1"]),
        "batch_file_body": cli_input(lines=batch_file, control=body),
        "batch_file_text": cli_input(lines=batch_file, control=text),
        "batch_file_solution_fractions": cli_input(lines=batch_file, control=solution | 8),
        "batch_file_page_bytewise": cli_input(lines=batch_file[:4], control=page | (1 << 4)),
        "batch_empty_cells": cli_input(lines=['--output solution "" "" ""'], control=solution),
        "batch_help_in_line": cli_input(lines=["--help", "--batch", "1 2 3"], control=body),
        "batch_blank_lines": cli_input(lines=["", " \t ", "1 5 6", ""], control=solution | (2 << 4)),
        "batch_colour_text": cli_input(lines=["1 2 5", "--form 3 1 4"], control=text | 4, language=3),
        "batch_crlf": cli_input(lines=["1 5 6\r", "--fractions -:1:2\r"], control=body),
        "extras_text": cli_input(["--extras", "--output", "text", "1", "-3", "2"]),
        "extras_json_complex": cli_input(["--extras", "--output", "json", "1", "1", "1"]),
        "extras_line": cli_input(["--extras", "--form", "2", "0", "3"]),
        "batch_extras": cli_input(lines=["1 -3 2", "-25 -100 52", "1 1 1", "0 3 2", "0 0 5",
                                         "--output latex 4 12 9"], control=body | 64),
    }
    return seeds


def settings_seeds():
    return {
        "all_entries": b"btncolor_3_1;mg_language_4;mg_format_2;mg_format2_0;",
        "any_order": b"mg_format_3;btncolor_5_1;",
        "empty_language_value": b"btncolor_2_1;mg_language_;mg_format_1;",
        "no_closing_semicolon": b"btncolor_4_1;mg_language_7",
        "empty": b"",
        "garbage": b"\x00\xff\xfe garbage;;__;btncolor;mg_language",
        "theme_out_of_range": b"btncolor_9_1;",
        "negative_theme": b"btncolor_-1_1;",
        "language_18": b"mg_language_18;",
        "limits": b"btncolor_6_1;mg_language_17;",
        "non_numeric": b"btncolor_x_1;mg_language_y;mg_format_z;",
        "white_space": b"btncolor_ 3 _1;mg_language_ 4\t;mg_format_\n2 ;",
        "fractional_values": b"btncolor_2.9_1;mg_format_-0.5;",
        "theme_without_second": b"btncolor_3;",
        "prefix_underscore": b"x_btncolor_6_1;",
        "many_underscores": b"mg_language_1_2_3;",
        "first_occurrence": b"mg_language_3;mg_language_4;mg_format_2;mg_format_3;",
        "text_around": b"  ;;btncolor_4_1; junk mg_format_2;\n",
        "huge_numbers": b"btncolor_1e400_1;mg_language_99999999999999999999;mg_format_-4294967297;",
        "default_file": b"btncolor_1_1;mg_language_1;mg_format_1;mg_format2_1;",
    }


def main():
    for target, seeds in (("fuzz_solve", solve_seeds()), ("fuzz_cli_args", cli_seeds()),
                          ("fuzz_settings", settings_seeds())):
        folder = HERE / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
