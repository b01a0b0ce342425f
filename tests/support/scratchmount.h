#pragma once

#include <QByteArray>
#include <QString>

namespace zel::test {

// A tmpfs of its own mounted on `folder`, in a mount namespace private to the calling thread,
// so that a test can have a folder that even root cannot write (remounted read-only) or that is
// full (a small size). Nothing is seen outside the thread: the namespace's mounts do not
// propagate back. Needs CAP_SYS_ADMIN; isMounted() says whether it worked and error() why not.
class ScratchMount
{
public:
    // `options` as for mount -o ("size=8k").
    ScratchMount(const QString &folder, const QByteArray &options);
    ~ScratchMount();
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    bool remountReadOnly();

private:
    QByteArray m_folder;
    QByteArray m_options;
    bool m_mounted = false;
    QString m_error;
};

} // namespace zel::test
