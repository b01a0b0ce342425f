#pragma once

#include <functional>
#include <vector>

namespace zel {

// The close query of a window as a chain that components hook in turn: each query runs only
// when every earlier one allowed closing, and a hook appended later sees the final decision of
// those before it (so the form storage, hooked last, saves only on an allowed close).
class CloseQueryChain
{
public:
    using Query = std::function<bool()>;

    void append(Query query) { m_queries.push_back(std::move(query)); }

    // True when every query allowed closing.
    bool run() const
    {
        for (const Query &query : m_queries) {
            if (!query())
                return false;
        }
        return true;
    }

private:
    std::vector<Query> m_queries;
};

} // namespace zel
