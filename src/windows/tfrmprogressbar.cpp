#include "tfrmprogressbar.h"

#include "owncolours.h"
#include "ui_tfrmprogressbar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <cmath>

// Resources of a static library are registered by name from the global namespace.
static void initProgressResources()
{
    Q_INIT_RESOURCE(progress);
}

namespace zel {

namespace {

constexpr int PictureSize = 48;

QPointer<TfrmProgressBar> &openDialog()
{
    // QPointer turns null when the dialog is destroyed, so current() cannot return a dangling
    // pointer even if the dialog dies without a close event, for example with its parent.
    static QPointer<TfrmProgressBar> dialog;
    return dialog;
}

// A fraction of exactly one half goes up only from an odd lower neighbour: 2.5 gives 2, 3.5 gives
// 4. Because of floor, negative values work too: -1.5 gives -2 and -0.5 gives 0.
int roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return int(below) + 1;
    return int(below);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QPixmap renderPicture(const QString &path)
{
    // Through the icon engine, which renders at the screen's pixel ratio; its SVG plugin is
    // loaded when the dialog first opens, not at start-up.
    return QIcon(path).pixmap(QSize(PictureSize, PictureSize));
}

} // namespace

TfrmProgressBar::TfrmProgressBar(QWidget *parent)
    : QDialog(
        parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TfrmProgressBar>())
{
    initProgressResources();
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_ui->imgRead->setPixmap(renderPicture(QStringLiteral(":/progress/read.svg")));
    m_ui->imgSend->setPixmap(renderPicture(QStringLiteral(":/progress/send.svg")));
    // The window keeps its size and layout whatever is shown, so it stays centred.
    const QList<QWidget *> comeAndGo { m_ui->imgRead, m_ui->imgSend, m_ui->Label3, m_ui->cbxErr,
        m_ui->btnClose };
    for (QWidget *widget : comeAndGo)
        keepPlaceWhenHidden(widget);
    m_btnStop = new QPushButton(tr("&Stop"), this);
    m_btnStop->setObjectName(QStringLiteral("btnStop"));
    m_btnStop->setAutoDefault(false);
    m_btnStop->setToolTip(tr("Stop the sequence: what was read stays in the tabs"));
    keepPlaceWhenHidden(m_btnStop);
    m_ui->errorRow->insertWidget(m_ui->errorRow->indexOf(m_ui->btnClose), m_btnStop);
    m_btnStop->hide();
    m_ui->imgSend->hide();
    m_ui->lbVerdict->hide();
    m_ui->cbxErr->hide();
    m_ui->btnClose->hide();
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &TfrmProgressBar::btnCloseClick);
    connect(m_btnStop, &QPushButton::clicked, this, &TfrmProgressBar::stopRequested);
}

TfrmProgressBar::~TfrmProgressBar() = default;

TfrmProgressBar *TfrmProgressBar::ShowProgressDialog(QWidget *mainWindow)
{
    // The old dialog must close before the pointer is overwritten, as its closeEvent clears the
    // pointer. This close comes from code, so it is accepted without a visible button and does not
    // run the close handler.
    if (TfrmProgressBar *previous = openDialog())
        previous->close();
    auto *dialog = new TfrmProgressBar(mainWindow);
    openDialog() = dialog;
    // With its native window made, the dialog knows its frame where the platform tells.
    dialog->createWinId();
    QRect over = mainWindow ? mainWindow->frameGeometry() : QRect();
    if (!mainWindow && QGuiApplication::primaryScreen())
        over = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(centredPosition(over, dialog->frameGeometry().size()));
    dialog->show();
    return dialog;
}

TfrmProgressBar *TfrmProgressBar::current()
{
    return openDialog();
}

QPoint TfrmProgressBar::centredPosition(const QRect &mainWindow, const QSize &dialog)
{
    // For example, a window at left 100 and 801 wide with a dialog 300 wide gives 400.5 - 150 =
    // 250.5, rounded to 250, so the dialog starts at 350.
    return { mainWindow.left() + roundHalfToEven(mainWindow.width() / 2.0 - dialog.width() / 2.0),
        mainWindow.top() + roundHalfToEven(mainWindow.height() / 2.0 - dialog.height() / 2.0) };
}

void TfrmProgressBar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    errors = 0;
    m_ui->cbxErr->clear();
    m_ui->Label3->setText(tr("%n error(-s)", nullptr, 0));
    // The palette's own text colour: black on the default, legible on a dark desktop.
    setTextColour(m_ui->Label3, QColor());
    setTextColour(m_ui->Label1, QColor());
}

void TfrmProgressBar::closeEvent(QCloseEvent *event)
{
    const bool byUser = event->spontaneous();
    if (byUser && stoppable()) {
        // The run's end closes the dialog.
        event->ignore();
        emit stopRequested();
        return;
    }
    if (byUser && m_ui->btnClose->isHidden()) {
        event->ignore();
        return;
    }
    event->accept();
    if (openDialog() == this)
        openDialog() = nullptr;
    if (byUser)
        endSequence();
}

void TfrmProgressBar::reject()
{
    if (stoppable())
        emit stopRequested();
}

bool TfrmProgressBar::stoppable() const
{
    return !m_btnStop->isHidden();
}

void TfrmProgressBar::setStoppable(bool stoppable)
{
    m_btnStop->setVisible(stoppable);
}

void TfrmProgressBar::showEnded(const QString &text)
{
    setStoppable(false);
    setStatus(text, statusRed());
    m_ui->btnClose->show();
}

void TfrmProgressBar::btnCloseClick()
{
    // WA_DeleteOnClose deletes the object later, from the event loop, so endSequence can still be
    // called here. By then current() no longer returns this dialog.
    close();
    endSequence();
}

void TfrmProgressBar::endSequence()
{
    emit closedByUser();
    // Whatever waiting cursor the sequence set is over.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TfrmProgressBar::IncError(const QString &pendingCommandName)
{
    ++errors;
    m_ui->cbxErr->show();
    m_ui->cbxErr->addItem(pendingCommandName);
    m_ui->cbxErr->setCurrentIndex(m_ui->cbxErr->count() - 1);
    setTextColour(m_ui->Label3, statusRed());
    m_ui->Label3->setText(tr("%n error(-s)", nullptr, errors));
    m_ui->btnClose->show();
}

void TfrmProgressBar::setStatus(const QString &text, const QColor &colour)
{
    m_ui->Label1->setText(text);
    setTextColour(m_ui->Label1, colour);
}

void TfrmProgressBar::showRecovery()
{
    setStatus(tr("Attempt to solve connection problems ... "), statusGreen());
    m_ui->cbxErr->hide();
    m_ui->btnClose->hide();
    m_ui->Label3->hide();
    errors = 0;
}

void TfrmProgressBar::showStopped()
{
    setStoppable(false);
    setStatus(tr("Reading stopped!"), statusRed());
    // A stopped sequence stays on screen until the user closes it, so it must be closable
    // even when the recovery hid the button and no error came after.
    m_ui->btnClose->show();
}

void TfrmProgressBar::showVerdict(
    const QString &headline, const QStringList &details, bool verified)
{
    // A long list is cut, so that the window stays on the screen; the count says how much.
    constexpr qsizetype MostLines = 12;
    m_verdictLines = details.mid(0, MostLines);
    if (details.size() > MostLines)
        m_verdictLines << tr("... and %1 more").arg(details.size() - MostLines);
    setStoppable(false);
    setStatus(headline, verified ? statusGreen() : statusRed());
    // The last answer of the read-back says nothing once the verdict is in, and a count of no
    // errors beside a verdict that names a difference would only puzzle.
    m_ui->Label2->clear();
    if (errors == 0)
        m_ui->Label3->hide();
    m_ui->btnClose->show();
    showVerdictLines();
}

void TfrmProgressBar::setNote(const QString &text)
{
    m_note = text;
    showVerdictLines();
}

void TfrmProgressBar::showVerdictLines()
{
    QStringList lines = m_verdictLines;
    if (!m_note.isEmpty())
        lines << m_note;
    m_ui->lbVerdict->setText(lines.join(u'\n'));
    m_ui->lbVerdict->setVisible(!lines.isEmpty());
    setFixedSize(QSize(width(), sizeHint().height()).expandedTo(minimumSize()));
}

QString TfrmProgressBar::verdictText() const
{
    QStringList lines { m_ui->Label1->text() };
    if (!m_ui->lbVerdict->isHidden())
        lines << m_ui->lbVerdict->text();
    return lines.join(u'\n');
}

void TfrmProgressBar::setDetail(const QString &text)
{
    m_ui->Label2->setText(text);
}

void TfrmProgressBar::setPicture(Picture picture)
{
    // A value other than Read or Send hides both pictures.
    m_ui->imgRead->setVisible(picture == Picture::Read);
    m_ui->imgSend->setVisible(picture == Picture::Send);
}

void TfrmProgressBar::setMaximum(int maximum)
{
    m_ui->ProgressBar1->setMaximum(maximum);
}

void TfrmProgressBar::setPosition(int position)
{
    m_ui->ProgressBar1->setValue(position);
}

} // namespace zel
