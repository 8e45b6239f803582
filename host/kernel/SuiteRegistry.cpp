/*
 * Keeps one entry per suite name and version: the offered table, the publishing plug-in (null for
 * a host suite), whether the suite is present, and counts of acquisitions and releases. The host
 * adds its own suites with add, and plug-ins publish theirs. remove and removePublishedBy only
 * null the table, so the entry's counts remain visible to usage. acquire hands out a table only
 * when it is set, present and not under an injected failure, and each success should be matched by
 * a release; unbalanced lists entries where this did not happen. An insertion counter, renewed on
 * every add or publish, orders the usage report.
 */
#include "kernel/SuiteRegistry.h"

#include "lmsdk/LMErrors.h"

#include <algorithm>

namespace lumarch::host {

void SuiteRegistry::add(const std::string& name, int32_t version, const void* table)
{
    // Adding an existing name and version again replaces the table and clears any plug-in
    // provider, but keeps the acquisition counts.
    Entry& e = entries_[{name, version}];
    e.table = table;
    e.provider = nullptr;
    // A name that was marked absent before the host adds it stays absent.
    e.present = !absent_.contains(name);
    e.order = nextOrder_++;
}

LMErr SuiteRegistry::publish(LMPluginRef provider, const std::string& name, int32_t version, int32_t internalVersion,
                             const void* table)
{
    if (name.empty() || !table) return kLMBadParameterErr;
    auto it = entries_.find({name, version});
    // A live table, including a host suite, cannot be taken over by a different plug-in. The same
    // provider may republish it, and anyone may fill an entry whose table was removed.
    if (it != entries_.end() && it->second.table && it->second.provider != provider) return kLMBadParameterErr;
    Entry& e = entries_[{name, version}];
    e.table = table;
    e.provider = provider;
    e.internalVersion = internalVersion;
    // Published suites are always present: absent_ only affects entries made by add and host
    // entries changed by setPresent.
    e.present = true;
    e.order = nextOrder_++;
    return kLMNoErr;
}

void SuiteRegistry::remove(const std::string& name, int32_t version)
{
    auto it = entries_.find({name, version});
    // Only the table is cleared, so earlier acquisitions still show in usage and unbalanced.
    if (it != entries_.end()) it->second.table = nullptr;
}

void SuiteRegistry::removePublishedBy(LMPluginRef provider)
{
    for (auto& [key, e] : entries_)
        if (e.provider == provider) e.table = nullptr;
}

void SuiteRegistry::setPresent(const std::string& name, bool present)
{
    if (present) absent_.erase(name);
    else absent_.insert(name);
    for (auto& [key, e] : entries_)
        if (key.first == name && !e.provider) e.present = present;
}

LMErr SuiteRegistry::acquire(const std::string& name, int32_t version, const void** table)
{
    if (!table) return kLMBadParameterErr;
    *table = nullptr;
    // Injected failures are checked before the lookup, so they hit every version of the name,
    // including unregistered ones.
    if (failing_.contains(name)) return kLMSuiteNotFoundErr;
    auto it = entries_.find({name, version});
    if (it == entries_.end() || !it->second.table || !it->second.present) return kLMSuiteNotFoundErr;
    ++it->second.acquired;
    *table = it->second.table;
    return kLMNoErr;
}

LMErr SuiteRegistry::release(const std::string& name, int32_t version)
{
    auto it = entries_.find({name, version});
    // Refuses a release with no outstanding acquisition. For example, with acquired 2 and released
    // 2, a third release fails and is not counted.
    if (it == entries_.end() || it->second.released >= it->second.acquired) return kLMBadParameterErr;
    ++it->second.released;
    return kLMNoErr;
}

LMPluginRef SuiteRegistry::provider(const std::string& name, int32_t version) const
{
    auto it = entries_.find({name, version});
    // A removed entry reports no provider, although its Entry still records one.
    return it == entries_.end() || !it->second.table ? nullptr : it->second.provider;
}

bool SuiteRegistry::has(const std::string& name, int32_t version) const
{
    auto it = entries_.find({name, version});
    return it != entries_.end() && it->second.table && it->second.present;
}

std::vector<SuiteRegistry::Usage> SuiteRegistry::usage() const
{
    std::vector<std::pair<size_t, Usage>> rows;
    for (const auto& [key, e] : entries_)
        rows.push_back({e.order, Usage{key.first, key.second, e.acquired, e.released, e.provider != nullptr,
                                       e.table != nullptr, e.provider}});
    // The map orders by name and version. Sorting by the unique insertion counter gives
    // registration order instead.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Usage> out;
    for (auto& r : rows) out.push_back(std::move(r.second));
    return out;
}

std::vector<SuiteRegistry::Usage> SuiteRegistry::unbalanced() const
{
    std::vector<Usage> out;
    for (auto& u : usage())
        if (u.acquired != u.released) out.push_back(u);
    return out;
}

const void* SuiteRegistry::table(const std::string& name, int32_t version) const
{
    auto it = entries_.find({name, version});
    // Unlike has, this ignores presence, so an absent host suite still yields its table.
    return it == entries_.end() ? nullptr : it->second.table;
}

}  // namespace lumarch::host
