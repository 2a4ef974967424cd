#!/usr/bin/env python3
"""check_pedigree.py <gramps XML> <generations-truth.tsv>

Reads the tree Gramps made of an export with generations and checks its pedigree
against the truth file of the books: each person is known by the citation of their
birth ("Book 1, page 003, line 7"). Of the births whose father or mother has their
own birth in the books, the parent in Gramps is a person with a birth of their own
for at least half (the parents the register links; a mother written without her
birth surname never is), and that birth is the parent's own for all but 1 % of
them (links are found, not known); such a parent whose own parents are named in
the books has their own parents' family in Gramps too.
"""
import csv
import sys
import xml.etree.ElementTree as ElementTree


def local(tag):
    return tag.rsplit("}", 1)[-1]


def children_named(element, name):
    return [child for child in element if local(child.tag) == name]


def read_tree(path):
    root = ElementTree.parse(path).getroot()
    sections = {local(section.tag): section for section in root}
    pages = {c.get("handle"): children_named(c, "page")[0].text
             for c in sections["citations"] if children_named(c, "page")}
    births = {}
    for event in sections["events"]:
        kinds = children_named(event, "type")
        refs = children_named(event, "citationref")
        if kinds and kinds[0].text == "Birth" and refs:
            births[event.get("handle")] = pages.get(refs[0].get("hlink"))
    people = {}
    for person in sections["people"]:
        birth = next((births[ref.get("hlink")] for ref in children_named(person, "eventref")
                      if ref.get("hlink") in births), None)
        people[person.get("handle")] = {
            "birth": birth,
            "childof": [ref.get("hlink") for ref in children_named(person, "childof")],
        }
    families = {}
    for family in sections["families"]:
        families[family.get("handle")] = {
            role: (children_named(family, role)[0].get("hlink") if children_named(family, role) else None)
            for role in ("father", "mother")
        }
    return people, families


def main():
    people, families = read_tree(sys.argv[1])
    by_birth = {person["birth"]: handle for handle, person in people.items() if person["birth"]}
    with open(sys.argv[2], newline="", encoding="utf-8") as truth_file:
        truth = list(csv.DictReader(truth_file, delimiter="\t"))
    place = "Book {}, page {}, line {}".format
    has_parents = {place(row["book"], row["page"], row["line"]): bool(row["family"]) for row in truth}
    checked = linked = wrong = missing_parents = 0
    for row in truth:
        child = by_birth.get(place(row["book"], row["page"], row["line"]))
        if child is None:
            print("no person born at", place(row["book"], row["page"], row["line"]))
            return 1
        for role in ("father", "mother"):
            if not row[role + "_book"]:
                continue
            own = place(row[role + "_book"], row[role + "_page"], row[role + "_line"])
            checked += 1
            family = families.get(people[child]["childof"][0]) if people[child]["childof"] else None
            parent = people.get(family[role]) if family and family[role] else None
            if parent is None or parent["birth"] is None:
                continue
            if parent["birth"] != own:
                wrong += 1
                continue
            linked += 1
            if has_parents.get(own) and not parent["childof"]:
                missing_parents += 1
    print(f"{checked} parents born here, {linked} linked, {wrong} linked wrongly, "
          f"{missing_parents} without their own parents' family")
    ok = checked > 0 and linked + wrong >= 0.5 * checked and wrong <= 0.01 * (linked + wrong) and missing_parents == 0
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
