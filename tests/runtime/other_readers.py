"""Reads and writes tables with other people's modules, for the table tests.

  other_readers.py dump TABLE     prints each record that is not deleted as one line of
                                  "|"-separated values, once as each module reads it
  other_readers.py write FOLDER   writes theirs.dbf and older.dbf, with memo files
"""

import datetime
import sys

import dbf
import dbfread


def shown(value):
    if isinstance(value, str):
        return value.rstrip()
    if isinstance(value, bool) or value is None:
        return str(value)
    if isinstance(value, (int, float)):
        return f"{value:g}"
    if isinstance(value, (datetime.date, datetime.datetime)):
        return value.isoformat()
    return repr(value)


def dump(path):
    for record in dbfread.DBF(path, encoding="latin-1", char_decode_errors="strict"):
        print("|".join(shown(value) for value in record.values()))
    print("--")
    table = dbf.Table(path, codepage="cp1252")
    with table.open(dbf.READ_ONLY):
        for record in table:
            if not dbf.is_deleted(record):
                print("|".join(shown(value) for value in record))


def write(folder):
    rows = [("Ann", 1.5, datetime.date(2024, 3, 5), True, "a" * 700), ("Bob", -2, None, False, "")]
    for name, kind in (("theirs", "vfp"), ("older", "fp")):
        table = dbf.Table(f"{folder}/{name}.dbf",
                          "name C(20); amount N(8,2); born D; ok L; note M", dbf_type=kind)
        # The module writes the record count only on an explicit close.
        table.open(dbf.READ_WRITE)
        for row in rows:
            table.append(row)
        table.close()


if __name__ == "__main__":
    {"dump": dump, "write": write}[sys.argv[1]](sys.argv[2])
