#!/usr/bin/env python3
"""A TAV Index add-in: asks which index is open, shows it sorted and says goodbye.

TAV Index starts an add-in with the path of its interface file as the first argument (and
in the environment variable TAVINDEX_ADDIN_FILE). The add-in writes its commands into that
file, one "CMD:" line each, and waits until TAV Index has replaced them with one "RSP:" line
per command; "CMD:Complete" ends the exchange. TAV Index looks at the file once a second.
"""
import os
import sys
import time

PATH = sys.argv[1] if len(sys.argv) > 1 else os.environ["TAVINDEX_ADDIN_FILE"]


def send(*commands):
    """Writes one turn of commands and returns the answers, one per command."""
    with open(PATH, "w", newline="") as f:
        f.write("".join(command + "\r\n" for command in commands))
    for _ in range(60):
        time.sleep(0.5)
        with open(PATH, newline="") as f:
            lines = f.read().split("\r\n")
        if lines and lines[0].startswith("RSP:"):
            return lines[: len(commands)]
    sys.exit("TAV Index did not answer")


index, = send("CMD:QueryIndexPath")
print("Open index:", index.partition("=")[2] or "(none)")
if index.partition("=")[2]:
    send("CMD:View Sorted")
with open(PATH, "w", newline="") as f:
    f.write("CMD:Complete\r\n")
