#!/usr/bin/env python3
"""Writes the fixture library INT/ of interpretation_reader_test.cpp.

The files are Windows-1251 bytes with CR LF line ends, as the library's files
are, except lf.txt (lone LF) and the deliberate lone CR in it. Each file is
given here line by line; the test's expected texts are derived by hand from
these lines and the reader's steps. Run from anywhere:
    python3 tests/text/data/make_int_fixture.py
"""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "INT")

# file name -> (lines, line end, whether the last line gets a line end)
FILES = {
    # Entry 5 with a leading zero and one blank.
    "five-zero.txt": (["Запись 5 с ведущим нулём", "#05 Лагна", "Текст.", ""], "\r\n", True),
    # Entry 5 followed by two blanks.
    "five-two.txt": (["Запись 5 с двумя пробелами", "#5  Лагна", "Текст.", ""], "\r\n", True),
    # Entry 5 followed by one blank: the heading loses its first letter.
    "five-one.txt": (["Запись 5 с одним пробелом", "#5 Лагна", "Текст.", ""], "\r\n", True),
    "forms.txt": ([
        "Формы ключевых строк",
        "",
        "#123 Текст",
        "Сто двадцать три.",
        "",
        "#7",
        "Только номер.",
        "",
        "#+8  Знак плюс",
        "Плюс.",
        "",
        "# 9  Пробел",
        "Пробел.",
        "",
        "#-3 Минус",
        "Минус три.",
        "",
        "#x10 Не номер",
        "Не найти.",
        "",
        "#11 Первая",
        "Первый дубль.",
        "",
        "#11 Вторая",
        "Второй дубль.",
        "",
        "#12 Собаки",
        "Абзац один.@@Абзац два.",
        "",
        "#13   Двойные  пробелы  ",
        "Слово  два    четыре.",
        "",
        "#20 Знак #21 в строке",
        "Решётка.",
        "",
        "#14 Без пустой строки",
        "Конец без пустой строки.",
        "#15 Последняя запись",
        "Тело до конца файла.",
        "Вторая строка.",
    ], "\r\n", False),
    # The key line of entry 2 is the file's last line, without a line end ...
    "lastkey.txt": (["Последняя строка ключевая", "#01 Первая", "Текст.", "", "#02 Без тела"], "\r\n", False),
    # ... and with one.
    "lastkey-crlf.txt": (["Последняя строка ключевая", "#01 Первая", "Текст.", "", "#02 Без тела"], "\r\n", True),
    # Lone LF line ends; entry 2 holds a lone CR.
    "lf.txt": ([
        "Файл с LF",
        "#01 Строки LF",
        "Первая строка",
        "вторая строка.",
        "",
        "Второй абзац.",
        "",
        "#02 Лишний CR",
        "До\rпосле.",
        "",
    ], "\n", True),
    # Outside the format: no preamble.
    "hash-first.txt": (["#01 Сразу ключ", "Текст без преамбулы.", "", "#02 Вторая", "Ещё.", ""], "\r\n", True),
    # The worked example of the library format, and a heading for the capitals.
    "example.txt": ([
        "Лагна в знаках",
        "#01 Лагна в Овне",
        "Первый абзац, написанный",
        "на двух строках.",
        "",
        "Второй абзац.",
        "",
        "#03 ёлка и ёж, abc",
        "текст.",
        "",
    ], "\r\n", True),
    # Three and four line breaks in a row.
    "breaks.txt": ([
        "Переводы строк",
        "#01 Три",
        "Раз",
        "",
        "",
        "Два",
        "",
        "#02 Четыре",
        "Раз",
        "",
        "",
        "",
        "Два",
        "",
    ], "\r\n", True),
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, (lines, end, last_end) in FILES.items():
        text = end.join(lines) + (end if last_end else "")
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(text.encode("cp1251"))


if __name__ == "__main__":
    main()
