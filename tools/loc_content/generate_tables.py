#!/usr/bin/env python3
"""Writes the main text table of each language to data/XML/Localization/ from texts.py and
every texts_<area>.py beside it (one file per area of the app, so that each area keeps its own
texts; an id defined in two files is an error).

Each table is a DictionarySerializable<string, string> in the app's XML form. Line breaks and
tabs inside a text are written as the two-character sequences backslash-n and backslash-t, which
the app unescapes on load. Files are replaced atomically (temporary file, then rename).
"""
import glob
import importlib.util
import os
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import LANGUAGES, TEXTS  # noqa: E402


def load_area_texts():
    """Merges TEXTS of every texts_<area>.py in this folder into TEXTS, refusing duplicate ids."""
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "texts_*.py"))):
        module_source = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(module_source)
        module_source.loader.exec_module(module)
        for key, values in module.TEXTS.items():
            if key in TEXTS:
                sys.exit("%s is defined twice (again in %s)" % (key, os.path.basename(path)))
            TEXTS[key] = values


load_area_texts()

HEADER = ('<?xml version="1.0" encoding="utf-8"?>\n'
          '<DictionarySerializableOfStringString xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
          'xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n')


def table(column):
    out = [HEADER]
    for key in sorted(TEXTS):
        value = TEXTS[key][column].replace("\n", "\\n").replace("\t", "\\t")
        out.append("  <item>\n    <key>\n      <string>%s</string>\n    </key>\n"
                   "    <value>\n      <string>%s</string>\n    </value>\n  </item>\n" % (escape(key), escape(value)))
    out.append("</DictionarySerializableOfStringString>\n")
    return "".join(out)


def write_atomic(path, text):
    folder = os.path.dirname(path)
    fd, temporary = tempfile.mkstemp(prefix=".loc-", dir=folder)
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    folder = os.path.join(root, "XML", "Localization")
    os.makedirs(folder, exist_ok=True)
    for key, values in TEXTS.items():
        if len(values) != len(LANGUAGES):
            sys.exit("%s has %d texts, not %d" % (key, len(values), len(LANGUAGES)))
    for column, identifier in enumerate(LANGUAGES):
        write_atomic(os.path.join(folder, "LocalizedText_%s.xml" % identifier), table(column))
    print("wrote %d tables of %d texts to %s" % (len(LANGUAGES), len(TEXTS), folder))


if __name__ == "__main__":
    main()
