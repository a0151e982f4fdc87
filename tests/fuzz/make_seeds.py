#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets and their dictionary.

Run by hand after changing the seeds; the output is committed. Every file
name says what the seed holds.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

SNIPPETS = {
    "paper": "形態素解析を使わずに、テキストから専門用語を抽出する。\r\n"
             "このツールはキーワード優先とキーフレーズ優先の二つのモードを持つ。\r\n",
    "endings": "研究のためのもの。その他の方法について説明します。表示されるようになった。"
               "問題ではないのです。考えるか。来ないんだ。",
    "beginnings": "はじめとする条件となっている点、このままで、でき上がり、翌日の天気、とその他、各種データ。",
    "alnum": "データベース管理システム（DBMS）は Ver.2 以降で 3D画像 を扱える。ABC  DEF の各種データ等、"
             "ＡＢＣ１２３、2007年度版A、PC用。",
    "honorific": "お茶とご飯。東京都内の社製品、二つ以上のテスト、テスト、テスト。のお茶",
    "blanks": "ベース ベース\tテスト|テスト　データ・項目・コンピュータ　",
    "surrogates": "\U00020BB7野家の\U00029E3Dを食べた。𠮷𠮷",
    "phrases": "あの結果を見て、その方法で東京の研究所がこの問題を解決した。それは大きな進歩である。",
    "lines": "行1\r\n行2\n\r行3\r「引用」『書名』〈注〉【見出し】\n",
}


def utf16le(text):
    return text.encode("utf-16-le")


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def load_file_seeds():
    write("load_file", "empty", b"")
    write("load_file", "one_byte", b"\xff")
    write("load_file", "mark_only", b"\xff\xfe")
    write("load_file", "mark_and_odd_byte", b"\xff\xfe\x41")
    write("load_file", "big_endian", b"\xfe\xff" + "テスト、テスト".encode("utf-16-be"))
    write("load_file", "utf8_without_mark", "テスト、テスト".encode("utf-8"))
    write("load_file", "odd_length_text", b"\xff\xfe" + utf16le("テスト、テスト") + b"X")
    write("load_file", "lone_surrogates", b"\xff\xfe" + struct.pack("<6H", 0xD800, 0xD800, 0xDC00, 0x30C6, 0xDFFF, 0xD83D))
    write("load_file", "mark_twice", b"\xff\xfe\xff\xfe" + utf16le("データ"))
    for name, text in SNIPPETS.items():
        write("load_file", name, b"\xff\xfe" + utf16le(text))
    # Every other encoding the loader tells, and bytes that break each.
    paper = SNIPPETS["paper"]
    write("load_file", "shift_jis", paper.encode("cp932"))
    write("load_file", "euc_jp", paper.encode("euc_jp"))
    write("load_file", "iso_2022_jp", paper.encode("iso2022_jp"))
    write("load_file", "utf16le_without_mark", utf16le(paper))
    write("load_file", "utf16be_without_mark", paper.encode("utf-16-be"))
    write("load_file", "utf8_mark_and_bad_byte", b"\xef\xbb\xbf" + "テスト".encode("utf-8") + b"\xff")
    write("load_file", "shift_jis_cut_short", paper.encode("cp932")[:-1])
    write("load_file", "euc_jp_c1_byte", b"\xa5\xc6\x85\xa5\xb9")
    write("load_file", "iso_2022_jp_unknown_escape", b"\x1b$B%F\x1b(Iabc")


def settings(match, length_mode, freq_mode, flags, length_bound, freq_bound, filter_start, filter_spec, sort):
    return struct.pack("<BBBBiiBBBB", match, length_mode, freq_mode, flags, length_bound, freq_bound,
                       filter_start, filter_spec, sort, 0)


def analyze_views_seeds():
    # The dialog's start: partial match, empty string, minimum length 3, both rules on, sort by length.
    dialog = settings(1, 1, 0, 4 | 8 | 1, 3, 0, 0, 0, 3)
    everything = settings(1, 0, 0, 0, 0, 0, 0, 0, 0)
    suffix_from_term = settings(3, 2, 1, 16 | 1 | 2, 6, 1, 1, 2 | (3 << 3), 4 | 0x80)
    exact_from_term = settings(0, 0xFF, 0xFF, 16 | 4 | 8, -1, -5, 0, 3 | (1 << 3), 1)
    prefix_huge_bounds = settings(2, 1, 2, 4, 0x7FFFFFFF, -0x80000000, 2, 2, 2 | 0x80)
    for name, text in SNIPPETS.items():
        write("analyze_views", name, dialog + utf16le(text))
    write("analyze_views", "endings_suffix_filter", suffix_from_term + utf16le(SNIPPETS["endings"]))
    write("analyze_views", "alnum_exact_filter", exact_from_term + utf16le(SNIPPETS["alnum"]))
    write("analyze_views", "beginnings_prefix_filter", prefix_huge_bounds + utf16le(SNIPPETS["beginnings"]))
    write("analyze_views", "repeated_term", everything + utf16le("テスト、" * 150))
    write("analyze_views", "only_delimiters", everything + utf16le("「」（）\r\n\n〈〉"))
    write("analyze_views", "only_surrogates", everything + struct.pack("<8H", *([0xD842, 0xDFB7] * 4)))
    write("analyze_views", "short_header", b"\x01\x00")
    write("analyze_views", "odd_text", everything + utf16le("テスト") + b"\x30")


def trim_seeds():
    # Tokens: 80-FE x picks one code unit, FF x y gives a raw code unit; a
    # raw spelling keeps the seeds readable whatever the alphabet's order.
    def raw(text):
        data = utf16le(text)
        return b"".join(b"\xff" + data[i:i + 2] for i in range(0, len(data), 2))
    for i, text in enumerate(["研究のためのもの", "問題ではないのです", "表示されるようになった", "笑いながら",
                              "思いながら", "泳いで", "はじめとする条件", "その他の方法", "とその他",
                              "このままで", "でき上がり", "各々", "コンピュータ\u3000", "・項目・", "ABC", ""]):
        write("trim", "text_%02d" % i, raw(text))
    write("trim", "table_rows", bytes([0x00, 0x05, 0x01, 0x10, 0x7f, 0xff, 0x80, 0x00]))


def cli_text_seeds():
    for name in ("paper", "alnum", "surrogates", "blanks"):
        write("cli_text", "utf8_" + name, SNIPPETS[name].encode("utf-8"))
    write("cli_text", "utf8_mark", b"\xef\xbb\xbf" + SNIPPETS["endings"].encode("utf-8"))
    write("cli_text", "utf16le_mark", b"\xff\xfe" + utf16le(SNIPPETS["honorific"]))
    write("cli_text", "big_endian", b"\xfe\xff" + SNIPPETS["phrases"].encode("utf-16-be"))
    write("cli_text", "overlong", b"abc\xc0\xaf")
    write("cli_text", "encoded_surrogate", "テスト".encode("utf-8") + b"\xed\xa0\x80")
    write("cli_text", "truncated", "テスト".encode("utf-8")[:-1])
    write("cli_text", "above_max", b"\xf4\x90\x80\x80")
    write("cli_text", "controls_and_escapes", b"A\tB\\C\x01D\"E\x7f " + "、ＡＢＣ\tＤ".encode("utf-8"))
    write("cli_text", "empty", b"")
    write("cli_text", "terminal_escapes", utf16le("\x1b]0;題名\x07テスト、\x1b[2Jテスト\x9b語\t漢字テスト"))
    write("cli_text", "command_line_joined", b"export\0--output=-\0--min-length=-5\0--color\0never\0in.txt")
    write("cli_text", "command_line_kwic", b"kwic\0--color=always\0--max-freq=3\0--all=1\0" + "語".encode("utf-8"))


def glossary_files_seeds():
    write("glossary_files", "count_file",
          ("# lexorin-counts 1 mode=keyphrase blanks=folded n=9 files=2\n"
           "データ\t11\t5\t2\na\\tb\t7\t3\t1\nx\\\\y\t13\t1\t1\n").encode("utf-8"))
    write("glossary_files", "count_file_crlf_bad_n",
          "# lexorin-counts 1 files=1 n=3 blanks=kept mode=keyword\r\n設定\t12\t2\t1\r\n".encode("utf-8"))
    write("glossary_files", "csv_quotes",
          'term,target\r\n"形態素,解析",x\r\n"two\r\nlines",y\r\n"データ ""A""",z\r\n"open'.encode("utf-8"))
    write("glossary_files", "tbx_bilingual",
          ('<?xml version="1.0" encoding="UTF-8"?>\n<martif type="TBX-Basic-V1" xml:lang="en"><text><body>'
           '<termEntry id="t1"><langSet xml:lang="ja"><tig><term>形態素&amp;解析</term>'
           '<descrip type="context">&#13;文&lt;脈&gt;</descrip></tig></langSet>'
           '<langSet xml:lang="en"><tig><term>analysis</term></tig></langSet></termEntry>'
           '</body></text></martif>\n').encode("utf-8"))
    write("glossary_files", "term_lines_utf16le", utf16le("設定\na\tb\r\n&<>\"\x01\n\ufffe\n") + b"\x00\xd8\n\x00")


def dictionary():
    words = ["の", "が", "を", "に", "は", "で", "と", "も", "へ", "や", "お", "ご", "です", "ます", "について",
             "として", "によって", "ではない", "この", "その", "あの", "どの", "その他", "各種", "以上", "等",
             "解析", "東京", "テスト", "データ", "ABC", "42", " ", "\t", "|", "\u3000", "\r\n", "\n", "「", "」",
             "（", "）", "、", "。", ",", ".", "-", "・", "\U00020BB7", "ー", "Ａ", "１"]
    lines = ["# UTF-16LE spellings of function words, scripts and separators."]
    for i, w in enumerate(words):
        lines.append('w%d="%s"' % (i, "".join("\\x%02X" % b for b in utf16le(w))))
    with open(os.path.join(HERE, "japanese_utf16le.dict"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    load_file_seeds()
    analyze_views_seeds()
    trim_seeds()
    cli_text_seeds()
    glossary_files_seeds()
    dictionary()
