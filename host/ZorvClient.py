"""The heartbeat that Velmora starts with a session and stops at its close. Python 2.7."""
import threading

_latest = None


class Heartbeat(threading.Thread):
    """Sends sendHeartBeat for one session, whenever the host lets go of the global lock."""

    interval = 1.0  # seconds

    def __init__(self):
        threading.Thread.__init__(self, name="ZorvClient heartbeat")
        self.daemon = True
        self._proxy = None  # never test it for truth: a ServerProxy makes a remote call of that
        self._lock = None
        self._session = None
        self._stopping = threading.Event()

    def setProxy(self, proxy):
        self._proxy = proxy

    def setLock(self, lock):
        self._lock = lock

    def setSession(self, session):
        self._session = session

    def stopHeartbeat(self):
        """Lets no further beat begin, and does not wait for one that is under way."""
        self._stopping.set()

    def run(self):
        while not self._stopping.wait(self.interval):
            self._beat()

    def _beat(self):
        with self._lock:
            # The session may have been closed while this thread waited for the lock.
            if self._stopping.is_set():
                return
            try:
                self._proxy.sendHeartBeat({"session_id": self._session})
            except Exception:
                self._dropConnection()  # the front end may be back for the next beat

    def _dropConnection(self):
        """A reply left unread on a kept-alive connection would fail the next request too."""
        try:
            self._proxy("close")()  # proxy.close() would be a remote call
        except Exception:
            pass


def getHeartbeat():
    """Gives a new heartbeat and stops the one before, which its holder is about to drop."""
    global _latest
    heartbeat = Heartbeat()
    previous, _latest = _latest, heartbeat
    if previous is not None:
        previous.stopHeartbeat()
    return heartbeat
