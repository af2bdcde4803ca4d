#!/usr/bin/env python3
"""Each fault a translator can make stops the table generator with the file and the line."""

import subprocess
import sys
import tempfile
from pathlib import Path

GENERATOR = Path(sys.argv[1])
HEADER = 'msgid ""\nmsgstr ""\n"Language: {lang}\\n"\n"Plural-Forms: {plural}\\n"\n\n'
RU_PLURAL = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<12 || n%100>14) ? 1 : 2);"
TEMPLATE = (HEADER.format(lang="", plural="nplurals=INTEGER; plural=EXPRESSION;") +
            'msgctxt "T.hello"\nmsgid "Hello, %1"\nmsgstr ""\n\n'
            'msgctxt "T.cycles"\nmsgid "%1 cycle"\nmsgid_plural "%1 cycles"\nmsgstr[0] ""\nmsgstr[1] ""\n')
GOOD = ('msgctxt "T.hello"\nmsgid "Hello, %1"\nmsgstr "Привет, %1"\n\n'
        'msgctxt "T.cycles"\nmsgid "%1 cycle"\nmsgid_plural "%1 cycles"\n'
        'msgstr[0] "%1 цикл"\nmsgstr[1] "%1 цикла"\nmsgstr[2] "%1 циклов"\n')

# (what is wrong, the Russian file's body, the header's plural rule, the line named, words of the message)
CASES = [
    ("missing", GOOD.split("\n\n")[1] + "\n", RU_PLURAL, 1, '"T.hello" is missing'),
    ("extra", GOOD + '\nmsgctxt "T.gone"\nmsgid "Gone"\nmsgstr "Нет"\n', RU_PLURAL, 17, "not in the template"),
    ("empty", GOOD.replace('"Привет, %1"', '""'), RU_PLURAL, 6, "is empty"),
    ("placeholder", GOOD.replace("Привет, %1", "Привет, %2"), RU_PLURAL, 6, "placeholders"),
    ("placeholder in a form", GOOD.replace('"%1 цикла"', '"цикла"'), RU_PLURAL, 10, "placeholders"),
    ("too few forms", GOOD.replace('msgstr[2] "%1 циклов"\n', ""), RU_PLURAL, 10, "needs 3 form(s)"),
    ("fuzzy", "#, fuzzy\n" + GOOD, RU_PLURAL, 6, "fuzzy"),
    ("stale English", GOOD.replace('msgid "Hello, %1"', 'msgid "Hi, %1"'), RU_PLURAL, 6, "not the template"),
    ("code in the rule", GOOD, "nplurals=3; plural=system(n);", 1, "Plural-Forms"),
    ("bad escape", GOOD.replace("Привет", "При\\qвет"), RU_PLURAL, 8, "unknown escape"),
]


def run(folder, body, plural, language="ru"):
    (folder / "ampora.pot").write_text(TEMPLATE, encoding="utf-8")
    (folder / f"{language}.po").write_text(HEADER.format(lang=language, plural=plural) + body, encoding="utf-8")
    return subprocess.run([sys.executable, str(GENERATOR), "--template", str(folder / "ampora.pot"),
                           "--po-dir", str(folder), "--languages", f"en,{language}", "--namespace", "x",
                           "--table", "T", "--output", str(folder / "out.cpp")],
                          capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        result = run(folder, GOOD, RU_PLURAL)
        text = (folder / "out.cpp").read_text(encoding="utf-8") if result.returncode == 0 else ""
        if result.returncode != 0 or '.cycles = {pluralFormRu, u"%1 цикл", u"%1 цикла", u"%1 циклов"}' not in text:
            failures.append(f"a sound file: {result.stderr or text}")
        for what, body, plural, line, words in CASES:
            result = run(folder, body, plural)
            where = f"{folder / 'ru.po'}:{line}: error:"
            if result.returncode == 0 or where not in result.stderr or words not in result.stderr:
                failures.append(f"{what}: exit {result.returncode}, {result.stderr.strip()!r}, wanted {where} … {words}")
        # French sets ":" off with a space that cannot break; a plain one is a fault.
        french = ('msgctxt "T.hello"\nmsgid "Hello, %1"\nmsgstr "Bonjour : %1"\n\n'
                  'msgctxt "T.cycles"\nmsgid "%1 cycle"\nmsgid_plural "%1 cycles"\n'
                  'msgstr[0] "%1 cycle"\nmsgstr[1] "%1 cycles"\n')
        result = run(folder, french, "nplurals=2; plural=(n > 1);", "fr")
        if result.returncode == 0 or f"{folder / 'fr.po'}:6: error:" not in result.stderr:
            failures.append(f"French space: {result.stderr.strip()!r}")
        result = run(folder, french.replace("Bonjour : ", "Bonjour\u00a0: "), "nplurals=2; plural=(n > 1);", "fr")
        if result.returncode != 0:
            failures.append(f"French no-break space: {result.stderr.strip()!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
