"""Prints "prefix;headers;library" if this interpreter is a 2.7 that can be embedded, else fails."""
import os
import platform
import sys
from distutils import sysconfig

if platform.python_implementation() != "CPython" or sys.version_info[:2] != (2, 7):
    sys.exit(1)

prefix = getattr(sys, "real_prefix", sys.prefix)  # looks through a virtualenv
headers = sysconfig.get_python_inc(prefix=prefix)
if os.name == "nt":
    libraries = [os.path.join(prefix, "libs", "python27.lib")]
else:
    folders = [os.path.join(prefix, "lib")] + sysconfig.get_config_vars("LIBDIR", "LIBPL")
    libraries = [os.path.join(folder, "libpython2.7.so") for folder in folders if folder]
libraries = [library for library in libraries if os.path.exists(library)]

if not libraries or not os.path.exists(os.path.join(headers, "Python.h")):
    sys.exit(1)
sys.stdout.write(";".join([prefix, headers, libraries[0]]).replace(os.sep, "/"))
