#!/usr/bin/env python3
"""An example front end. Prints the loopback port that it listens on, then serves until killed."""
import collections
import itertools
import time
from xmlrpc.server import SimpleXMLRPCServer

COUNTER_TYPE = 1

# Requests and replies name the types differently.
REPLY_TYPES = {
    "boolean": "Boolean", "short": "Short", "integer": "Integer", "long": "Long", "float": "Float",
    "double": "Double", "string": "String", "wstring": "String", "reference": "ObjectReference",
}


def typed(data_type, value):
    return {"DataType": data_type, "DataValue": value}


def reflect(tag, value):
    """A parameter of a request, as the typed value of a reply."""
    if tag == "vector":
        elements = map(reflect, value["VectorElementTypes"], value["VectorElementValues"])
        return typed("Vector", list(elements))
    if tag == "enum":
        return typed("Enum", value["EnumValue"])
    return typed(REPLY_TYPES[tag], value)


def refuse(code, message):
    return {"Failure": {"ErrorCode": code, "ErrorMessage": message}}


def run(target, name, request):
    """Calls the method `do_<name>` of the target. It takes and returns typed values."""
    function = getattr(target, "do_" + name, None)
    if function is None:
        return refuse(404, "Ungültig: " + name)
    try:
        parameters = map(reflect, request["param_types"], request["param_values"])
        return {"Success": {"ReturnValue": function(*parameters)}}
    except Exception as error:
        return {"Success": {"Exception": {
            "ExceptionCode": 1,
            "ExceptionMessage": str(error),
            "ExceptionCause": type(error).__name__,
        }}}


class Counter:
    def __init__(self, count):
        self.count = count

    def do_add(self, amount):
        self.count += amount["DataValue"]
        return typed("Integer", self.count)


class Session:
    """One session's state, and the functions of the module "demo"."""

    def __init__(self):
        self.beats = collections.deque(maxlen=100)
        self.objects = {}
        self.numbers = itertools.count(1)
        self.status = []

    def do_identity(self, *values):
        return values[0] if len(values) == 1 else typed("Vector", values)

    def do_divide(self, dividend, divisor):
        return typed("Double", dividend["DataValue"] / divisor["DataValue"])

    def do_newCounter(self, start):
        name = "counter-%d" % next(self.numbers)
        self.objects[name] = Counter(start["DataValue"])
        reference = {"object_reference": name, "object_reference_type_enum": COUNTER_TYPE}
        return typed("ObjectReference", reference)

    def do_heardHeartbeat(self, start, end):
        heard = any(start["DataValue"] < beat < end["DataValue"] for beat in self.beats)
        return typed("Boolean", heard)

    def do_lastStatus(self):
        return typed("Vector", self.status)


def in_session(method):
    """Refuses a request that names no open session, and passes the session to any other."""
    def checked(self, request):
        session = self._sessions.get(request["session_id"])
        if session is None:
            return refuse(401, "no such session")
        return method(self, session, request) or {"Success": {}}
    return checked


class FrontEnd:
    """The eight remote methods."""

    def __init__(self):
        self._sessions = {}

    def echo(self):
        return "Echo"

    def initSession(self, request):
        self._sessions[request["session_id"]] = Session()
        return {"Success": {"ZORVLocale": "C"}}

    @in_session
    def sendHeartBeat(self, session, request):
        session.beats.append(time.time())

    @in_session
    def callFunction(self, session, request):
        if request["module_name"] != "demo":
            return refuse(404, "no such module")
        return run(session, request["function_name"], request)

    @in_session
    def callMethod(self, session, request):
        target = session.objects.get(request["object_reference"])
        if target is None:
            return refuse(410, "no such object")
        return run(target, request["method_name"], request)

    @in_session
    def reportStatus(self, session, request):
        session.status = [typed("Integer", request["adaptor_errorCode"]),
                          typed("String", request["adaptor_errorMessage"])]

    @in_session
    def releaseObjectReference(self, session, request):
        session.objects.pop(request["object_reference"], None)

    @in_session
    def closeSession(self, session, request):
        del self._sessions[request["session_id"]]


if __name__ == "__main__":
    with SimpleXMLRPCServer(("127.0.0.1", 0), logRequests=False) as server:
        server.register_instance(FrontEnd())
        print(server.server_address[1], flush=True)
        server.serve_forever()
