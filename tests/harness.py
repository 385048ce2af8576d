"""The Python half of the test fixture. The tests' own Python snippets run in this module."""
import BaseHTTPServer
import SocketServer
import StringIO
import gc
import locale
import os
import socket
import sys
import threading
import time
import weakref
import xmlrpclib
from thread import interrupt_main

import ZorvClient


def typed(data_type, value):
    return {"DataType": data_type, "DataValue": value}


def returning(value, **more):
    return {"Success": dict(more, ReturnValue=value)}


def good_reply(method, params):
    return "Echo" if method == "echo" else returning(typed("Integer", 1))


class Raw(str):
    """A reply that goes to the socket as it is."""


def http(body, status="200 OK", length=None):
    return Raw("HTTP/1.0 %s\r\nContent-Length: %d\r\n\r\n%s" % (status, length or len(body), body))


def chunked(body, status="200 OK"):
    """Like every HTTP/1.1 reply here, it leaves the connection open."""
    return Raw("HTTP/1.1 %s\r\nTransfer-Encoding: chunked\r\n\r\n%x\r\n%s\r\n0\r\n\r\n"
               % (status, len(body), body))


def kept_alive_reply(method, params):
    return chunked(xml_of(good_reply(method, params)))


def xml_of(reply):
    return xmlrpclib.dumps((reply,), methodresponse=True, allow_none=True)


def nested_reply(depth):
    """A returned value of `depth` nested vectors, deeper than xmlrpclib could write it."""
    head, tail = xml_of(returning("@")).split("<value><string>@</string></value>")
    opening = ("<value><struct><member><name>DataType</name><value>Vector</value></member>"
               "<member><name>DataValue</name><value><array><data>")
    closing = "</data></array></value></member></struct></value>"
    return http(head + opening * depth + closing * depth + tail)


class Handler(BaseHTTPServer.BaseHTTPRequestHandler):
    def handle(self):
        self.server.connections += 1
        try:
            BaseHTTPServer.BaseHTTPRequestHandler.handle(self)
        except socket.error:
            pass  # a client that drops its connection with a reply unread resets it

    def do_POST(self):
        params, method = xmlrpclib.loads(self.rfile.read(int(self.headers["Content-Length"])))
        self.server.requests.append((str(method),) + params)
        reply = self.server.reply
        if callable(reply):
            reply = reply(method, params)
        if not isinstance(reply, Raw):
            reply = http(xml_of(reply))
        self.close_connection = not reply.startswith("HTTP/1.1")
        self.wfile.write(reply)


class FrontEnd(SocketServer.ThreadingTCPServer):
    """Records each request, and answers with `reply`: a value, or a function of the request."""

    allow_reuse_address = True
    daemon_threads = True

    def __init__(self, port=0, host="127.0.0.1"):
        SocketServer.ThreadingTCPServer.__init__(self, (host, port), Handler)
        self.port = self.server_address[1]
        self.connections = 0
        self.requests = []
        self.reply = good_reply
        self.thread = threading.Thread(target=self.serve_forever, args=(0.005,))
        self.thread.daemon = True
        self.thread.start()

    def stop(self):
        self.shutdown()
        self.thread.join()
        self.server_close()

    def take(self):
        """The requests since the last time that this was called."""
        requests, self.requests = self.requests, []
        return requests

    def methods(self):
        return [request[0] for request in self.take()]


def answer_without_wire(make_reply):
    """For replies that XML cannot carry, and for runs that are too long for a socket."""
    patch(xmlrpclib.ServerProxy, "_ServerProxy__request", lambda *args: make_reply())
    front_end.stop()  # its thread would disturb a census


class SpyHeartbeat(object):
    """Takes the place of the real heartbeat, and logs its calls in `spied`."""

    failing = {}  # from method name to the error that it raises

    def __getattr__(self, name):
        def method(*args):
            spied.append((name, holds_lock()) + args)
            if name in self.failing:
                raise self.failing[name](name + " broke")
        return method


def spy_on_heartbeat(**failing):
    def get_heartbeat():
        spy = SpyHeartbeat()
        spies.append(weakref.ref(spy))
        return spy
    SpyHeartbeat.failing = failing
    patch(ZorvClient, "getHeartbeat", get_heartbeat)


class IdleHeartbeat(object):
    """Takes the place of the real heartbeat in long runs: no thread and no log."""

    setProxy = setLock = setSession = start = stopHeartbeat = lambda *args: None


def raiser(error):
    def function(*args):
        raise error
    return function


def patch(owner, name, value):
    """Sets an attribute until the end of the test."""
    patches.append((owner, name, vars(owner)[name]))
    setattr(owner, name, value)


def show(value):
    """Like repr, with dictionaries in order."""
    if isinstance(value, dict):
        return "{%s}" % ", ".join("%r: %s" % (k, show(v)) for k, v in sorted(value.items()))
    if isinstance(value, (list, tuple)):
        return "[%s]" % ", ".join(map(show, value))
    return repr(value)


def printed():
    """The last line of each error that has been printed since the last call."""
    lines = sys.stderr.getvalue().splitlines()
    sys.stderr.truncate(0)
    return [line for line in lines if not line.startswith((" ", "Traceback"))]


def wait_until(condition):
    deadline = time.time() + 60
    while not condition():
        assert time.time() < deadline, "waited in vain"
        time.sleep(0.001)


def proxies():
    gc.collect()
    return filter(lambda thing: isinstance(thing, xmlrpclib.ServerProxy), gc.get_objects())


def holds_lock():
    return lock() is not None and lock()._is_owned()


def lock_is_free():
    """Waits for a heartbeat that is under way, but for no other holder."""
    if holds_lock():
        return False
    if lock() is not None:
        wait_until(lambda: lock().acquire(False))
        lock().release()
    return True


def join_heartbeats():
    for thread in threading.enumerate():
        if isinstance(thread, ZorvClient.Heartbeat):
            thread.stopHeartbeat()
            thread.join()


def census():
    """What a leaked reference would raise, or one given up twice would lower."""
    join_heartbeats()
    proxy, = proxies()
    sys._clear_type_cache()  # its empty entries refer to None
    shared = dict(none=None, true=True, false=False, empty="", proxy=proxy, lock=lock(),
                  heartbeat=ZorvClient._latest, locale=locale, client=ZorvClient,
                  xmlrpclib=xmlrpclib, threading=threading)
    counts = dict((name, sys.getrefcount(thing)) for name, thing in shared.items())
    return dict(counts, objects=len(gc.get_objects()))


def every_type():
    return typed("Vector", [
        typed("Boolean", True), typed("Short", 1000), typed("Integer", 100000),
        typed("Long", "123456"), typed("Float", 0.5), typed("Double", 0.25), typed("Enum", 1000),
        typed("String", u"l\xe4nger than any small string"), {"DataType": "Void"},
        typed("Vector", [typed("String", "plain"), typed("ObjectReference", dict(
            object_reference=u"r\xe9f\xe9rence to a remote object", object_reference_type_enum=1000))]),
    ])


def valid_replies():
    return [
        "Echo",
        returning(every_type(), ZORVLocale="POSIX"),
        {"Success": {"Exception": dict(ExceptionCode=1000, ExceptionCause="a cause of some length",
                                       ExceptionMessage=u"ein l\xe4ngerer Text als \xfcblich")}},
        {"Failure": dict(ErrorCode=1000, ErrorMessage=u"ung\xfcltig, und zwar ganz und gar")},
    ]


def set_up():
    global front_end, lock, patches, spied, spies
    patches, spied, spies = [], [], []
    lock = lambda: None

    def watched_rlock(real=threading.RLock):
        global lock
        made = real()
        lock = weakref.ref(made)
        return made

    patch(threading, "RLock", watched_rlock)
    patch(sys, "stderr", StringIO.StringIO())
    patch(ZorvClient, "_latest", None)
    patch(ZorvClient.Heartbeat, "interval", 3600)
    os.environ.pop("DRAVIK_HOST", None)
    os.environ["LC_ALL"] = "C"
    front_end = FrontEnd()


def tear_down():
    join_heartbeats()
    front_end.stop()
    for owner, name, value in reversed(patches):
        setattr(owner, name, value)
    locale.setlocale(locale.LC_ALL, "C")
