#pragma once

#include "html2c/html2cmodule.h"
#include "html2c/pagetext.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmHtml2c;
}

namespace zel {

class CodeEditor;

// The html2c converter window: an HTML page in the upper pane becomes C for an AVR in the
// lower pane (html2c::convertPage), saved with an optional header beside it.
class TfrmHtml2c : public QWidget
{
    Q_OBJECT

public:
    TfrmHtml2c(QWidget *owner, ToolWindowHost host);
    ~TfrmHtml2c() override;

    Ui::TfrmHtml2c *ui() const { return m_ui.get(); }
    CodeEditor *htmlPane() const;
    CodeEditor *cPane() const;

    QString htmlfile() const { return m_htmlfile; }
    QString cSourceFileName() const { return m_cSourceFname; }
    QString hHeaderFileName() const { return m_hHeaderFname; }

    html2c::PageEncoding encoding() const;

public slots:
    // The steps behind the buttons, past their file dialogs (slots, so that automation can
    // reach them across the module boundary). Each reports a failure in an error box and
    // returns false.
    bool loadHtmlFile(const QString &path);
    bool ConvertToC();
    bool saveAs(const QString &path);
    bool quickSave();
    bool WriteHeaderFile(const QString &path);
    void htmlPreview();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupEditors();
    void setupCodePages();
    void setupGuideLink();
    void chooseHtmlFile();
    void chooseCFile();
    void removeSpacesClicked(bool checked);
    void splitterMoved();
    bool saveCPane(const QString &path);
    bool hasCSource();
    bool writeFile(const QString &path, const QStringList &lines);
    void showError(const QString &text);
    void setGuideHover(bool hover);

    std::unique_ptr<Ui::TfrmHtml2c> m_ui;
    ToolWindowHost m_host;
    QString m_htmlfile;
    QString m_cSourceFname; // c_source_fname
    QString m_hHeaderFname; // h_header_fname
    QString m_backup; // the page before "Remove spaces"
    bool m_hasBackup = false;
    bool m_splitRestored = false;
};

} // namespace zel
