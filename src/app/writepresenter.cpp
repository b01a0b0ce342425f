#include "writepresenter.h"

#include "common/appsettings.h"
#include "components/abstractcomport.h"
#include "config/fieldrules.h"
#include "config/moduleconfig.h"
#include "core/appcore.h"
#include "core/modulewriter.h"
#include "core/serialfollow.h"
#include "core/udpfollow.h"
#include "network/networkcore.h"
#include "network/udpconfiguploader.h"
#include "tform1.h"
#include "udppage.h"
#include "uihelpers.h"
#include "windows/changelistdialog.h"

#include <QLabel>

namespace zel {

namespace {

QString shownBefore(const FieldChange &change)
{
    return change.fromUnknown ? WritePresenter::tr("(not read)")
                              : FieldRules::shown(change.field, change.from);
}

QString notReadNote(const WritePlan &plan, const ModuleConfig &record)
{
    QStringList fields;
    for (Field field : plan.notReadFields()) {
        const std::optional<ModuleConfig::ReadGap> gap = record.readGap(field);
        const QString answer = gap && !gap->answer.isEmpty()
            ? WritePresenter::tr("answered %1").arg(gap->answer)
            : WritePresenter::tr("no answer");
        fields << QStringLiteral("%1 (%2: %3)")
                      .arg(FieldRules::name(field), gap ? gap->command : QString(), answer);
    }
    return WritePresenter::tr("Not read from this module: %1. What these fields show did not "
                              "come from the module; write them only if they are what you want.")
        .arg(fields.join(QStringLiteral(", ")));
}

int tabOf(WriteGroup group)
{
    switch (group) {
    case WriteGroup::Ap:
        return TForm1::TabAp;
    case WriteGroup::Sta:
        return TForm1::TabSta;
    case WriteGroup::Common:
        break;
    }
    return TForm1::TabCommon;
}

} // namespace

WritePresenter::WritePresenter(AppCore &core, TForm1 &window)
    : QObject(&window)
    , m_core(core)
    , m_window(window)
{
    ModuleWriter &writer = core.writer();
    connect(&core.network().uploader(), &UdpConfigUploader::warningRequested, this,
        [](const QString &text, const QString &title) { ShowWarning(text, title); });
    connect(&writer, &ModuleWriter::informationRequested, this,
        [](const QString &text, const QString &title) { ShowInfo(text, title); });
    connect(&writer, &ModuleWriter::followEnded, this, [this](bool, const QString &text) {
        m_window.statusText()->setText(text);
        m_window.statusText()->setToolTip(text);
    });
    connect(&writer.udpFollow(), &UdpFollow::moved, this,
        [this](const QString &ip, const QString &name) {
            m_window.udpPage()->showActiveModule(ip, name);
        });
    connect(&writer.serialFollow(), &SerialFollow::finished, this,
        [this] { m_window.showSerialBaud(m_window.comPort().BaudRate()); });
}

WritePresenter::~WritePresenter() = default;

void WritePresenter::writeSerial(WriteGroup group)
{
    write(SequenceRun::Channel::Serial, { group });
}

void WritePresenter::writeUdp()
{
    write(SequenceRun::Channel::Udp, m_core.network().uploader().selectedGroups());
}

void WritePresenter::write(SequenceRun::Channel link, const QList<WriteGroup> &groups)
{
    ModuleWriter &writer = m_core.writer();
    if (!writer.mayWrite(link, groups))
        return;
    const WritePlan plan = writer.plan(link, groups);
    if (!plan.ok()) {
        refuse(plan);
        return;
    }
    if (const std::optional<WriteChoice> choice = choose(plan))
        writer.write(plan, *choice);
}

void WritePresenter::refuse(const WritePlan &plan)
{
    // The tab of the first refused field comes to front, with every refused field marked.
    if (!plan.problems.isEmpty())
        m_window.showTab(tabOf(plan.problems.first().group));
    m_core.writer().markProblems(plan);
    ShowWarning(plan.refusal(), WriteCheck::shownCaption());
}

std::optional<WriteChoice> WritePresenter::choose(const WritePlan &plan)
{
    const bool show = m_window.settings().read(AppSettings::ShowChangesBeforeWrite);
    if (!show && !needsCare(plan))
        return WriteChoice {};
    const ChangeListAnswer answer = AskChangeList(&m_window, requestFor(plan, m_core.config()));
    if (!answer.accepted)
        return std::nullopt;
    return WriteChoice { answer.changedOnly ? WriteLines::Changed : WriteLines::All,
        answer.follow };
}

bool WritePresenter::needsCare(const WritePlan &plan)
{
    return !plan.notReadFields().isEmpty() || plan.impact.cutsLink() || plan.otherModule();
}

ChangeListRequest WritePresenter::requestFor(const WritePlan &plan, const ModuleConfig &record)
{
    ChangeListRequest request;
    request.kind = ChangeListRequest::Kind::Write;
    request.title = plan.caption;
    const qsizetype changing = plan.setLines(WriteLines::Changed).size();
    const qsizetype all = plan.lines.size();
    if (plan.nothingChanges()) {
        request.intro = tr("Nothing changes: the module already holds every value of these %1 "
                           "lines. Write them again anyway?")
                            .arg(all);
        request.offerChangedOnly = false;
    } else {
        request.intro = tr("%1 of the %2 lines change the module. Write all lines of the group, "
                           "or only those that change:")
                            .arg(changing)
                            .arg(all);
    }
    for (const FieldChange &change : plan.changes()) {
        request.rows << ChangeListRow { ConfigDiff::groupName(change.group),
            FieldRules::name(change.field), shownBefore(change),
            FieldRules::shown(change.field, change.to), change.fromUnknown };
    }
    addNotes(request, plan, record);
    return request;
}

void WritePresenter::addNotes(
    ChangeListRequest &request, const WritePlan &plan, const ModuleConfig &record)
{
    if (!plan.notReadFields().isEmpty())
        request.notes << notReadNote(plan, record);
    if (plan.otherModule())
        request.notes << tr("The configuration was last read from the module %1, but this link "
                            "talks to %2: \"Now\" is the other module's.")
                             .arg(plan.lastReadMac, plan.targetMac);
    if (plan.impact.cutsLink()) {
        request.notes << plan.impact.text();
        request.followQuestion = plan.impact.follow == LinkImpact::Follow::SerialSettings
            ? tr("Restart the module afterwards and reopen the port at the new settings")
            : tr("Restart the module afterwards and find it again by its MAC");
    }
    request.cautious = needsCare(plan);
}

} // namespace zel
