#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI.

Starts the program on a display of its own (Xvfb) with its own D-Bus session
bus and accessibility bus, sets the screen reader flag as a desktop does when
one runs, and then, through pyatspi alone: reads the accessible tree, types a
range and presses Calculate through their accessible interfaces, reads the
results by their names, changes a temperature and sees the results become
unavailable, and opens and closes the About window.

Everything it starts it stops again by process id, on failure and on timeout
too; what the buses start for it is found by a mark in its environment.

    atspi_e2e.py PROGRAM VERSION [--tree FILE]

VERSION is the version the build gives the program (1.1).

--tree writes the accessible tree of both windows, as read, to FILE.

Runs on Debian's own Python, which has pyatspi (python3-pyatspi).
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

from gi.repository import Gio, GLib

# Imported once the run's own buses are up: pyatspi keeps the accessibility
# bus it finds first.
pyatspi = None

# The longest one step may take: the program starts slowly under a sanitizer
# on a busy machine.
STEP_SECONDS = 60
# The whole run, after which everything is stopped and the test fails.
RUN_SECONDS = 240
# How long a stopped process may take to end before it is killed.
STOP_SECONDS = 5
POLL_SECONDS = 0.05

RUN_MARK = "TARVELLE_ATSPI_RUN"
# Variables of the caller's desktop that would lead to its display or buses.
DESKTOP_VARIABLES = (
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS",
    "QT_QPA_PLATFORM",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
    "NO_AT_BRIDGE",
)

A11Y_BUS = "org.a11y.Bus"
A11Y_PATH = "/org/a11y/bus"

TMIN = "Minimum temperature, \u00b0C"
TMAX = "Maximum temperature, \u00b0C"
RGAIN = "Rgain calculated, ohms"
PRINT = "Print results"
# What the edits read after Calculate on 0 ... 100 with the options as they
# start (three-wire connection, linearity correction), blanks trimmed.
AFTER_CALCULATE = {
    TMIN: "0.000",
    TMAX: "100.000",
    "Pt-100 resistance at minimum, ohms": "100.000",
    "Pt-100 resistance at maximum, ohms": "138.500",
    RGAIN: "78.169",
    "Rgain E96 best choice, ohms": "78.700",
    "Rgain E96 choice error, percent": "0.68",
    "Rlin1 calculated, kilohms": "32.929",
    "Rlin1 E96 best choice, kilohms": "33.000",
    "Rlin1 E96 choice error, percent": "0.22",
    "Rlin2 calculated, kilohms": "35.502",
    "Rlin2 E96 best choice, kilohms": "35.700",
    "Rlin2 E96 choice error, percent": "0.56",
}
# What a changed temperature makes unavailable until the next calculation.
STALE_ON_CHANGE = [name for name in AFTER_CALCULATE if name.startswith("R")] + [PRINT]
# The other controls a screen reader meets in the main window, by role. Roles
# are compared as pyatspi's ROLE_ constants, not by the names AT-SPI gives
# them, which change between releases ("push button" became "button").
MAIN_WINDOW_CONTROLS = {
    ("LABEL", "About"),
    ("LABEL", "Minimum"),
    ("LABEL", "Maximum"),
    ("LABEL", "E96 Best Choice"),
    ("LABEL", "E96 Choice Error (%)"),
    ("PANEL", "Pt-100 temperature range"),
    ("PANEL", "Resistor values"),
    ("PANEL", "Schematic options"),
    ("RADIO_BUTTON", "3 wire connection"),
    ("RADIO_BUTTON", "2 wire connection"),
    ("CHECK_BOX", "Pt-100 Linearity correction"),
    ("PUSH_BUTTON", "Calculate"),
    ("PUSH_BUTTON", PRINT),
}


def main_window_title(version):
    return f"Tarvelle Ver. {version} "


def version_line(version):
    return f"Version {version}"


def about_window_controls(version):
    return {
        ("LABEL", "Tarvelle ..."),
        ("LABEL", version_line(version)),
        ("PUSH_BUTTON", "OK"),
    }


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump_events():
    """Hands the AT-SPI events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=STEP_SECONDS):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        pump_events()
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the tree may change while it is read
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"timed out after {seconds} s waiting for {what}{detail}")
        time.sleep(POLL_SECONDS)


def read_line(fd, what, seconds=STEP_SECONDS):
    """Reads the line a starting process writes to the pipe `fd`."""
    deadline = time.monotonic() + seconds
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"timed out waiting for {what}")
        chunk = os.read(fd, 4096)
        if not chunk:
            raise Failure(f"no {what}: the process ended")
        data += chunk
    return data.decode().strip()


def marked_processes(mark):
    """Ids of the live processes whose environment carries `mark`."""
    needle = f"{RUN_MARK}={mark}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/stat", "rb") as stat:
                state = stat.read().rsplit(b")", 1)[1].split()[0]
        except OSError:  # gone meanwhile, or not ours to read
            continue
        if state not in (b"Z", b"X"):
            found.append(int(entry))
    return found


class Session:
    """A display, a session bus and an accessibility bus of the run's own,
    and the processes started on them."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tarvelle-atspi-")
        self.mark = uuid.uuid4().hex
        self.started = []  # (name, process, log file), in the order started
        self.env = {key: value for key, value in os.environ.items() if key not in DESKTOP_VARIABLES}
        self.env.update(
            {
                RUN_MARK: self.mark,
                # The accessibility bus's socket goes here, apart from any
                # other run's.
                "XDG_RUNTIME_DIR": self.folder,
                # No desktop settings are read or written.
                "GSETTINGS_BACKEND": "memory",
            }
        )

    def start(self, name, command, pass_fds=()):
        log_path = os.path.join(self.folder, f"{name}.log")
        with open(log_path, "wb") as log:
            # Killed with this script, however it ends.
            process = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", *command],
                env=self.env,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=subprocess.STDOUT,
                pass_fds=pass_fds,
            )
        self.started.append((name, process, log_path))
        return process

    def start_reporting(self, name, command, what):
        """Starts a process that writes `what` on a pipe, "{fd}" in `command`."""
        read_end, write_end = os.pipe()
        try:
            self.start(name, [part.format(fd=write_end) for part in command], pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            return read_line(read_end, what)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def open_display(self):
        # Xvfb takes the first free display number itself, so runs side by
        # side never race for one. Without -noreset it would restart, shut
        # for a moment, whenever its last client leaves, as the accessibility
        # bus launcher does once it has published the bus on the display.
        number = self.start_reporting(
            "Xvfb",
            ["Xvfb", "-displayfd", "{fd}", "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
            "the display number",
        )
        self.env["DISPLAY"] = f":{number}"

    def open_session_bus(self):
        address = self.start_reporting(
            "dbus-daemon",
            ["dbus-daemon", "--session", "--nofork", f"--address=unix:dir={self.folder}", "--print-address={fd}"],
            "the session bus address",
        )
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def open_accessibility_bus(self):
        self.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )

        def call(interface, method, arguments, reply):
            # Never started by the bus on demand: the launcher is this run's.
            return bus.call_sync(
                A11Y_BUS, A11Y_PATH, interface, method, arguments, GLib.VariantType(reply),
                Gio.DBusCallFlags.NO_AUTO_START, 1000, None,
            ).unpack()

        wait_for("the accessibility bus", lambda: call(A11Y_BUS, "GetAddress", None, "(s)")[0])
        # What a screen reader sets as it starts; programs read it as they
        # start.
        call(
            "org.freedesktop.DBus.Properties", "Set",
            GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))), "()",
        )
        bus.close_sync(None)

    def logs(self):
        text = []
        for name, _, log_path in self.started:
            with open(log_path, errors="replace") as log:
                content = log.read().strip()
            if content:
                text.append(f"--- {name} ---\n{content}")
        return "\n".join(text)

    def stop(self):
        """Stops everything, last started first; returns the processes that
        outlived their buses and had to be killed."""
        for _, process, _ in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(STOP_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # The accessibility bus and its registry end with the buses that
        # started them.
        deadline = time.monotonic() + STOP_SECONDS
        while marked_processes(self.mark) and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        left = marked_processes(self.mark)
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)
        return left


# ---- the accessible tree, through pyatspi --------------------------------


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def available(accessible):
    return {"enabled", "sensitive"} <= states(accessible)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def walk(accessible, depth=0):
    yield accessible, depth
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


SHOWN_STATES = ("active", "enabled", "focusable", "focused", "checked", "editable", "read only")


def describe(accessible, depth):
    line = f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r}"
    try:
        line += f" text={text_of(accessible)!r}"
    except NotImplementedError:
        pass
    held = states(accessible)
    return line + f" ({', '.join(state for state in SHOWN_STATES if state in held)})"


def tree_text(accessible):
    return "\n".join(describe(node, depth) for node, depth in walk(accessible))


def controls_by_name(window):
    """The window's named controls; fails on a name two of them share."""
    named = {}
    for node, _ in walk(window):
        if node is window or not node.name:
            continue
        check(node.name not in named, f"two controls are both called {node.name!r}")
        named[node.name] = node
    return named


def role(name):
    """The AT-SPI role pyatspi calls ROLE_<name>."""
    return getattr(pyatspi, "ROLE_" + name)


def check_controls(window, expected, tree):
    seen = {(node.getRole(), node.name) for node, _ in walk(window)}
    missing = sorted((name, control) for name, control in expected if (role(name), control) not in seen)
    check(not missing, f"no control {missing} in:\n{tree}")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_window(app, role):
    for window in app:
        if window is not None and window.getRole() == role and "showing" in states(window):
            return window
    return None


def press(control):
    """Runs the control's press action, as a screen reader's command does."""
    actions = control.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check("Press" in names, f"{control.name!r} has no Press action, only {names}")
    actions.doAction(names.index("Press"))


def click(control):
    """Clicks the middle of the control, as a screen reader's mouse keys do."""
    box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C)


def type_into(edit, text):
    edit.queryEditableText().setTextContents(text)
    wait_for(f"{edit.name!r} to read {text!r}", lambda: text_of(edit) == text)


class StateChanges:
    """Records which controls AT-SPI reports as becoming unavailable."""

    def __init__(self):
        self.disabled = set()
        self.listener = self.heard
        pyatspi.Registry.registerEventListener(self.listener, "object:state-changed:enabled")

    def heard(self, event):
        if event.detail1 == 0:
            self.disabled.add(event.source.name)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.listener, "object:state-changed:enabled")


# ---- the run -------------------------------------------------------------


def read_main_window(app, version):
    try:
        window = wait_for("the main window", lambda: shown_window(app, role("FRAME")))
        # Qt fills the tree in as the window is shown.
        controls = wait_for(
            "the named edits",
            lambda: (named := controls_by_name(window)) and all(name in named for name in AFTER_CALCULATE) and named,
        )
    except Failure as failure:
        raise Failure(f"{failure}; the program reads:\n{tree_text(app)}") from None
    tree = tree_text(window)
    print("The main window as pyatspi reads it:\n" + tree, flush=True)
    check(window.name.startswith(main_window_title(version)) and window.name == " ".join(window.name.split()),
          f"the main window is called {window.name!r}")
    check_controls(window, MAIN_WINDOW_CONTROLS, tree)
    for name in AFTER_CALCULATE:
        check(controls[name].getRole() == role("TEXT"), f"{name!r} is a {controls[name].getRoleName()}")
    return window, controls, tree


def calculate(controls):
    type_into(controls[TMIN], "0")
    type_into(controls[TMAX], "100")
    press(controls["Calculate"])
    wait_for(f"{PRINT} to become available", lambda: available(controls[PRINT]))
    shown = {name: text_of(controls[name]) for name in AFTER_CALCULATE}
    print("After Calculate:\n" + "\n".join(f"  {name}: {text!r}" for name, text in shown.items()), flush=True)
    for name, expected in AFTER_CALCULATE.items():
        check(shown[name].strip() == expected, f"{name!r} reads {shown[name]!r}, not {expected!r}")
        check(available(controls[name]), f"{name!r} is unavailable after a calculation")


def change_a_temperature(controls):
    changes = StateChanges()
    try:
        controls[TMAX].queryEditableText().setTextContents("50")
        wait_for("the results to become unavailable",
                 lambda: not any(available(controls[name]) for name in STALE_ON_CHANGE))
        wait_for("AT-SPI to report them unavailable", lambda: changes.disabled >= set(STALE_ON_CHANGE))
    finally:
        changes.close()
    rgain = text_of(controls[RGAIN])
    check(rgain.strip() == AFTER_CALCULATE[RGAIN], f"a stale {RGAIN!r} reads {rgain!r}")
    check(available(controls[TMIN]) and available(controls["Calculate"]), "the inputs became unavailable too")
    print(f"After Maximum changed: {', '.join(STALE_ON_CHANGE)} unavailable; {RGAIN} still reads {rgain!r}",
          flush=True)


def open_and_close_about(app, window, controls, version):
    click(controls["About"])
    about = wait_for("the About window", lambda: shown_window(app, role("DIALOG")))
    wait_for("the version line", lambda: version_line(version) in controls_by_name(about))
    tree = tree_text(about)
    print("The About window as pyatspi reads it:\n" + tree, flush=True)
    check(about.name == "About", f"the About window is called {about.name!r}")
    check_controls(about, about_window_controls(version), tree)
    for node, _ in walk(about):
        check(node.name or node.getRole() != role("LABEL"), f"a nameless label in:\n{tree}")
    check(not available(window), "the main window is available while About is up")
    press(controls_by_name(about)["OK"])
    wait_for("the About window to close", lambda: not shown_window(app, role("DIALOG")))
    wait_for("the main window to become available", lambda: available(window))
    return tree


def run(program, version, tree_path):
    session = Session()
    try:
        session.open_display()
        session.open_session_bus()
        session.open_accessibility_bus()
        # pyatspi finds the accessibility bus through the session bus, as the
        # program does.
        os.environ.update(session.env)
        global pyatspi
        import pyatspi

        tarvelle = session.start("tarvelle", [program])
        app = wait_for("the program on the accessibility bus", lambda: application(tarvelle.pid))
        window, controls, main_tree = read_main_window(app, version)
        check(not available(controls[PRINT]), f"{PRINT} is available before a calculation")
        calculate(controls)
        change_a_temperature(controls)
        about_tree = open_and_close_about(app, window, controls, version)
        check(tarvelle.poll() is None, f"the program ended with status {tarvelle.returncode}")
        if tree_path:
            with open(tree_path, "w") as out:
                out.write(f"{main_tree}\n{about_tree}\n")
    except BaseException:
        print(session.logs(), file=sys.stderr)
        raise
    finally:
        left = session.stop()
        if left:
            print(f"atspi_e2e: killed processes that outlived their buses: {left}", file=sys.stderr)
    check(not left, "processes outlived their buses")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("version", help="the version the build gives the program")
    parser.add_argument("--tree", help="write the accessible tree of both windows to this file")
    arguments = parser.parse_args()

    def out_of_time(signum, frame):
        raise Failure(f"the run took longer than {RUN_SECONDS} s")

    signal.signal(signal.SIGALRM, out_of_time)
    # ctest stops a test that runs too long; the processes go with it.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(f"atspi_e2e: stopped by signal {signum}"))
    signal.alarm(RUN_SECONDS)
    try:
        run(os.path.abspath(arguments.program), arguments.version, arguments.tree)
    except Failure as failure:
        print(f"atspi_e2e: FAILED: {failure}", file=sys.stderr)
        return 1
    print("atspi_e2e: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
