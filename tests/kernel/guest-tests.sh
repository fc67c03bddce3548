#!/bin/sh
# The guest's first process, on the host's root shared read-only (run-kernel-tests.sh starts it):
# makes the writable and kernel file systems, starts udev, and runs each scenario against badges
# the kernel makes, writing "KTEST pass|fail|skip NAME: why" lines to the second serial port.
# GLOWTAG_BUILD names the build folder.

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
# The checkout and its build may lie under /tmp or /run (a CI clone often does), which get file
# systems of their own here: the shared root is kept aside first, and those folders are bound
# back at their own paths.
source_folder=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p /dev/.host
mount --bind / /dev/.host
mount -t tmpfs tmpfs /tmp
mount -t tmpfs tmpfs /run
for folder in "$source_folder" "$GLOWTAG_BUILD"; do
    case $folder in
    /tmp/* | /run/*)
        mkdir -p "$folder"
        mount --bind "/dev/.host$folder" "$folder"
        ;;
    esac
done
export PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/run/user LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

. "$(dirname "$0")/guest-scenarios.sh"

results=/dev/ttyS1
stty -F "$results" raw -echo 2> /dev/null

report() {
    echo "KTEST $*" > "$results"
}

finish() {
    report end
    sync
    echo o > /proc/sysrq-trigger
    sleep 10
}

modprobe -a uhid hid-generic usbhid configfs libcomposite usb_f_hid dummy_hcd ||
    report "fail setup: modules could not be loaded"
mount -t configfs configfs /sys/kernel/config
/lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add
udevadm settle

run_scenarios
finish
