#!/bin/sh
# Boots this machine's Debian kernel under qemu, with its root file system shared read-only, and
# runs guest-tests.sh there: the real glowtag-cli and window against badges that the kernel's own
# HID stack makes (uhid, and a USB gadget on dummy_hcd), with udev running. Prints one line per
# scenario and exits 0 when all pass, 1 on a failure, 77 when no guest can be started here.
#
#     tests/kernel/run-kernel-tests.sh [BUILD_DIR]     (build/ by default)
#
# GLOWTAG_KERNEL_RUNS (3) is how often each two-program scenario runs at 1 ms per report.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
# Under software emulation a run takes a few minutes; a hung guest must not hold CI longer.
limit=${GLOWTAG_KERNEL_TEST_LIMIT:-600}
runs=${GLOWTAG_KERNEL_RUNS:-3}
case $runs in
'' | 0 | *[!0-9]*)
    echo "kernel tests: GLOWTAG_KERNEL_RUNS takes a number of runs from 1 on, not \"$runs\"" >&2
    exit 2
    ;;
esac

skip() {
    echo "kernel tests skipped: $*"
    exit 77
}

# modprobe lists the modules the initramfs needs; it lives in sbin, often not on a user's PATH.
PATH=$PATH:/usr/sbin:/sbin
command -v modprobe > /dev/null || skip "modprobe (kmod) is not installed"
command -v qemu-system-x86_64 > /dev/null || skip "qemu-system-x86_64 is not installed"
[ -x /bin/busybox ] || skip "/bin/busybox (busybox-static) is not installed"
# The initramfs holds no libraries: a busybox linked to them (package busybox) cannot run there.
! ldd /bin/busybox > /dev/null 2>&1 || skip "/bin/busybox is not the static one (busybox-static)"
command -v cpio > /dev/null || skip "cpio is not installed"
# The newest installed kernel whose modules are on this root, as the guest loads them from here.
kernel=
for image in $(ls -v /boot/vmlinuz-* 2> /dev/null); do
    [ -r "$image" ] && [ -d "/lib/modules/${image#/boot/vmlinuz-}" ] && kernel=$image
done
[ -n "$kernel" ] || skip "no readable /boot/vmlinuz-* with its modules (linux-image-amd64)"
version=${kernel#/boot/vmlinuz-}

build=$(cd "$build" 2> /dev/null && pwd) || {
    echo "kernel tests: no build folder; run make build first" >&2
    exit 1
}
for program in src/cli/glowtag-cli src/app/glowtag tests/kernel/glowtag-kernel-badge; do
    [ -x "$build/$program" ] || {
        echo "kernel tests: $build/$program is missing; build first" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# KVM where it runs this kernel, software emulation otherwise: /dev/kvm can be there and open
# while its guests never start (a paravirtual KVM needs a kernel of its own), so the probe boots
# the kernel to its first words, which take well under a second where KVM works.
accel="tcg"
machine="-accel tcg -cpu max"
if [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
    timeout 8 qemu-system-x86_64 -accel kvm -cpu host -m 256 -no-reboot -display none \
        -monitor none -kernel "$kernel" -append "console=ttyS0 panic=-1" \
        -serial "file:$work/probe" > /dev/null 2>&1 || true
    if grep -q -a "Linux version" "$work/probe" 2> /dev/null; then
        accel="kvm"
        machine="-accel kvm -cpu host"
    fi
fi

# The initramfs only mounts the shared root: busybox and the modules 9p over virtio needs, in the
# order modprobe loads them. Everything else the guest loads from the shared root.
initramfs=$work/initramfs
mkdir -p "$initramfs/bin" "$initramfs/modules" "$initramfs/proc" "$initramfs/newroot"
cp /bin/busybox "$initramfs/bin/busybox"
index=10
for module in virtio_pci 9pnet_virtio 9p; do
    modprobe -D -S "$version" "$module" | awk '$1 == "insmod" { print $2 }'
done | awk '!seen[$0]++' | while read -r file; do
    cp "$file" "$initramfs/modules/$index-$(basename "$file")"
    index=$((index + 1))
done
[ -n "$(ls "$initramfs/modules")" ] || skip "modprobe finds no 9p modules for $version"
cat > "$initramfs/init" << 'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
for module in /modules/*.ko*; do insmod "$module"; done
if ! mount -t 9p -o trans=virtio,version=9p2000.L,ro,cache=loose,msize=512000 root /newroot; then
    echo "KTEST fail boot: the shared root cannot be mounted" > /dev/ttyS1
    poweroff -f
fi
umount /proc
exec switch_root /newroot /bin/sh "$GLOWTAG_GUEST_TESTS"
INIT
chmod 755 "$initramfs/init"
(cd "$initramfs" && find . | cpio -o -H newc --quiet) > "$work/initramfs.cpio"

started=$(date +%s)
# Unknown name=value words on the kernel's command line reach the first process as its
# environment; the console is the first serial port, the results come on the second.
status=0
timeout "$limit" qemu-system-x86_64 $machine -machine q35 -m 1536 -smp 2 -no-reboot \
    -display none -monitor none -kernel "$kernel" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1 GLOWTAG_GUEST_TESTS=$here/guest-tests.sh GLOWTAG_BUILD=$build GLOWTAG_KERNEL_RUNS=$runs" \
    -virtfs local,path=/,mount_tag=root,security_model=none,readonly=on,multidevs=remap \
    -serial "file:$work/console" -serial "file:$work/results" || status=$?
took=$(($(date +%s) - started))

tr -d '\r' < "$work/results" | sed -n 's/^KTEST //p' > "$work/lines"
cat "$work/lines"
if ! grep -q '^end$' "$work/lines"; then
    echo "kernel tests: the guest did not finish (qemu exit $status); its console ends:"
    tr -d '\r' < "$work/console" | tail -n 30
    exit 1
fi
failed=$(grep -c '^fail ' "$work/lines" || true)
passed=$(grep -c '^pass ' "$work/lines" || true)
echo "kernel tests: $passed passed, $failed failed, in ${took}s with $accel on $version"
[ "$failed" -eq 0 ]
