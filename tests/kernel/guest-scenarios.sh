# The scenarios of the tests on a real kernel, sourced by guest-tests.sh, which gives report().
# Each ends in one report line. A badge is a glowtag-kernel-badge process: plugged when it
# starts, unplugged when it ends, its memory written to $state.mem then (and on SIGUSR1) and
# every output report it takes logged to $state.log, a read command as a line starting 0055aa01.

cli=$GLOWTAG_BUILD/src/cli/glowtag-cli
window=$GLOWTAG_BUILD/src/app/glowtag
badge=$GLOWTAG_BUILD/tests/kernel/glowtag-kernel-badge
state=/tmp/badge
images=/tmp/images
mkdir -p "$images"
# How often each two-program scenario runs at 1 ms per report, and at 25.
runs_fast=${GLOWTAG_KERNEL_RUNS:-3}
runs_slow=2
memory_size=12296
# The lock's words for a badge another program holds.
in_use="is in use by"

# plug [badge options...]: starts a badge and waits for its node; sets badge_pid and node.
plug() {
    rm -f "$state.mem" "$state.log" "$state.out"
    "$badge" --dump "$state.mem" --log "$state.log" "$@" > "$state.out" 2>&1 &
    badge_pid=$!
    node=
    for step in $(seq 200); do
        if grep -q '^ready$' "$state.out"; then
            node=$(badge_node)
            [ -n "$node" ] && [ -c "$node" ] && break
        fi
        kill -0 "$badge_pid" 2> /dev/null || break
        sleep 0.05
    done
    [ -n "$node" ] && [ -c "$node" ]
}

# The hidraw node of the badge's vendor and product, by the kernel's uevent.
badge_node() {
    for dir in /sys/class/hidraw/hidraw*; do
        if grep -q '^HID_ID=0003:000004D9:0000E002$' "$dir/device/uevent" 2> /dev/null; then
            echo "/dev/${dir##*/}"
            return
        fi
    done
}

# Ends the badge; its memory is then in $state.mem.
unplug() {
    kill -TERM "$badge_pid" 2> /dev/null
    wait "$badge_pid"
    udevadm settle
}

# The badge's memory as it is now, into $state.mem.
memory_now() {
    rm -f "$state.mem"
    kill -USR1 "$badge_pid"
    for step in $(seq 100); do
        [ -f "$state.mem" ] && return 0
        sleep 0.02
    done
    return 1
}

# Waits until the badge has taken no report for a second (within 60 s): a reader is done.
badge_quiet() {
    last=-1
    for step in $(seq 60); do
        now=$(stat -c %s "$state.log" 2> /dev/null || echo 0)
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 1
    done
    return 1
}

reads_taken() {
    grep -c '^0055aa01' "$state.log" 2> /dev/null || true
}

# differ FILE EXPECTED: how the memory in FILE differs from EXPECTED, empty when it does not.
differ() {
    if [ ! -f "$1" ]; then
        echo "no memory was written"
    elif ! cmp -s "$1" "$2"; then
        echo "$(cmp -l "$1" "$2" 2> /dev/null | wc -l) bytes differ from $(basename "$2")"
    fi
}

# put FILE ADDRESS BYTES: writes BYTES (printf octal escapes) into FILE at ADDRESS.
put() {
    printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

first_line() {
    head -n 1 "$1" | cut -c 1-160
}

# The message file sent with --verify, and the memory it must give a blank badge, worked out here
# from the badge's layout rather than by the program: the header (signature, brightness - 1,
# flags), then four text slots of 256 bytes and two graphic slots of 512, each starting with a
# record of length (little-endian), speed - 1 and the mode's index, then the ISO-8859-1 bytes.
make_expected() {
    cat > "$images/messages.json" << 'JSON'
{"brightness": 5, "messages": [
    {"message": 1, "text": "Kernel", "speed": 3, "mode": "freeze"},
    {"message": 2, "text": "hidraw", "speed": 8, "mode": "scroll up"},
    {"message": 4, "text": "Grüße", "speed": 1, "mode": "flash"}]}
JSON
    head -c "$memory_size" /dev/zero > "$images/blank"
    cp "$images/blank" "$images/expected"
    put "$images/expected" 0 '\252\125\004\000'
    put "$images/expected" 8 '\006\000\002\005Kernel'
    put "$images/expected" 264 '\006\000\007\002hidraw'
    put "$images/expected" 776 '\005\000\000\004Gr\374\337e'
}

# list_json_problem JSON CODE [PART]: why `list --json` did not show one ready badge of
# ISO-8859-PART (1).
list_json_problem() {
    if [ "$2" -ne 0 ] || ! echo "$1" | grep -q '"state": *"ready"' ||
        ! echo "$1" | grep -q "\"codePage\": *\"ISO-8859-${3:-1}\""; then
        echo "exit $2: $(echo "$1" | tr -d '\n' | cut -c 1-160)"
    fi
}

scenario_list() {
    plug || { report "fail list: the badge was not plugged: $(first_line "$state.out")"; return; }
    text=$("$cli" list 2>&1)
    code=$?
    json=$("$cli" list --json 2>&1)
    json_code=$?
    plain=$(LC_ALL=C LANG= "$cli" list --json 2>&1)
    unplug
    problem=$(list_json_problem "$json" $json_code)
    # With no USB parent the serial number comes from HID_UNIQ in the uevent, which must read
    # the same whatever the locale.
    [ -n "$problem" ] || [ "$plain" = "$json" ] ||
        problem="differs without a locale: $(echo "$plain" | grep -m 1 problem | sed 's/^ *//' | cut -c 1-100)"
    if [ $code -ne 0 ] || ! echo "$text" | grep -q "$node.*ready"; then
        report "fail list: exit $code: $(echo "$text" | head -n 1)"
    elif [ -n "$problem" ]; then
        report "fail list --json: $problem"
    else
        report "pass list: $node ready, list --json too with and without a locale, its descriptor from HID_UNIQ"
    fi
    plug --codepage 2 || { report "fail list: the badge of ISO-8859-2 was not plugged"; return; }
    json=$("$cli" list --json 2>&1)
    json_code=$?
    unplug
    problem=$(list_json_problem "$json" $json_code 2)
    if [ -n "$problem" ]; then
        report "fail list --json of an ISO-8859-2 badge: $problem"
    fi
    # Code page 10 puts a unit 10 into HID_UNIQ, which the uevent file shows as a line end.
    plug --codepage 10 || { report "fail list: the badge of ISO-8859-10 was not plugged"; return; }
    json=$(LC_ALL=C LANG= "$cli" list --json 2>&1)
    json_code=$?
    unplug
    problem=$(list_json_problem "$json" $json_code 10)
    if [ -n "$problem" ]; then
        report "fail list --json of an ISO-8859-10 badge without a locale: $problem"
    else
        report "pass list --json of an ISO-8859-10 badge without a locale: a newline in HID_UNIQ read whole"
    fi
}

# send_verify NAME [badge options...]: the message file to a blank badge, compared byte for byte.
scenario_send_verify() {
    name=$1
    shift
    plug "$@" || { report "fail $name: the badge was not plugged: $(first_line "$state.out")"; return; }
    "$cli" send "$images/messages.json" --verify --device "$node" > /tmp/send.out 2>&1
    code=$?
    unplug
    problem=$(differ "$state.mem" "$images/expected")
    if [ $code -ne 0 ]; then
        report "fail $name: exit $code: $(first_line /tmp/send.out)"
    elif [ -n "$problem" ]; then
        report "fail $name: exit 0 but $problem"
    else
        cp "$state.mem" "$images/programmed"
        report "pass $name: every byte as the file must give, $(tail -n 1 /tmp/send.out | cut -c 1-80)"
    fi
}

# dump_raw NAME [badge options...]: dump --raw byte for byte against the badge's memory.
scenario_dump_raw() {
    name=$1
    shift
    plug --memory "$images/programmed" "$@" ||
        { report "fail $name: the badge was not plugged"; return; }
    "$cli" dump --raw /tmp/raw.bin --device "$node" > /tmp/dump.out 2>&1
    code=$?
    "$cli" dump -o "$images/reference.json" --device "$node" > /dev/null 2>&1
    unplug
    size=$(stat -c %s /tmp/raw.bin 2> /dev/null || echo 0)
    if [ $code -ne 0 ]; then
        report "fail $name: exit $code: $(first_line /tmp/dump.out)"
    elif [ "$size" -lt 2056 ] || ! cmp -s -n "$size" /tmp/raw.bin "$state.mem"; then
        report "fail $name: $size bytes, not the badge's memory"
    else
        report "pass $name: $size bytes, each the badge's"
    fi
}

# A badge that never answers: dump fails saying so, writes nothing, and the badge is unchanged.
scenario_silent() {
    plug --memory "$images/programmed" --silent || { report "fail silent badge: not plugged"; return; }
    rm -f /tmp/silent.json
    "$cli" dump -o /tmp/silent.json --device "$node" > /tmp/silent.out 2>&1
    code=$?
    unplug
    problem=$(differ "$state.mem" "$images/programmed")
    if [ $code -ne 1 ] || [ -e /tmp/silent.json ] || [ ! -s /tmp/silent.out ]; then
        report "fail silent badge: dump exit $code: $(first_line /tmp/silent.out)"
    elif [ -n "$problem" ]; then
        report "fail silent badge: $problem"
    else
        report "pass silent badge: dump exit 1, nothing written: $(first_line /tmp/silent.out)"
    fi
}

# The memory `send --text 1=Hi` gives the programmed badge when it runs alone: what a two-program
# run must end with when send gets the badge.
make_hi_reference() {
    plug --memory "$images/programmed" || return 1
    "$cli" send --text 1=Hi --device "$node" > /dev/null 2>&1
    code=$?
    unplug
    cp "$state.mem" "$images/hi"
    [ $code -eq 0 ] && [ -n "$(differ "$images/hi" "$images/programmed")" ]
}

start_display() {
    Xvfb :7 -nolisten tcp -noreset > /tmp/xvfb.log 2>&1 &
    xvfb_pid=$!
    for step in $(seq 100); do
        [ -S /tmp/.X11-unix/X7 ] && return 0
        sleep 0.05
    done
    return 1
}

start_window() {
    DISPLAY=:7 QT_QPA_PLATFORM=xcb "$window" > /tmp/window.out 2>&1 &
    window_pid=$!
    # Up once it has looked at the devices already there; no badge is plugged yet.
    sleep 2
    kill -0 "$window_pid" 2> /dev/null
}

stop_window() {
    kill -TERM "$window_pid" 2> /dev/null
    wait "$window_pid" 2> /dev/null
}

# press KEYS...: presses keys in the window, focused first: Xvfb has no window manager to do it.
press() {
    id=$(DISPLAY=:7 xdotool search --onlyvisible --pid "$window_pid" 2> /dev/null | head -n 1)
    [ -n "$id" ] && DISPLAY=:7 xdotool windowfocus --sync "$id" key "$@" 2> /dev/null
}

# press_until FILE KEYS...: presses KEYS every 0.1 s until FILE exists (at most a minute).
press_until() {
    file=$1
    shift
    for step in $(seq 600); do
        [ -f "$file" ] && return
        press "$@"
        sleep 0.1
    done
}

writes_taken() {
    grep -c '^0055aa02' "$state.log" 2> /dev/null || true
}

# What the window's Send writes to the programmed badge when it runs alone: what a run beside
# dump --raw must end with once the window wrote.
make_window_reference() {
    plug --memory "$images/programmed" || return 1
    badge_quiet
    press alt+s
    badge_quiet
    written=$(writes_taken)
    unplug
    cp "$state.mem" "$images/window-sent"
    [ "$written" -gt 0 ]
}

# The window reads a badge plugged after its start, and again after an unplug and a new plug.
scenario_hotplug() {
    plug --memory "$images/programmed"
    badge_quiet
    first=$(reads_taken)
    unplug
    sleep 1
    alive=yes
    kill -0 "$window_pid" 2> /dev/null || alive=no
    plug --memory "$images/programmed"
    badge_quiet
    second=$(reads_taken)
    writes=$(grep -c '^0055aa02' "$state.log")
    unplug
    if [ "$first" -eq 0 ]; then
        report "fail hot-plug: the window did not read a badge plugged after its start"
    elif [ $alive = no ]; then
        report "fail hot-plug: the window ended at the unplug: $(first_line /tmp/window.out)"
    elif [ "$second" -eq 0 ]; then
        report "fail hot-plug: the window did not read the badge plugged again"
    elif [ "$writes" -ne 0 ]; then
        report "fail hot-plug: the window wrote to a badge it only had to read"
    else
        report "pass hot-plug: read at plug-in ($first read commands), again after unplug and plug ($second)"
    fi
}

# judge_send CODE OUTPUT: why a send beside another program went wrong, empty when it did not:
# it wrote and the badge holds exactly its result, or it was refused in the lock's words with
# exit 3 and the badge holds what it held (a reader beside it writes nothing).
judge_send() {
    if [ "$1" -eq 0 ]; then
        problem=$(differ "$state.mem" "$images/hi")
        [ -z "$problem" ] || echo "send exit 0 but $problem"
    elif [ "$1" -eq 3 ] && grep -q "$in_use" "$2"; then
        problem=$(differ "$state.mem" "$images/programmed")
        [ -z "$problem" ] || echo "send refused but $problem"
    else
        echo "send exit $1: $(first_line "$2")"
    fi
}

# judge_reader CODE OUTPUT RESULT REFERENCE...: a reader beside another program read exactly one
# of the references, or was refused in the lock's words with exit 3.
judge_reader() {
    code=$1 output=$2 result=$3
    shift 3
    if [ "$code" -eq 3 ] && grep -q "$in_use" "$output"; then
        return
    elif [ "$code" -ne 0 ]; then
        echo "reader exit $code: $(first_line "$output")"
        return
    fi
    size=$(stat -c %s "$result" 2> /dev/null || echo 0)
    for reference in "$@"; do
        case $reference in
        *.json) cmp -s "$result" "$reference" && return ;;
        *) [ "$size" -gt 0 ] && cmp -s -n "$size" "$result" "$reference" && return ;;
        esac
    done
    echo "reader exit 0 with what the badge does not hold"
}

# two_programs NAME LABEL RUNS BADGE_OPTIONS...: scenario_NAME run RUNS times, each on a badge
# plugged with the options.
two_programs() {
    name=$1 label=$2 count=$3
    title=$(echo "$name" | tr _ ' ')
    shift 3
    failures=
    # A scenario may note here which program had the badge, one line a run.
    rm -f /tmp/outcomes
    for run in $(seq "$count"); do
        why=$("scenario_$name" "$@")
        [ -z "$why" ] || failures="${failures:+$failures; }run $run: $why"
    done
    if [ -n "$failures" ]; then
        report "fail $title, $label: $failures"
    else
        outcomes=$(sort /tmp/outcomes 2> /dev/null | uniq -c | sed 's/^ *//' | paste -s -d , - | sed 's/,/, /g')
        report "pass $title, $label: $count runs, each badge as one program left it${outcomes:+ ($outcomes)}"
    fi
}

# (a) The window reads the badge at plug-in while send runs.
scenario_window_plug_send() {
    plug --memory "$images/programmed" "$@" || { echo "not plugged"; return; }
    "$cli" send --text 1=Hi --device "$node" > /tmp/a.out 2>&1
    code=$?
    badge_quiet
    unplug
    judge_send $code /tmp/a.out
}

# Every second run holds the window back (stopped) until the tool beside it has the badge, so that
# its keys surely come while the tool holds it; the other runs leave the race to the programs.
hold_window_back() {
    held_back=
    [ $((run % 2)) -eq 0 ] || return 0
    kill -STOP "$window_pid"
    held_back=yes
}

# release_window CODE_FILE: lets a window held back go once the tool has sent the badge a report,
# or ended (it writes its exit code to CODE_FILE).
release_window() {
    [ -n "$held_back" ] || return 0
    for step in $(seq 200); do
        [ -s "$state.log" ] || [ -f "$1" ] && break
        sleep 0.05
    done
    kill -CONT "$window_pid"
}

# (d) F5 in the window, again and again, while send, started as the badge is plugged, uploads:
# either program may have the badge first, the other must leave it alone.
scenario_window_f5_send() {
    rm -f /tmp/d.code
    hold_window_back
    plug --memory "$images/programmed" "$@" || { release_window /tmp/d.code; echo "not plugged"; return; }
    ("$cli" send --text 1=Hi --device "$node" > /tmp/d.out 2>&1; echo $? > /tmp/d.code) &
    release_window /tmp/d.code
    press_until /tmp/d.code F5
    code=$(cat /tmp/d.code 2> /dev/null || echo "none")
    badge_quiet
    unplug
    [ "$code" = 0 ] && echo "send wrote" >> /tmp/outcomes || echo "send refused" >> /tmp/outcomes
    [ -z "$held_back" ] || [ "$code" = 0 ] || echo "send had the badge first but exit $code"
    judge_send "$code" /tmp/d.out
}

# (e) The window's Send beside dump --raw: Alt+S again and again while dump --raw, started as the
# badge is plugged, runs; then, with the window holding the badge, its Send and dump --raw while
# it writes, which must be refused. The badge ends as the window's Send leaves it, or unchanged
# where the window wrote nothing.
scenario_window_send_dump() {
    rm -f /tmp/e1.raw /tmp/e1.code /tmp/e2.raw
    hold_window_back
    plug --memory "$images/programmed" "$@" || { release_window /tmp/e1.code; echo "not plugged"; return; }
    ("$cli" dump --raw /tmp/e1.raw --device "$node" > /tmp/e1.out 2>&1; echo $? > /tmp/e1.code) &
    release_window /tmp/e1.code
    press_until /tmp/e1.code alt+s
    first=$(cat /tmp/e1.code 2> /dev/null || echo "none")
    badge_quiet
    [ -z "$held_back" ] || [ "$first" = 0 ] || echo "dump --raw had the badge first but exit $first"
    [ "$first" = 0 ] && echo "dump --raw read" >> /tmp/outcomes
    [ "$(writes_taken)" -gt 0 ] && echo "the window wrote beside dump" >> /tmp/outcomes
    judge_reader "$first" /tmp/e1.out /tmp/e1.raw "$images/programmed" "$images/window-sent"
    before=$(writes_taken)
    # A window that waited for dump reads the badge first, and takes no Send meanwhile.
    for step in $(seq 40); do
        press alt+s
        sleep 0.5
        [ "$(writes_taken)" -gt "$before" ] && break
    done
    "$cli" dump --raw /tmp/e2.raw --device "$node" > /tmp/e2.out 2>&1
    second=$?
    badge_quiet
    written=$(writes_taken)
    unplug
    if [ "$written" -eq "$before" ]; then
        echo "the window's Send wrote nothing while it held the badge"
    elif [ "$second" -ne 3 ] || ! grep -q "$in_use the Glowtag window" /tmp/e2.out; then
        echo "dump --raw beside the window's Send: exit $second: $(first_line /tmp/e2.out)"
    fi
    problem=$(differ "$state.mem" "$images/window-sent")
    [ -z "$problem" ] || echo "the badge is not as the window's Send leaves it: $problem"
}

# (b) dump --raw and send at once.
scenario_dump_beside_send() {
    plug --memory "$images/programmed" "$@" || { echo "not plugged"; return; }
    rm -f /tmp/b.raw
    "$cli" dump --raw /tmp/b.raw --device "$node" > /tmp/b-dump.out 2>&1 &
    dump_pid=$!
    "$cli" send --text 1=Hi --device "$node" > /tmp/b-send.out 2>&1
    code=$?
    wait $dump_pid
    dump_code=$?
    unplug
    judge_send $code /tmp/b-send.out
    judge_reader $dump_code /tmp/b-dump.out /tmp/b.raw "$images/programmed" "$images/hi"
}

# (c) Two dump -o at once.
scenario_two_dumps() {
    plug --memory "$images/programmed" "$@" || { echo "not plugged"; return; }
    rm -f /tmp/c1.json /tmp/c2.json
    "$cli" dump -o /tmp/c1.json --device "$node" > /tmp/c1.out 2>&1 &
    first_pid=$!
    "$cli" dump -o /tmp/c2.json --device "$node" > /tmp/c2.out 2>&1
    second=$?
    wait $first_pid
    first=$?
    unplug
    judge_reader $first /tmp/c1.out /tmp/c1.json "$images/reference.json"
    judge_reader $second /tmp/c2.out /tmp/c2.json "$images/reference.json"
    if [ $first -ne 0 ] && [ $second -ne 0 ]; then
        echo "neither dump got the badge"
    fi
    problem=$(differ "$state.mem" "$images/programmed")
    [ -z "$problem" ] || echo "the dumps changed the badge: $problem"
}

# The node of a gadget badge has a USB parent whose sysfs serial holds the descriptor.
scenario_gadget_list() {
    plug --gadget || { report "fail gadget: $(first_line "$state.out")"; return; }
    json=$("$cli" list --json 2>&1)
    code=$?
    plain=$(LC_ALL=C LANG= "$cli" list --json 2>&1)
    parent=$(udevadm info -q path -n "$node" 2> /dev/null)
    unplug
    problem=$(list_json_problem "$json" $code)
    case $parent in
    */usb*) ;;
    *) problem="$node has no USB parent ($parent)" ;;
    esac
    if [ -n "$problem" ]; then
        report "fail gadget list: $problem"
    elif [ "$plain" != "$json" ]; then
        report "fail gadget list: list --json differs without a locale: $(echo "$plain" | tr -d '\n' | cut -c 1-120)"
    else
        report "pass gadget list: $node ready with and without a locale, its serial from the USB parent in sysfs"
    fi
}

run_scenarios() {
    make_expected
    scenario_list
    scenario_send_verify "send --verify"
    if [ ! -f "$images/programmed" ]; then
        report "fail setup: no programmed badge to go on with"
        return
    fi
    scenario_dump_raw "dump --raw"
    scenario_silent
    if ! make_hi_reference; then
        report "fail setup: send --text 1=Hi alone did not change the badge"
        return
    fi

    if start_display && start_window; then
        scenario_hotplug
        two_programs window_plug_send "1 ms" "$runs_fast" --delay 1
        two_programs window_plug_send "25 ms" "$runs_slow" --delay 25
        if ! command -v xdotool > /dev/null; then
            report "skip window F5 and Send beside a tool: xdotool is not installed, no key can be pressed"
        elif ! make_window_reference; then
            report "fail window Send: Alt+S wrote nothing to a badge the window had read"
        else
            two_programs window_f5_send "1 ms" "$runs_fast" --delay 1
            two_programs window_f5_send "25 ms" "$runs_slow" --delay 25
            two_programs window_send_dump "1 ms" "$runs_fast" --delay 1
            two_programs window_send_dump "25 ms" "$runs_slow" --delay 25
        fi
        stop_window
    else
        report "fail window: it did not start on Xvfb: $(first_line /tmp/window.out) $(first_line /tmp/xvfb.log)"
    fi

    two_programs dump_beside_send "1 ms" "$runs_fast" --delay 1
    two_programs dump_beside_send "25 ms" "$runs_slow" --delay 25
    two_programs two_dumps "1 ms" "$runs_fast" --delay 1
    two_programs two_dumps "25 ms" "$runs_slow" --delay 25

    if [ -d /sys/class/udc ] && [ -n "$(ls /sys/class/udc)" ]; then
        scenario_gadget_list
        scenario_send_verify "gadget send --verify" --gadget
        scenario_dump_raw "gadget dump --raw" --gadget
        two_programs dump_beside_send "gadget" 2 --gadget
        if start_window; then
            two_programs window_plug_send "gadget" 2 --gadget
            stop_window
        fi
    else
        report "skip gadget: no USB device controller (dummy_hcd) in this kernel"
    fi
}
