#!/usr/bin/env python3
"""Starts Qt Designer offscreen with the built plug-in on its plug-in path and the form of every
widget open, and checks that the plug-in loaded, that Designer created every widget of the form
through it, and that neither reported an error. Designer has no batch mode: it is stopped once
the form is built, or after a deadline."""
import os
import re
import subprocess
import sys
import threading
import time

designer, plugins, ui_file, expected_file = sys.argv[1:5]
expected = re.findall(r'\{"(\w+)", "\w+", "[\w.]+",', open(expected_file, encoding="utf-8").read())

env = dict(os.environ)
env["QT_PLUGIN_PATH"] = plugins
env["QT_LOGGING_RULES"] = "qt.core.library=true;orl.tandril.designer.debug=true"
# A sanitizer build's plug-in needs the sanitizer runtimes in the (uninstrumented) Designer.
if env.get("TANDRIL_DESIGNER_PRELOAD"):
    env["LD_PRELOAD"] = env["TANDRIL_DESIGNER_PRELOAD"]
proc = subprocess.Popen([designer, ui_file], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                        text=True, errors="replace")

lines = []
created = set()
loaded = threading.Event()
done = threading.Event()


def read():
    for line in proc.stdout:
        line = line.rstrip("\n")
        lines.append(line)
        if "libtandrildesigner.so" in line and "loaded library" in line:
            loaded.set()
            if not expected:
                done.set()
        match = re.search(r"orl\.tandril\.designer: created (\w+)", line)
        if match:
            created.add(match.group(1))
            if created >= set(expected):
                done.set()
    done.set()


reader = threading.Thread(target=read, daemon=True)
reader.start()
done.wait(timeout=60)
# Errors about the form come while it is built; give late ones a moment.
time.sleep(1)
proc.terminate()
try:
    proc.wait(timeout=10)
except subprocess.TimeoutExpired:
    proc.kill()
reader.join(timeout=5)

noise = re.compile(r"qt\.core\.library: .* loaded library|QOpenGLWidget is not supported|propagateSizeHints|"
                   r"XDG_RUNTIME_DIR|orl\.tandril\.designer: created")
problems = [l for l in lines if not noise.search(l)
            and re.search(r"(?i)error|cannot|could not|failed|not found|unable|warning", l)]
failures = []
if not loaded.is_set():
    failures.append("the plug-in was not loaded")
missing = sorted(set(expected) - created)
if missing:
    failures.append("not created through the plug-in: " + ", ".join(missing))
if problems:
    failures.append("Designer reported:\n  " + "\n  ".join(problems))
print("\n".join(lines[-40:]))
if failures:
    print("FAIL: " + "\n".join(failures))
    sys.exit(1)
print(f"Designer loaded the plug-in and created {len(created)} widgets through it")
