// Byte streams over files. Writing goes to a hidden temporary file beside the
// target and replaces the target in one rename on commit, so a failed or
// abandoned write leaves the old file whole and nothing else behind.
#include "fileio/AtomicFile.h"
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMDataFilterSuite.h"
#include "lmsdk/LMErrors.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumarch::host {

namespace fs = std::filesystem;

// One open stream. `fd` is used only for reading and `out` only for writing. `linked` is set once
// `link` has opened either of them. `spoiled` is set by a failed or fault-injected write, after
// which `commit` refuses and abandons. `committed` blocks further writes and a second commit.
struct DataFilters::Filter {
    std::string path;
    bool writing = false;
    bool linked = false;
    bool spoiled = false;
    bool committed = false;
    int fd = -1;  // reading
    lm::fileio::AtomicFile out;
};

DataFilters::DataFilters() = default;

DataFilters::~DataFilters()
{
    // Filters the caller never unlinked are discarded here: read descriptors are closed and write
    // outputs abandoned.
    for (auto& [ref, f] : filters_) discard(*f);
}

// Only the path and mode are recorded; no file is touched until `link`. The mode must be exactly
// "read" or "write". `*out` is nulled first, so every failure hands back null.
LMErr DataFilters::create(const char* path, const char* mode, LMDataFilterRef* out)
{
    if (!out) return kLMBadParameterErr;
    *out = nullptr;
    if (!path || !*path || !mode) return kLMBadParameterErr;
    const std::string m = mode;
    if (m != "read" && m != "write") return kLMBadParameterErr;
    // The handle is the Filter's own address. It stays valid while the map holds it, because the
    // unique_ptr owns the Filter and map nodes do not move their values.
    auto f = std::make_unique<Filter>();
    f->path = path;
    f->writing = m == "write";
    *out = reinterpret_cast<LMDataFilterRef>(f.get());
    filters_.emplace(*out, std::move(f));
    return kLMNoErr;
}

DataFilters::Filter* DataFilters::find(LMDataFilterRef ref)
{
    auto it = filters_.find(ref);
    return it == filters_.end() ? nullptr : it->second.get();
}

LMErr DataFilters::link(LMDataFilterRef ref)
{
    auto* f = find(ref);
    // A filter can be linked only once; a second `link` answers bad parameter.
    if (!f || f->linked) return kLMBadParameterErr;
    if (!f->writing) {
        std::error_code ec;
        // A directory is rejected here as a file error, since `open` with O_RDONLY can succeed on
        // one.
        if (fs::is_directory(f->path, ec)) return kLMFileErr;
        f->fd = ::open(f->path.c_str(), O_RDONLY | O_CLOEXEC);
        if (f->fd < 0) return kLMFileErr;
    } else {
        // For writing, only the temporary file is opened; the target is replaced only in `commit`.
        if (!f->out.open(f->path)) return kLMFileErr;
    }
    f->linked = true;
    return kLMNoErr;
}

LMErr DataFilters::read(LMDataFilterRef ref, void* buffer, size_t* count)
{
    auto* f = find(ref);
    // A null buffer is allowed only with a zero count. `count` is in-out and is zeroed before any
    // later rejection, so the caller never sees the requested size echoed back.
    if (!f || !count || (!buffer && *count)) return kLMBadParameterErr;
    const size_t want = *count;
    *count = 0;
    if (!f->linked || f->writing) return kLMBadParameterErr;
    size_t done = 0;
    // The loop fills the request across short reads and retries on EINTR, so a smaller count with
    // no error means end of file. For example, asking 4096 with 1000 bytes left answers 1000, and
    // the next call answers 0.
    while (done < want) {
        const ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + done, want - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return kLMFileErr;
        if (n == 0) break;
        done += size_t(n);
    }
    *count = done;
    return kLMNoErr;
}

LMErr DataFilters::write(LMDataFilterRef ref, const void* buffer, size_t* count)
{
    auto* f = find(ref);
    if (!f || !count || (!buffer && *count)) return kLMBadParameterErr;
    const size_t want = *count;
    *count = 0;
    if (!f->linked || !f->writing || f->committed) return kLMBadParameterErr;
    // A failed write marks the filter spoiled. Later writes are still attempted, but `commit` will
    // abandon the output.
    if (!f->out.write(buffer, want)) {
        f->spoiled = true;
        return kLMFileErr;
    }
    *count = want;
    return kLMNoErr;
}

LMErr DataFilters::commit(LMDataFilterRef ref)
{
    auto* f = find(ref);
    if (!f || !f->linked || !f->writing || f->committed) return kLMBadParameterErr;
    // On a spoiled filter or a failed rename, the output is abandoned so the temporary file goes
    // and the target stays as it was. `committed` stays false, but a repeated commit fails again
    // through `spoiled`.
    if (f->spoiled || !f->out.commit()) {
        f->out.abandon();
        f->spoiled = true;
        return kLMFileErr;
    }
    f->committed = true;
    return kLMNoErr;
}

// This works on a filter in any state: it skips a descriptor that was never opened and leaves -1
// behind.
void DataFilters::discard(Filter& f)
{
    if (f.fd >= 0) ::close(f.fd);
    f.fd = -1;
    f.out.abandon();
}

// This is the only call that frees a filter. Afterwards the handle is unknown, and every entry
// answers bad parameter for it.
LMErr DataFilters::unlink(LMDataFilterRef ref)
{
    auto it = filters_.find(ref);
    if (it == filters_.end()) return kLMBadParameterErr;
    discard(*it->second);
    filters_.erase(it);
    return kLMNoErr;
}

namespace {

// Every suite entry works on the single DataFilters held by the Services instance.
DataFilters& filters() { return Services::instance().dataFilters; }

LMErr newFileFilter(const char* path, const char* mode, uint32_t, uint32_t, LMDataFilterRef* filter)
{
    LM_HOST_OPERATION("DataFilter.NewFileFilter");
    return filters().create(path, mode, filter);
}

LMErr linkDataFilter(LMDataFilterRef prev, LMDataFilterRef next)
{
    LM_HOST_OPERATION("DataFilter.LinkDataFilter");
    // Chains of more than one filter are not needed by anyone yet.
    if (prev) return kLMNotImplementedErr;
    // `next` is the filter to open; only a filter with no predecessor gets this far.
    return filters().link(next);
}

LMErr unlinkDataFilter(LMDataFilterRef filter)
{
    LM_HOST_OPERATION("DataFilter.UnlinkDataFilter");
    return filters().unlink(filter);
}

LMErr readDataFilter(LMDataFilterRef filter, void* buffer, size_t* count)
{
    // Read and write check for injected faults by hand rather than through LM_HOST_OPERATION, so
    // that `count` is zeroed as it would be on a real failure.
    if (LMErr e = injectedFault("DataFilter.ReadDataFilter")) {
        if (count) *count = 0;
        return e;
    }
    return filters().read(filter, buffer, count);
}

LMErr writeDataFilter(LMDataFilterRef filter, const void* buffer, size_t* count)
{
    if (LMErr e = injectedFault("DataFilter.WriteDataFilter")) {
        if (count) *count = 0;
        // An injected write fault spoils the filter too, so a later commit fails just as it would
        // after a real write error.
        if (auto* f = filters().find(filter)) f->spoiled = true;
        return e;
    }
    return filters().write(filter, buffer, count);
}

LMErr commitDataFilter(LMDataFilterRef filter)
{
    LM_HOST_OPERATION("DataFilter.CommitDataFilter");
    return filters().commit(filter);
}

const LMDataFilterSuite kDataFilter = {.NewFileFilter = newFileFilter,
                                       .LinkDataFilter = linkDataFilter,
                                       .UnlinkDataFilter = unlinkDataFilter,
                                       .ReadDataFilter = readDataFilter,
                                       .WriteDataFilter = writeDataFilter,
                                       .CommitDataFilter = commitDataFilter};

}  // namespace

void registerDataFilterService(Host& host)
{
    host.suites().add(kLMDataFilterSuite, kLMDataFilterSuiteVersion, &kDataFilter);
}

}  // namespace lumarch::host
