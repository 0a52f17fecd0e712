#!/usr/bin/env python3
"""Writes the page's table of strings from the catalogues: for each
po/LL.po given, the translation of every message the page's scripts say
(each T('...') or T("...") of the sources given), as a JavaScript statement
  var KalundoStrings = {"es": {"English message": "its translation", ...}};
which the build writes into the page. A message without a translation (or
fuzzy) is left out, and the page says it in English.
  page_strings.py OUT SOURCE... -- PO...
"""
import json
import os
import re
import sys


def unquote(text):
    """The text of a C or JavaScript string literal's body."""
    escapes = {'n': '\n', 't': '\t', '"': '"', "'": "'", '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), text)


def catalogue(path):
    """msgid -> msgstr of a .po file, without the header, fuzzy entries,
    plural entries and untranslated ones."""
    entries, entry, field = {}, {}, None

    def close():
        if entry.get('msgid') and entry.get('msgstr') and not entry.get('fuzzy') and 'msgid_plural' not in entry:
            entries[entry['msgid']] = entry['msgstr']

    with open(path, encoding='utf-8') as po:
        for line in po:
            line = line.strip()
            if not line:
                close()
                entry, field = {}, None
            elif line.startswith('#,') and 'fuzzy' in line:
                entry['fuzzy'] = True
            elif line.startswith('#'):
                continue
            elif line.startswith('"'):
                if field:
                    entry[field] += unquote(line[1:-1])
            else:
                keyword, _, rest = line.partition(' ')
                if keyword in ('msgid', 'msgstr', 'msgid_plural', 'msgctxt'):
                    field = keyword
                    entry[field] = unquote(rest.strip()[1:-1])
                else:
                    field = None
    close()
    return entries


def said(paths):
    """The messages of T('...') and T("...") in the sources, in order."""
    found = []
    call = re.compile(r'''(?<![\w$.])T\(\s*(?:'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)")\s*\)''')
    for path in paths:
        with open(path, encoding='utf-8') as source:
            for match in call.finditer(source.read()):
                message = unquote(match.group(1) if match.group(1) is not None else match.group(2))
                if message not in found:
                    found.append(message)
    return found


def main(args):
    out, rest = args[0], args[1:]
    split = rest.index('--')
    sources, catalogues = rest[:split], rest[split + 1:]
    messages = said(sources)
    table = {}
    for path in catalogues:
        language = os.path.splitext(os.path.basename(path))[0]
        translated = catalogue(path)
        table[language] = {m: translated[m] for m in messages if m in translated}
    text = 'var KalundoStrings = ' + json.dumps(table, ensure_ascii=False, sort_keys=True, separators=(',', ':')).replace('</', '<\\/') + ';\n'
    if not os.path.exists(out) or open(out, encoding='utf-8').read() != text:
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main(sys.argv[1:])
