"""order_types.py LIBRARY.tlb OUT.tlb NAME...: rewrites a type library so that it lists its types
in the order named.

widl writes an interface as soon as a member of another refers to it, so a library whose types
point at each other cannot come out of it in the order of its source. This moves the records of
the types into place and renumbers every reference to them. A type is referred to by the offset
of its record, 0x64 bytes a record; a reference with its lowest bit set is to an imported type.
A record also holds its own index, in the high half of its first word, and gets its new one.
"""

import struct
import sys

HEADER = struct.Struct("<21i")
SEGMENT = struct.Struct("<4i")
RECORD_SIZE = 0x64
HAS_HELP_LIBRARY = 0x100
# The segments that this rewrites, by their place among the fifteen.
TYPES, REFERENCES, GUIDS, NAMES, TYPE_DESCRIPTIONS = 0, 3, 5, 7, 9
INTERFACE_KINDS = {3, 4}  # TKIND_INTERFACE and TKIND_DISPATCH, whose base is a reference.
BASE_AT = 0x54  # In a record of either.
VT_USERDEFINED = 0x1D
KIND_AND_FLAGS = 0xFFFF  # The low half of a record's first word; its index is the high half.


def segments(library):
    count = HEADER.unpack_from(library)[8]
    at = HEADER.size + 4 * count
    if HEADER.unpack_from(library)[5] & HAS_HELP_LIBRARY:
        at += 4
    return [SEGMENT.unpack_from(library, at + SEGMENT.size * i)[:2] for i in range(15)]


def name_at(library, names_at, offset):
    length = library[names_at + offset + 8]
    return library[names_at + offset + 12:names_at + offset + 12 + length].decode("latin-1")


class Renumbering:
    def __init__(self, order):
        self.moved = {RECORD_SIZE * old: RECORD_SIZE * new for new, old in enumerate(order)}

    def __call__(self, reference):
        """Imported types and everything that is no type keep their reference."""
        return self.moved.get(reference, reference)


def with_index(record, index):
    """A loader may look a type up by this index rather than by the record's place."""
    kind_and_flags = struct.unpack_from("<I", record)[0] & KIND_AND_FLAGS
    struct.pack_into("<I", record, 0, index << 16 | kind_and_flags)
    return record


def renumber_words(library, start, length, stride, word, renumber, only=lambda at: True):
    for at in range(start, start + length, stride):
        if only(at):
            old = struct.unpack_from("<i", library, at + word)[0]
            struct.pack_into("<i", library, at + word, renumber(old))


def renumber_names(library, start, length, renumber):
    at = start
    while at < start + length:
        old, _, size = struct.unpack_from("<3i", library, at)
        struct.pack_into("<i", library, at, renumber(old))
        at += 12 + ((size & 0xFF) + 3 & ~3)


def reorder(library, wanted):
    (types_at, types_length), *_ = parts = segments(library)
    names_at = parts[NAMES][0]
    records = [bytes(library[types_at + i:types_at + i + RECORD_SIZE])
               for i in range(0, types_length, RECORD_SIZE)]
    names = [name_at(library, names_at, struct.unpack_from("<25i", r)[13]) for r in records]
    if sorted(names) != sorted(wanted):
        raise SystemExit(f"order_types: the library holds {names}, not {wanted}")
    order = [names.index(name) for name in wanted]
    renumber = Renumbering(order)

    for new, old in enumerate(order):
        record = with_index(bytearray(records[old]), new)
        if struct.unpack_from("<i", record)[0] & 0xF in INTERFACE_KINDS:
            struct.pack_into("<i", record, BASE_AT,
                             renumber(struct.unpack_from("<i", record, BASE_AT)[0]))
        library[types_at + RECORD_SIZE * new:types_at + RECORD_SIZE * (new + 1)] = record
    renumber_words(library, *parts[REFERENCES], 16, 0, renumber)
    renumber_words(library, *parts[GUIDS], 24, 16, renumber)
    renumber_words(library, *parts[TYPE_DESCRIPTIONS], 8, 4, renumber,
                   only=lambda at: struct.unpack_from("<H", library, at)[0] == VT_USERDEFINED)
    renumber_names(library, *parts[NAMES], renumber)


def main(source, target, *wanted):
    with open(source, "rb") as file:
        library = bytearray(file.read())
    reorder(library, list(wanted))
    with open(target, "wb") as file:
        file.write(library)


if __name__ == "__main__":
    main(*sys.argv[1:])
