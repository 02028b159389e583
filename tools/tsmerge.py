#!/usr/bin/env python3
"""Git merge driver for the translation files (resources/Lang/*.ts).

Two branches that each add or translate messages touch neighbouring lines of the same file, which
a line merge reports as a conflict. This driver merges by message instead: a message is known by
its context, source text and comment; messages added on either side are kept, and where one side
changed a translation and the other kept the common one, the change wins. Where both changed it,
a finished translation wins over an unfinished one, else ours stays (reported on stderr).

Set up once per clone:
    git config merge.tsmerge.name "translation files by message"
    git config merge.tsmerge.driver "python3 tools/tsmerge.py %O %A %B"
After a merge, scripts/update-translations.sh brings the file back to the form lupdate writes.
"""
import sys
import xml.etree.ElementTree as ET


def key(context_name, message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return (context_name, source, comment)


def translation_of(message):
    t = message.find("translation")
    return "" if t is None else ET.tostring(t, encoding="unicode").strip()


def unfinished(message):
    t = message.find("translation")
    return t is None or t.get("type") == "unfinished"


def messages(root):
    out = {}
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            out[key(name, message)] = message
    return out


def main(base_path, ours_path, theirs_path):
    try:
        base = ET.parse(base_path).getroot()
    except (ET.ParseError, FileNotFoundError):
        base = ET.Element("TS")
    ours_tree = ET.parse(ours_path)
    ours = ours_tree.getroot()
    theirs = ET.parse(theirs_path).getroot()

    base_msgs = messages(base)
    ours_msgs = messages(ours)
    contexts = {c.findtext("name") or "": c for c in ours.findall("context")}
    conflicts = 0

    for context in theirs.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            k = key(name, message)
            mine = ours_msgs.get(k)
            if mine is None:
                if k in base_msgs:
                    continue  # removed on our side
                target = contexts.get(name)
                if target is None:
                    target = ET.SubElement(ours, "context")
                    ET.SubElement(target, "name").text = name
                    contexts[name] = target
                target.append(message)
                continue
            t_mine, t_theirs = translation_of(mine), translation_of(message)
            if t_mine == t_theirs:
                continue
            old = base_msgs.get(k)
            t_base = translation_of(old) if old is not None else None
            take_theirs = False
            if t_theirs == t_base:
                take_theirs = False
            elif t_mine == t_base or (unfinished(mine) and not unfinished(message)):
                take_theirs = True
            elif not unfinished(message):
                conflicts += 1
                print("tsmerge: both sides translated %r in %s; ours kept" % (k[1][:60], name),
                      file=sys.stderr)
            if take_theirs:
                for t in mine.findall("translation"):
                    mine.remove(t)
                mine.append(message.find("translation"))

    ET.indent(ours_tree, space="    ")
    with open(ours_path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(ours, encoding="unicode"))
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
