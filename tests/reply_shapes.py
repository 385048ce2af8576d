"""Mutated replies, and a model of which kind of result each must give."""
import random
import xmlrpclib

from harness import typed, valid_replies

KEYS = """Success Failure Exception ReturnValue ZORVLocale DataType DataValue ErrorCode ErrorMessage
          ExceptionCode ExceptionMessage ExceptionCause object_reference""".split()
TYPE_NAMES = "Boolean Short Integer Long Float Double String ObjectReference Enum Vector Void".split()
ODDITIES = [
    None, True, 0, -1, 2**31 - 1, 2**31, -2**31, -2**31 - 1, 2**64, 10**400,
    0.5, 1e308, float("inf"), float("nan"),
    "", "-", "9" * 40, "a\0b", "\xff", "\xe2\x82", "x" * 5000, u"\xe9", u"\ud800", u"\U0010ffff",
    (), xmlrpclib.Binary("x"), xmlrpclib.DateTime("20000101T00:00:00"),
]


def mutated(node, rng):
    """Changes one place, at any depth."""
    places = node.keys() if isinstance(node, dict) else range(len(node)) if isinstance(node, list) else []
    if places and rng.random() < 0.85:
        place = rng.choice(sorted(places))
        if rng.random() < 0.1:
            del node[place]
        else:
            node[place] = mutated(node[place], rng)
        return node

    choice = rng.randrange(8)
    if choice == 0:
        return rng.choice([[], {}, [node], (node, node), {rng.choice(KEYS): node}])
    if choice == 1:
        return rng.choice(TYPE_NAMES)
    if choice == 2 and isinstance(node, dict):
        node[rng.choice(KEYS)] = rng.choice(ODDITIES + valid_replies())
        return node
    if choice == 3 and isinstance(node, dict):
        for _ in xrange(rng.choice([1, 2, 30, 997, 998, 999, 1000, 3000])):
            node = typed("Vector", [node])
        return node
    return rng.choice(ODDITIES)


def replies(seed):
    rng = random.Random(seed)
    while True:
        reply = valid_replies()[rng.choice([0, 1, 1, 1, 1, 1, 2, 3])]
        for _ in range(rng.choice([0, 1, 1, 1, 2, 2, 4])):
            reply = mutated(reply, rng)
        yield reply


def is_int(value):
    return isinstance(value, (int, long)) and -2**31 <= value < 2**31


def is_number(value):
    return isinstance(value, float) or isinstance(value, (int, long)) and abs(value) < 2**1024


def is_text(value):
    return isinstance(value, basestring) and "\0" not in value


def is_unicode(value):
    try:
        return is_text(value) and u"\ud800" not in (
            value if isinstance(value, unicode) else value.decode("utf-8"))
    except UnicodeError:
        return False


def is_reference(value):
    return (isinstance(value, dict) and is_text(value.get("object_reference"))
            and is_int(value.get("object_reference_type_enum")))


READABLE = dict(Boolean=is_int, Short=is_int, Integer=is_int, Enum=is_int, Long=is_text,
                Float=is_number, Double=is_number, String=is_unicode, ObjectReference=is_reference)


def is_readable(root):
    pending = [(root, 0)]
    while pending:
        node, depth = pending.pop()
        name = node.get("DataType") if isinstance(node, dict) else None
        if not is_text(name) or isinstance(name, unicode) and max(name) > u"\x7f":
            return False
        value = node.get("DataValue")
        if name == "Vector":
            if depth == 1000 or not isinstance(value, (list, tuple)):
                return False
            pending += [(item, depth + 1) for item in value]
        elif name in READABLE and not READABLE[name](value):
            return False
    return True


def kinds(reply):
    """What an echo, a session start or heartbeat, and a call must give."""
    echo = "true" if isinstance(reply, str) and reply == "Echo" else "false"
    if not isinstance(reply, dict):
        return echo, "no", "no"
    if "Failure" in reply:
        return echo, "refused", "refused"
    success = reply.get("Success")
    if isinstance(success, dict) and "Exception" in success:
        return echo, "accepted", "raised"
    if isinstance(success, dict) and is_readable(success.get("ReturnValue")):
        return echo, "accepted", "value"
    return echo, "accepted", "no"
