#include "tfrmhtml2c.h"

#include "clexer.h"
#include "codeeditor.h"
#include "common/wholefile.h"
#include "html2c/html2cconverter.h"
#include "html2csettings.h"
#include "htmllexer.h"
#include "htmlpreview.h"
#include "ui_tfrmhtml2c.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>

namespace zel {

TfrmHtml2c::TfrmHtml2c(QWidget *owner, ToolWindowHost host)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TfrmHtml2c>())
    , m_host(std::move(host))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmHtml2c"));
    // Closing destroys the window, so a pointer to it must not be used after a close, and the file
    // names and the backup last only as long as the window.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->Edit1->setFont(CodeEditor::editorFont());
    // Handle 0 of a QSplitter is always hidden; handle 1 is the one between the two panes.
    m_ui->Splitter1->handle(1)->setToolTip(tr("resize"));
    // With these factors a taller window gives its extra height to the upper pane, and the lower
    // one keeps its size.
    m_ui->Splitter1->setStretchFactor(0, 1);
    m_ui->Splitter1->setStretchFactor(1, 0);
    setupEditors();
    setupCodePages();
    setupGuideLink();

    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TfrmHtml2c::chooseHtmlFile);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TfrmHtml2c::ConvertToC);
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this, &TfrmHtml2c::removeSpacesClicked);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TfrmHtml2c::htmlPreview);
    connect(m_ui->BitBtn3, &QPushButton::clicked, this, &TfrmHtml2c::chooseCFile);
    connect(m_ui->BitBtn4, &QPushButton::clicked, this, &TfrmHtml2c::quickSave);
    connect(m_ui->Splitter1, &QSplitter::splitterMoved, this, &TfrmHtml2c::splitterMoved);
    if (m_host.keepPlacement)
        m_host.keepPlacement(this);
}

// Defined here because unique_ptr needs the complete Ui::TfrmHtml2c to delete it, and the header
// only declares that class.
TfrmHtml2c::~TfrmHtml2c() = default;

CodeEditor *TfrmHtml2c::htmlPane() const
{
    return m_ui->SynEdit1;
}

CodeEditor *TfrmHtml2c::cPane() const
{
    return m_ui->SynEdit2;
}

void TfrmHtml2c::setupEditors()
{
    // QScintilla does not take ownership of a lexer, so each one gets its editor as parent and is
    // deleted with it.
    m_ui->SynEdit1->setLexer(new HtmlLexer(m_ui->SynEdit1));
    m_ui->SynEdit2->setLexer(new CLexer(m_ui->SynEdit2));
    m_ui->SynEdit1->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    m_ui->SynEdit2->setFolding(QsciScintilla::BoxedTreeFoldStyle);
}

void TfrmHtml2c::setupCodePages()
{
    QStringList pages = html2c::availableCodePages();
    const QString stored = Html2cSettings::CodePage.read();
    // A stored code page that is missing from the list but still usable is added, so that the
    // user's setting is not silently replaced by another.
    if (!pages.contains(stored, Qt::CaseInsensitive) && html2c::isUsableCodePage(stored.toLatin1()))
        pages.prepend(stored);
    m_ui->cbCodePage->addItems(pages);
    const int index = m_ui->cbCodePage->findText(stored, Qt::MatchFixedString);
    // findText() gives -1 for a stored name that was neither listed nor usable; the first entry is
    // then selected.
    m_ui->cbCodePage->setCurrentIndex(std::max(0, index));
    // textActivated comes from a user's choice only, so the selection made above does not
    // overwrite the stored setting.
    connect(m_ui->cbCodePage, &QComboBox::textActivated, this,
        [](const QString &name) { Html2cSettings::CodePage.write(name); });
}

void TfrmHtml2c::setupGuideLink()
{
    m_ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(16, 16));
    // The text and its icon act as one link: eventFilter() handles hover and click for both, and
    // either one highlights the text.
    m_ui->lbWeb->installEventFilter(this);
    m_ui->Image1->installEventFilter(this);
    setGuideHover(false);
}

void TfrmHtml2c::setGuideHover(bool hover)
{
    QFont font = m_ui->lbWeb->font();
    font.setBold(hover);
    font.setUnderline(hover);
    m_ui->lbWeb->setFont(font);
    QPalette palette = m_ui->lbWeb->palette();
    palette.setColor(
        QPalette::WindowText, this->palette().color(hover ? QPalette::Link : QPalette::WindowText));
    m_ui->lbWeb->setPalette(palette);
}

bool TfrmHtml2c::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->lbWeb || watched == m_ui->Image1) {
        if (event->type() == QEvent::Enter)
            setGuideHover(true);
        else if (event->type() == QEvent::Leave)
            setGuideHover(false);
        else if (event->type() == QEvent::MouseButtonRelease)
            QDesktopServices::openUrl(QUrl(Html2cSettings::UrlGuide.read()));
    }
    // The link's events are passed on as well, so the labels still do their normal handling.
    return QWidget::eventFilter(watched, event);
}

// A change in these controls affects the next load, conversion or write; text already in the upper
// pane is not decoded again.
html2c::PageEncoding TfrmHtml2c::encoding() const
{
    return { m_ui->CheckBox3->isChecked(), m_ui->cbCodePage->currentText().toLatin1() };
}

void TfrmHtml2c::showError(const QString &text)
{
    QMessageBox::critical(this, windowTitle(), text);
}

void TfrmHtml2c::chooseHtmlFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Load HTML file"),
        AppSettings::folderOrHome(AppSettings::WczytajHtml), tr("Source file (*.htm *.html)"));
    if (!path.isEmpty())
        loadHtmlFile(path);
}

bool TfrmHtml2c::loadHtmlFile(const QString &path)
{
    m_htmlfile = path;
    AppSettings::WczytajHtml.write(AppSettings::folderOf(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showError(tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    m_ui->SynEdit1->setText(html2c::decodePageFile(file.readAll(), encoding()));
    m_ui->CheckBox2->setEnabled(!m_ui->SynEdit1->text().trimmed().isEmpty());
    return true;
}

// Ticking saves the text before stripping it, and unticking puts that copy back in place of
// whatever the pane holds. The slot is bound to clicked, which setChecked() does not emit, so
// clearing the box for a blank page does not call it again.
void TfrmHtml2c::removeSpacesClicked(bool checked)
{
    CodeEditor *pane = m_ui->SynEdit1;
    if (pane->text().trimmed().isEmpty()) {
        m_ui->CheckBox2->setChecked(false);
        return;
    }
    if (checked) {
        m_backup = pane->text();
        m_hasBackup = true;
        pane->setText(html2c::removeSpaces(m_backup, encoding()));
    } else if (m_hasBackup) {
        pane->setText(m_backup);
    }
}

bool TfrmHtml2c::ConvertToC()
{
    // Cleared first, so that a failed conversion leaves an empty pane and not the C of an earlier
    // page.
    m_ui->SynEdit2->clear();
    html2c::ConvertOptions options;
    options.variableName = m_ui->Edit1->text();
    // One encoding value serves both encodePage and convertPage, so the bytes and the code page
    // they are read with agree.
    options.encoding = encoding();
    const html2c::Conversion result = html2c::convertPage(
        html2c::encodePage(m_ui->SynEdit1->text(), options.encoding), options);
    if (!result.ok()) {
        QMessageBox::warning(this, windowTitle(), result.message());
        return false;
    }
    m_ui->SynEdit2->setText(result.text);
    return true;
}

void TfrmHtml2c::chooseCFile()
{
    if (!hasCSource())
        return;
    QFileDialog dialog(this, tr("save as"), AppSettings::folderOrHome(AppSettings::ZapiszC),
        tr("Source file (*.c)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("c"));
    dialog.selectFile(QStringLiteral("vx_html.c"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveAs(dialog.selectedFiles().constFirst());
}

bool TfrmHtml2c::saveAs(const QString &path)
{
    if (!hasCSource())
        return false;
    AppSettings::ZapiszC.write(AppSettings::folderOf(path));
    m_cSourceFname = path;
    if (m_ui->CheckBox1->isChecked()) {
        const QString header = html2c::headerPathFor(path);
        if (QFileInfo(header).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
            showError(tr("The C file %1 would overwrite its own header. Give the C file the "
                         "extension .c.")
                          .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        if (!WriteHeaderFile(header))
            return false;
        m_hHeaderFname = header;
    }
    if (!m_hHeaderFname.isEmpty() && m_ui->SynEdit2->lines().size() >= html2c::HeaderIncludeLine) {
        m_ui->SynEdit2->replaceLine(html2c::HeaderIncludeLine - 1,
            QStringLiteral("#include \"%1\"").arg(QFileInfo(m_hHeaderFname).fileName()));
    }
    return saveCPane(path);
}

bool TfrmHtml2c::quickSave()
{
    if (m_cSourceFname.trimmed().isEmpty() || !hasCSource())
        return false;
    return saveCPane(m_cSourceFname);
}

// An empty C pane (a page refused, a preview since the conversion) is never saved: a C file of
// nothing would replace the one the firmware builds from.
bool TfrmHtml2c::hasCSource()
{
    if (!m_ui->SynEdit2->text().trimmed().isEmpty())
        return true;
    QMessageBox::warning(
        this, windowTitle(), tr("There is no C source to save: convert a page first."));
    return false;
}

bool TfrmHtml2c::saveCPane(const QString &path)
{
    // The pane is trimmed and the label updated only after a successful write, so the label names
    // a file that was really written.
    if (!writeFile(path, m_ui->SynEdit2->lines()))
        return false;
    m_ui->SynEdit2->trimTrailingBlanks();
    m_ui->lbCSource->setText(QDir::toNativeSeparators(path));
    return true;
}

// The array name comes from Edit1 at this moment, so it must not change between ConvertToC and
// saving if header and source are to agree.
bool TfrmHtml2c::WriteHeaderFile(const QString &path)
{
    return writeFile(path, html2c::headerLines(m_ui->Edit1->text()));
}

// The whole file or nothing: a failed write leaves the old file as it was.
bool TfrmHtml2c::writeFile(const QString &path, const QStringList &lines)
{
    const QByteArray bytes
        = html2c::fileBytes(lines.join(html2c::LineBreak.toString()), encoding().codePage);
    if (const QString reason = WriteWholeFile(path, bytes); !reason.isEmpty()) {
        showError(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

// Shows the page as it stands; the converted C stays as it is (preview and conversion are
// independent of each other).
void TfrmHtml2c::htmlPreview()
{
    QString error;
    if (!HtmlPreview::instance().preview(
            m_ui->SynEdit1->text(), encoding(), parentWidget(), m_host, &error))
        showError(error);
}

void TfrmHtml2c::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_splitRestored)
        return;
    // The splitter has its real height only once shown, and later shows must not undo the user's
    // drag. With a height of 600, a minimum of 100 and a stored 250 the panes get 350 and 250; a
    // stored 40 is raised to 100, giving 500 and 100.
    m_splitRestored = true;
    const int total = m_ui->Splitter1->height();
    const int lower = std::max(m_ui->pnC->minimumHeight(), AppSettings::HtmlSplitY.read());
    m_ui->Splitter1->setSizes({ std::max(0, total - lower), lower });
}

void TfrmHtml2c::splitterMoved()
{
    AppSettings::HtmlSplitY.write(m_ui->Splitter1->sizes().value(1));
}

// Arrives here only if the focused child did not use the key itself.
void TfrmHtml2c::keyPressEvent(QKeyEvent *event)
{
    // "Load HTML file" is the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_ui->BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zel
