#pragma once
// A file system that takes no symbolic link (vfat, exFAT, a network share
// without Unix extensions) refuses every link made on it with "Operation not
// permitted". The tests cannot mount one, so they run the work on a thread of
// its own on which making a link fails so, everywhere; the rest of the test
// process is not touched.

#include <cerrno>
#include <cstddef>
#include <functional>
#include <thread>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

// Runs work on such a thread and waits for it; false when the thread could
// not refuse links (then work did not run).
inline bool qvRunWithoutLinks(const std::function<void()> &work)
{
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    bool refused = false;
    std::thread thread([&] {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_symlink
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_symlink, 2, 0),
#else
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_symlinkat, 2, 0),
#endif
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_symlinkat, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
        };
        sock_fprog program { static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter };
        // Both hold for this thread alone (no SECCOMP_FILTER_FLAG_TSYNC).
        refused = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
        if (refused)
            work();
    });
    thread.join();
    return refused;
}
