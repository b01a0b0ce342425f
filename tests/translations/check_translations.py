#!/usr/bin/env python3
"""Checks a committed translation against the sources.

lupdate reads the sources into a scratch copy of the committed .ts, as the update_translations
target would; the check fails when that finds texts the .ts lacks (a text wrapped in tr() that
nobody translated yet), when the .ts keeps texts the sources no longer have, when lupdate warns
(a tr() it cannot place, whose text would never be translated), and when a translation is
unfinished, empty, or drops what the program needs of it: the placeholders %1, %2, %n..., the
mnemonic of a caption, the blanks around a group box title.

    check_translations.py LUPDATE TS SOURCE_DIR SCRATCH_DIR [lupdate options...]
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|L?\d{1,2})")
# "&" before a letter or digit marks a mnemonic; "&&" is a literal ampersand.
MNEMONIC = re.compile(r"(?<!&)&(?!&)\w")


def text_of(element):
    """The text of a .ts element: lupdate writes control characters as <byte value="xd"/>."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(ts_path):
    """{(context, source, comment): (translation element, numerus)} of a .ts file."""
    found = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), text_of(message.find("comment")))
            found[key] = (message.find("translation"), message.get("numerus") == "yes")
    return found


def shown(key):
    context, source, comment = key
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def translations_of(translation, numerus):
    if numerus:
        return [text_of(form) for form in translation.iter("numerusform")]
    return [text_of(translation)]


def faults_of(key, translation, numerus):
    """What is wrong with one committed translation, as lines."""
    source = key[1]
    kind = translation.get("type") if translation is not None else "missing"
    if kind in ("unfinished", "vanished", "obsolete", "missing"):
        return [f"{kind}: {shown(key)}"]
    faults = []
    for text in translations_of(translation, numerus):
        if not text:
            faults.append(f"empty translation: {shown(key)}")
            continue
        want = sorted(set(PLACEHOLDER.findall(source)))
        have = sorted(set(PLACEHOLDER.findall(text)))
        if want != have:
            faults.append(f"placeholders {have} instead of {want}: {shown(key)} -> {text!r}")
        if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(text)):
            faults.append(f"mnemonic differs: {shown(key)} -> {text!r}")
        for edge, blanks in (("leading", re.match(r"\s*", source).group()),
                             ("trailing", re.search(r"\s*$", source).group())):
            got = re.match(r"\s*", text).group() if edge == "leading" else re.search(r"\s*$", text).group()
            if blanks != got:
                faults.append(f"{edge} blanks differ: {shown(key)} -> {text!r}")
    return faults


def main():
    lupdate, ts, sources, scratch_dir = sys.argv[1:5]
    options = sys.argv[5:]
    scratch = Path(scratch_dir) / Path(ts).name
    scratch.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(ts, scratch)
    run = subprocess.run([lupdate, sources, "-ts", str(scratch), *options],
                         capture_output=True, text=True)
    faults = []
    if run.returncode != 0:
        faults.append(f"lupdate failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    # lupdate's warnings name a source line: "file:line: ...".
    faults += [f"lupdate: {line}" for line in (run.stdout + run.stderr).splitlines()
               if re.match(r"\S+:\d+: ", line)]

    committed = messages(ts)
    current = messages(scratch)
    faults += [f"not in the .ts (run the update_translations target): {shown(key)}"
               for key in current if key not in committed]
    faults += [f"in the .ts but no longer in the sources: {shown(key)}"
               for key in committed if key not in current]
    for key, (translation, numerus) in committed.items():
        if key in current:
            faults += faults_of(key, translation, numerus)

    for fault in faults:
        print(fault)
    print(f"{len(current)} texts in the sources, {len(committed)} in {Path(ts).name}, "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
