#!/usr/bin/env python3
"""Turns the translations (a gettext template and one .po file per language) into C++ string tables.

Each entry's msgctxt is "Struct.field": the table type and the field it fills. The generated tables are
aggregate initialisations of those structs, so a field the template lacks, or one the struct lacks, stops
the compiler; what the compiler cannot see (a language that misses, adds or empties a text, or changes
its placeholders) stops this script, with the file and line.
"""

import argparse
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"%[1-9]|\{host\}")
# French sets these signs off with a space that must not break: a line never starts with one.
FRENCH_LOOSE_SPACE = re.compile(r" (?=[:;?!»]|%(?![1-9]))|(?<=«) ")
# What a Plural-Forms expression may hold: it is pasted into C++, so nothing but arithmetic on n.
PLURAL_EXPRESSION = re.compile(r"^[n0-9%=!<>&|?:() ]+$")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
MAX_FORMS = 6


class PoError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


class Entry:
    def __init__(self, line):
        self.line = line
        self.context = None
        self.source = None
        self.source_plural = None
        self.forms = {}
        self.fuzzy = False


def unquote(path, number, text):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise PoError(path, number, "a text must stand in double quotes")
    out = []
    i = 1
    while i < len(text) - 1:
        c = text[i]
        if c == "\\":
            i += 1
            if i >= len(text) - 1 or text[i] not in ESCAPES:
                raise PoError(path, number, "unknown escape; use \\n, \\t, \\\" or \\\\")
            out.append(ESCAPES[text[i]])
        elif c == '"':
            raise PoError(path, number, 'a " inside a text must be written \\"')
        else:
            out.append(c)
        i += 1
    return "".join(out)


def parse(path):
    """The entries of a .po or .pot file, keyed by context, and its header fields."""
    entries = []
    entry = None
    field = None
    try:
        lines = path.read_text(encoding="utf-8").split("\n")
    except UnicodeDecodeError as error:
        raise PoError(path, 1, f"not UTF-8 ({error.reason})")
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line:
            entry, field = None, None
            continue
        if line.startswith("#~"):
            continue  # an obsolete entry, kept by translators' tools for reuse
        if line.startswith("#"):
            if entry is None:
                entry = Entry(number)
                entries.append(entry)
            if line.startswith("#,") and "fuzzy" in line[2:].replace(",", " ").split():
                entry.fuzzy = True
            continue
        if entry is None:
            entry = Entry(number)
            entries.append(entry)
        match = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[(\d)\])?)\s+(".*")$', line)
        if match:
            keyword, index, text = match.groups()
            value = unquote(path, number, text)
            if keyword == "msgctxt":
                field = "context"
            elif keyword == "msgid":
                field = "source"
            elif keyword == "msgid_plural":
                field = "source_plural"
            else:
                field = ("form", int(index or 0))
                if index is not None and entry.source_plural is None:
                    raise PoError(path, number, "msgstr[N] belongs to an entry with msgid_plural")
            if isinstance(field, tuple):
                entry.forms[field[1]] = value
            else:
                setattr(entry, field, value)
        elif line.startswith('"') and field is not None:
            value = unquote(path, number, line)
            if isinstance(field, tuple):
                entry.forms[field[1]] += value
            else:
                setattr(entry, field, getattr(entry, field) + value)
        else:
            raise PoError(path, number, f"cannot read this line: {line[:60]}")
    header = {}
    keyed = {}
    for item in entries:
        if item.source is None:
            if item.context is not None:
                raise PoError(path, item.line, "an entry without msgid")
            continue
        if item.context is None and item.source == "":
            for row in item.forms.get(0, "").split("\n"):
                name, _, value = row.partition(":")
                if name:
                    header[name.strip()] = value.strip()
            continue
        if item.context is None:
            raise PoError(path, item.line, 'every entry names its place with msgctxt "Table.field"')
        if item.context in keyed:
            raise PoError(path, item.line, f'"{item.context}" is here twice (first at line {keyed[item.context].line})')
        keyed[item.context] = item
    return keyed, header


def plural_rule(path, header):
    forms = header.get("Plural-Forms", "")
    match = re.match(r"^nplurals\s*=\s*([1-6])\s*;\s*plural\s*=\s*(.+?);?\s*$", forms)
    if not match or not PLURAL_EXPRESSION.match(match.group(2)):
        raise PoError(path, 1, 'the header needs "Plural-Forms: nplurals=N; plural=EXPRESSION;" '
                      "with N from 1 to 6 and an expression of n, numbers and C operators")
    return int(match.group(1)), match.group(2)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_translation(path, source, entry, nplurals, language):
    if entry.fuzzy:
        raise PoError(path, entry.line, f'"{entry.context}" is marked fuzzy: check it and remove the mark')
    if entry.source != source.source or entry.source_plural != source.source_plural:
        raise PoError(path, entry.line, f'"{entry.context}": the English text is not the template\'s; '
                      "update msgid from the template, then the translation")
    wanted = placeholders(source.source_plural if source.source_plural is not None else source.source)
    count = nplurals if source.source_plural is not None else 1
    if sorted(entry.forms) != list(range(count)):
        raise PoError(path, entry.line, f'"{entry.context}" needs {count} form(s), msgstr[0] to '
                      f"msgstr[{count - 1}], as Plural-Forms says" if count > 1 else
                      f'"{entry.context}" needs one msgstr')
    for index, text in sorted(entry.forms.items()):
        if not text:
            raise PoError(path, entry.line, f'"{entry.context}" is empty')
        if language == "fr" and FRENCH_LOOSE_SPACE.search(text):
            raise PoError(path, entry.line, f'"{entry.context}": before : ; ? ! % » and after « French '
                          "writes a no-break space (U+00A0)")
        if placeholders(text) != wanted:
            raise PoError(path, entry.line, f'"{entry.context}" has the placeholders '
                          f"{placeholders(text) or 'none'}, the English text {wanted or 'none'}")


def cpp_literal(text):
    """A u"" literal, or several around the host macro."""
    pieces = []
    for i, part in enumerate(text.split("{host}")):
        if i:
            pieces.append("VANTREL_SITE_HOST")
        if part or len(text) == 0:
            escaped = []
            for c in part:
                if c in '"\\':
                    escaped.append("\\" + c)
                elif c == "\n":
                    escaped.append("\\n")
                elif ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0:
                    escaped.append(f"\\u{ord(c):04x}")
                else:
                    escaped.append(c)
            pieces.append('u"' + "".join(escaped) + '"')
    return " ".join(pieces)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", type=Path, required=True)
    parser.add_argument("--po-dir", type=Path, required=True)
    parser.add_argument("--languages", required=True, help="codes, English first, in the tables' order")
    parser.add_argument("--namespace", required=True)
    parser.add_argument("--include", action="append", default=[])
    parser.add_argument("--table", action="append", required=True, help="a struct this file defines")
    parser.add_argument("--output", type=Path, required=True)
    args = parser.parse_args()

    try:
        template, _ = parse(args.template)
        tables = {name: [] for name in args.table}
        for context, entry in template.items():
            table, dot, field = context.partition(".")
            if not dot or not field.isidentifier():
                raise PoError(args.template, entry.line, f'"{context}" is not "Table.field"')
            if not entry.source:
                raise PoError(args.template, entry.line, f'"{context}" has no English text')
            if table in tables:
                tables[table].append((field, entry))

        errors = []
        known = {context.partition(".")[0] for context in template}
        languages = args.languages.split(",")
        out = ["// Generated from the translations by tools/po_tables.py; edit those, not this.", ""]
        out += [f'#include "{header}"' for header in args.include]
        out += ["", "#include <QtGlobal>", "", f"namespace {args.namespace} {{", "", "namespace {", ""]
        definitions = []
        for code in languages:
            suffix = code[0].upper() + code[1:]
            if code == languages[0]:
                nplurals, expression = 2, "n != 1"
                texts = {c: ([e.source] if e.source_plural is None else [e.source, e.source_plural])
                         for c, e in template.items()}
            else:
                path = args.po_dir / f"{code}.po"
                entries, header = parse(path)
                if header.get("Language") != code:
                    raise PoError(path, 1, f'the header says "Language: {header.get("Language")}", the file is {code}')
                nplurals, expression = plural_rule(path, header)
                errors += [str(PoError(path, entry.line, f'"{context}" is not in the template: remove it'))
                           for context, entry in entries.items()
                           if context not in template
                           and (context.partition(".")[0] in tables or context.partition(".")[0] not in known)]
                texts = {}
                for context, source in template.items():
                    if context.partition(".")[0] not in tables:
                        continue  # another library's table, checked where it is generated
                    try:
                        if context not in entries:
                            raise PoError(path, 1, f'"{context}" is missing; copy its entry from the template '
                                          "and translate it")
                        check_translation(path, source, entries[context], nplurals, code)
                    except PoError as error:
                        errors.append(str(error))
                        continue
                    forms = entries[context].forms
                    texts[context] = [forms[i] for i in sorted(forms)]
            out.append(f"[[maybe_unused]] int pluralForm{suffix}([[maybe_unused]] quint64 n) {{ return static_cast<int>({expression}); }}")
            for table, fields in tables.items():
                variable = table[0].lower() + table[1:] + suffix
                definitions.append(f"const {table} {variable}{{")
                for field, entry in fields:
                    forms = texts.get(f"{table}.{field}", [""])
                    if entry.source_plural is None:
                        definitions.append(f"    .{field} = {cpp_literal(forms[0])},")
                    else:
                        literals = ", ".join(cpp_literal(form) for form in forms)
                        definitions.append(f"    .{field} = {{pluralForm{suffix}, {literals}}},")
                definitions.append("};")
        if errors:
            print("\n".join(errors), file=sys.stderr)
            return 1
        # Each table's lookup by language; tableForLocale takes them in VantrelLocale's order, which
        # --languages follows.
        for table in tables:
            variables = [table[0].lower() + table[1:] + code[0].upper() + code[1:] for code in languages]
            definitions += ["", f"const {table}& {table[0].lower() + table[1:]}For(vantrel::VantrelLocale locale)",
                            "{", f"    return vantrel::tableForLocale(locale, {', '.join(variables)});", "}"]
        out += ["", "} // namespace", ""] + definitions + ["", f"}} // namespace {args.namespace}", ""]
    except PoError as error:
        print(error, file=sys.stderr)
        return 1
    args.output.write_text("\n".join(out), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
