/*
 * Drives the converter window through its widgets: HTML is loaded from a file or set in its pane,
 * converted to a C array and saved, and then panes, files, stored settings and caught message
 * boxes are compared. The window's init step gives a test a new window, a new folder and cleared
 * settings, so tests do not build on each other. The save writes what stands in the C pane, so a
 * test either calls ConvertToC first or fills that pane itself. Check boxes are found by object
 * name: CheckBox1 asks for a header, CheckBox2 removes spaces, CheckBox3 selects UTF-8. One test
 * also runs the command-line tool and expects the same bytes.
 */
#include "codeeditor.h"
#include "html2c/html2cconverter.h"
#include "html2csettings.h"
#include "messageboxcatcher.h"
#include "testenvironment.h"
#include "tfrmhtml2c.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

namespace {

// A file that cannot be opened gives the 9-byte text "<missing>" instead of an empty array, so it
// cannot pass for an empty file. Two missing files still compare equal, which is why some tests
// also demand a size above 100.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY leaves just this helper when it fails: the test is marked as failed, but the caller runs
// on. The file is closed when the QFile goes out of scope, so the bytes are written out before the
// caller reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Qt Test runs initTestCase once, then init, the test slot and cleanup for a plain test or for
// each row of its _data slot.
class TstHtml2cWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<test::IsolatedEnvironment>(); }

    void init()
    {
        // The settings are cleared before the window is built, because its constructor reads some
        // of them, such as the code page.
        m_env->clearSettings();
        // Replacing the pointer deletes the folder of the previous test with its contents.
        m_files = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<TfrmHtml2c>(nullptr, ToolWindowHost());
        // The unique_ptr owns the window; if closing also deleted it, the later reset would delete
        // it a second time.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_boxes.clear();
    }

    // Runs after failed tests too, so the old window is gone before init clears the settings
    // again.
    void cleanup() { m_window.reset(); }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("removeSpacesEnabled");
        // In windows-1250 the byte 0xB9 is ą. The literal is split after it because b is a hex
        // digit and would be read as part of the escape. The lone \n must arrive in the pane as
        // \r\n.
        QTest::newRow("code page") << QByteArray("<p>z\xB9"
                                                 "b</p>\n")
                                   << false << QString::fromUtf8("<p>ząb</p>\r\n") << true;
        // The three mark bytes must not reach the pane, and a page without a final line end must
        // not gain one.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF<p>z\xC4\x85"
                                                           "b</p>")
                                             << true << QString::fromUtf8("<p>ząb</p>") << true;
        // The tab becomes four spaces, so blank, tab, blank turns into 1 + 4 + 1 = 6 spaces. With
        // nothing but blanks there is nothing to squeeze, and the remove-spaces box must be
        // disabled.
        QTest::newRow("only blanks") << QByteArray(" \t \r\n") << false << "      \r\n" << false;
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        QFETCH(bool, removeSpacesEnabled);
        const QString path = m_files->filePath("in.html");
        writeFile(path, file);
        // Set before loading, since the bytes are decoded during the load.
        m_window->findChild<QCheckBox *>("CheckBox3")->setChecked(utf8);
        QVERIFY(m_window->loadHtmlFile(path));
        QCOMPARE(m_window->htmlPane()->text(), text);
        QCOMPARE(m_window->findChild<QCheckBox *>("CheckBox2")->isEnabled(), removeSpacesEnabled);
        QCOMPARE(m_window->htmlfile(), path);
        // What is remembered is the folder with a closing slash, not the file name.
        QCOMPARE(AppSettings::WczytajHtml.read(), m_files->path() + "/");
    }

    void loadFailureShowsTheError()
    {
        QVERIFY(!m_window->loadHtmlFile(m_files->filePath("missing.html")));
        QCOMPARE(m_boxes.texts().size(), 1);
        QVERIFY(m_boxes.texts().first().contains("missing.html"));
    }

    void removeSpacesAndBack()
    {
        const QString page = "<tr>\r\n    <td>x</td>\r\n";
        m_window->htmlPane()->setText(page);
        QCheckBox *box = m_window->findChild<QCheckBox *>("CheckBox2");
        // The text was set directly instead of loaded, and click() does nothing on a disabled box,
        // so the box is enabled by hand.
        box->setEnabled(true);
        box->click();
        // The line break and four-space indent between the two tags vanish entirely, while the
        // line break at the end shrinks to one space.
        QCOMPARE(m_window->htmlPane()->text(), "<tr><td>x</td> ");
        // Unchecking must bring back the exact earlier text, including the line breaks and indent
        // that cannot be worked out from the squeezed form.
        box->click();
        QCOMPARE(m_window->htmlPane()->text(), page);

        m_window->htmlPane()->setText("   ");
        // On a blank page the click must undo itself: the box ends unchecked and the three spaces
        // stay.
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(m_window->htmlPane()->text(), "   ");
    }

    void convert()
    {
        m_window->htmlPane()->setText("Temp=#@t@# C\r\n");
        m_window->findChild<QLineEdit *>("Edit1")->setText("");
        QVERIFY(m_window->ConvertToC());
        const QStringList lines = m_window->cPane()->lines();
        // The list index counts from 0, so this is the eighteenth line of the generated text. A
        // change to the lines above the array shifts these numbers.
        QCOMPARE(lines[17], "// html data length: 9");
        QCOMPARE(lines[19], "const char htm[] PROGMEM = {");
        QCOMPARE(lines.last(), "};");
        QVERIFY(m_boxes.texts().isEmpty());
    }

    void convertRefusesWhatTheChipCannotHold()
    {
        // Old text is placed in the pane to show that a refusal empties it, so C code from an
        // earlier page cannot be saved for the new one.
        m_window->cPane()->setText("old");
        // An x takes one byte, so the page is exactly one byte over the limit.
        m_window->htmlPane()->setText(QString(html2c::MaxDataBytes + 1, u'x'));
        QVERIFY(!m_window->ConvertToC());
        QVERIFY(m_window->cPane()->text().isEmpty());
        QCOMPARE(m_boxes.texts().size(), 1);
        QVERIFY(m_boxes.texts().first().contains("32767 data bytes"));
    }

    void saveAsWithHeader()
    {
        QDir(m_files->path()).mkdir("fw.v2");
        // Both the folder and the file name hold an extra dot. The header name is cut at the first
        // dot of the file name, giving page.h, while the dot in fw.v2 is left alone.
        const QString cPath = m_files->filePath("fw.v2/page.test.c");
        m_window->htmlPane()->setText(QString::fromUtf8("<p>gęś #@t@#</p>"));
        m_window->findChild<QLineEdit *>("Edit1")->setText("web");
        m_window->findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        QVERIFY(m_window->ConvertToC());
        QVERIFY(m_window->saveAs(cPath));

        const QString hPath = m_files->filePath("fw.v2/page.h");
        QCOMPARE(m_window->hHeaderFileName(), hPath);
        // The variable name web appears unchanged in the array declaration and with a capital in
        // SendParamWeb. The include guard does not follow the file name.
        QCOMPARE(readFile(hPath),
            QByteArray("\r\n#ifndef VX_HTML_H_\r\n#define VX_HTML_H_\r\n\r\n"
                       "#include <stdint.h>\r\n\r\nextern const char web[];\r\n\r\n"
                       "void SendParamWeb( const char * data, void (*callback)"
                       "(uint8_t par_cnt) );\r\n\r\n#endif /* VX_HTML_H_ */\r\n"));
        const QByteArray c = readFile(cPath);
        // Splitting at \n leaves the \r on the lines, so the expected values below end in \r.
        const QList<QByteArray> lines = c.split('\n');
        // HeaderIncludeLine counts from 1 and the list from 0, hence the subtraction.
        QCOMPARE(lines[html2c::HeaderIncludeLine - 1], "#include \"page.h\"\r");
        QCOMPARE(lines[12], "\r"); // the one-blank line, trimmed
        // Here ę is the single byte 0xEA and ś is 0x9C; in UTF-8 they would take two bytes each.
        QVERIFY(c.contains("\r\n    0x3C,0x70,0x3E,0x67,0xEA,0x9C,0x01,")); // windows-1250
        // The text around the array is written in the code page as well, not just the page data.
        QVERIFY(c.contains("licz\xEA na wasze wsparcie"));
        QVERIFY(c.endsWith("};\r\n"));
        QVERIFY(!c.contains(" \r\n"));
        QVERIFY(!c.contains('\t'));
        QCOMPARE(
            m_window->findChild<QLabel *>("lbCSource")->text(), QDir::toNativeSeparators(cPath));
        QCOMPARE(m_window->cPane()->lines()[12], ""); // shown trimmed after the save
        QCOMPARE(AppSettings::ZapiszC.read(), m_files->filePath("fw.v2") + "/");
    }

    void saveAsWithoutHeader_data()
    {
        QTest::addColumn<bool>("convert");
        QTest::addColumn<QByteArray>("line14");
        QTest::newRow("converted") << true << QByteArray("#include \"vx_html.h\"\r");
        // A C pane typed by hand, shorter than 14 lines, is saved as it stands.
        QTest::newRow("before any conversion") << false << QByteArray();
    }

    void saveAsWithoutHeader()
    {
        QFETCH(bool, convert);
        QFETCH(QByteArray, line14);
        m_window->htmlPane()->setText("<p>x</p>");
        if (convert)
            QVERIFY(m_window->ConvertToC());
        else
            m_window->cPane()->setText("int a;\r\nint b;");
        const QString cPath = m_files->filePath("vx_html.c");
        QVERIFY(m_window->saveAs(cPath));
        const QByteArray c = readFile(cPath);
        // value() returns an empty array for an index past the end, where operator[] would assert.
        // The two-line text of the second row depends on this.
        QCOMPARE(c.split('\n').value(html2c::HeaderIncludeLine - 1), line14);
        // The save adds the missing last line end and puts no include line into hand-written text.
        if (!convert)
            QCOMPARE(c, QByteArray("int a;\r\nint b;\r\n"));
        QVERIFY(!QFile::exists(m_files->filePath("vx_html.h")));
    }

    // After a refused page the C pane is empty: "save as" and "quick save" write nothing, the
    // header neither, and a C file saved before stays as it was.
    void nothingIsSavedAfterARefusedPage_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("save as") << false;
        QTest::newRow("quick save") << true;
    }

    void nothingIsSavedAfterARefusedPage()
    {
        QFETCH(bool, quick);
        const QString cPath = m_files->filePath("fw.c");
        m_window->htmlPane()->setText("<p>x</p>");
        QVERIFY(m_window->ConvertToC());
        QVERIFY(m_window->saveAs(cPath));
        const QByteArray before = readFile(cPath);
        // Makes sure the header is absent, so that finding it at the end could only mean a refused
        // save wrote it.
        QFile::remove(m_files->filePath("fw.h"));
        // Asks for a header from here on; without this the check for a missing fw.h would prove
        // nothing.
        m_window->findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        m_window->htmlPane()->setText(QString(html2c::MaxDataBytes + 1, u'x'));
        QVERIFY(!m_window->ConvertToC());
        // Drops the message of the refused conversion, so that the count below covers the save
        // alone.
        m_boxes.clear();
        if (quick)
            QVERIFY(!m_window->quickSave());
        else
            QVERIFY(!m_window->saveAs(cPath));
        QCOMPARE(readFile(cPath), before);
        // Rules out the "<missing>" text, which would compare equal to itself if the first save
        // had written nothing.
        QVERIFY(before.size() > 100);
        QVERIFY(!QFile::exists(m_files->filePath("fw.h")));
        QCOMPARE(m_boxes.texts().size(), 1);
        // A path that does not exist yet must not be created as an empty file either.
        QVERIFY(!m_window->saveAs(m_files->filePath("new.c")));
        QVERIFY(!QFile::exists(m_files->filePath("new.c")));
    }

    void quickSave()
    {
        QVERIFY(!m_window->quickSave()); // no file yet
        const QString cPath = m_files->filePath("out.c");
        m_window->cPane()->setText("int a;  ");
        QVERIFY(m_window->saveAs(cPath));
        m_window->cPane()->setText("int b;");
        // Takes the path from the preceding saveAs and replaces the whole content, so nothing of
        // "int a;" remains.
        QVERIFY(m_window->quickSave());
        QCOMPARE(readFile(cPath), "int b;\r\n");
    }

    void failedSaveKeepsTheOldFile()
    {
        const QString cPath = m_files->filePath("keep.c");
        writeFile(cPath, "old");
        // A header that cannot be written stops the save before the C file is touched.
        QDir(m_files->path()).mkdir("keep.h");
        m_window->findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        m_window->cPane()->setText("new");
        QVERIFY(!m_window->saveAs(cPath));
        QCOMPARE(readFile(cPath), "old");
        QCOMPARE(m_boxes.texts().size(), 1);
        QVERIFY(m_boxes.texts().first().contains("keep.h"));

        m_boxes.clear();
        // Here keep.c is a plain file, so no path below it can be created. The header box is still
        // checked, yet the user must see one message and not one per file.
        QVERIFY(!m_window->saveAs(m_files->filePath("keep.c/inside.c")));
        QCOMPARE(m_boxes.texts().size(), 1);
    }

    void cFileNamedLikeItsHeaderIsRefused()
    {
        // The header name derived from page.h is page.h itself, so the two outputs would overwrite
        // each other. The save must stop before writing either.
        const QString path = m_files->filePath("page.h");
        m_window->findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        m_window->cPane()->setText("x");
        QVERIFY(!m_window->saveAs(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_boxes.texts().size(), 1);
    }

    void splitterHeightStored()
    {
        // The window was already built in init, so the stored height has to be applied after
        // construction.
        AppSettings::HtmlSplitY.write(180);
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QSplitter *splitter = m_window->findChild<QSplitter *>("Splitter1");
        QCOMPARE(splitter->sizes().value(1), 180);
        splitter->setSizes({ 300, 140 });
        // QSplitter emits this signal when the user drags the handle, not from setSizes(), so the
        // test sends it itself. The stored number is the height of the second pane, 140, not the
        // handle position 300.
        emit splitter->splitterMoved(300, 1);
        QCOMPARE(AppSettings::HtmlSplitY.read(), 140);
        QVERIFY(m_window->minimumSize().width() >= 614 && m_window->minimumSize().height() >= 452);
    }

    void commandWritesTheWindowsFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<QString>("variable");
        QTest::newRow("Polish page in the code page")
            << "polish.html" << false << "windows-1250" << false << "html";
        QTest::newRow("Polish page as UTF-8")
            << "polish.html" << true << "windows-1250" << false << "strona";
        // The letter ą is 0xB9 in windows-1250 but 0xB1 in ISO-8859-2, so the window and the
        // command must really use the code page they are given.
        QTest::newRow("another code page")
            << "polish.html" << false << "ISO-8859-2" << false << "html";
        QTest::newRow("many markers, spaces removed")
            << "log.html" << false << "windows-1250" << true << "log";
        // Two spaces go to the edit field and to --variable alike, so both must treat a blank name
        // the same way.
        QTest::newRow("status page, blank name")
            << "status.html" << false << "windows-1250" << false << "  ";
    }

    // zelwifi-html2c writes byte for byte the C file and header that the window saves from
    // its editor text after loading the page, "convert" and "save as".
    void commandWritesTheWindowsFiles()
    {
        QFETCH(QString, page);
        QFETCH(bool, utf8);
        QFETCH(QString, codePage);
        QFETCH(bool, removeSpaces);
        QFETCH(QString, variable);
        const QString pagePath = QStringLiteral(ZEL_HTML2C_PAGES "/") + page;
        // The C file names its header in an include line, so both sides must save as fw.c to be
        // comparable; separate folders keep them apart.
        QDir(m_files->path()).mkpath("window");
        QDir(m_files->path()).mkpath("command");

        // Encoding choices come before the load, which decodes the page with them. The click on
        // the remove-spaces box comes after it, because it rewrites the text in the pane.
        m_window->findChild<QCheckBox *>("CheckBox3")->setChecked(utf8);
        m_window->findChild<QComboBox *>("cbCodePage")->setCurrentText(codePage);
        QVERIFY(m_window->loadHtmlFile(pagePath));
        if (removeSpaces)
            m_window->findChild<QCheckBox *>("CheckBox2")->click();
        m_window->findChild<QLineEdit *>("Edit1")->setText(variable);
        m_window->findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        QVERIFY(m_window->ConvertToC());
        QVERIFY(m_window->saveAs(m_files->filePath("window/fw.c")));

        QStringList args { "--code-page", codePage, "--variable", variable, "--header" };
        if (utf8)
            args << "--utf8";
        if (removeSpaces)
            args << "--remove-spaces";
        QProcess command;
        command.start(test::binaryPath("zelwifi-html2c"),
            args + QStringList { pagePath, m_files->filePath("command/fw.c") });
        QVERIFY(command.waitForFinished(60000));
        // Prints the command's error output when it fails, which a bare exit code would not
        // explain.
        QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());

        for (const char *name : { "fw.c", "fw.h" }) {
            const QByteArray window = readFile(m_files->filePath("window/") + name);
            // Without this, a file missing on both sides would read as the same "<missing>" text
            // and pass.
            QVERIFY(window.size() > 100);
            QCOMPARE(readFile(m_files->filePath("command/") + name), window);
        }
    }

    void codePageIsASetting()
    {
        Html2cSettings::CodePage.write("windows-1252");
        // A second window is needed: the one from init was built before the setting was written.
        TfrmHtml2c window(nullptr, ToolWindowHost());
        QCOMPARE(window.encoding().codePage, "windows-1252");
        window.findChild<QComboBox *>("cbCodePage")->setCurrentText("ISO-8859-2");
        // Changing the text by code does not emit textActivated, which stands for a choice by the
        // user, so it is sent by hand. That choice is what gets stored.
        emit window.findChild<QComboBox *>("cbCodePage")->textActivated("ISO-8859-2");
        QCOMPARE(Html2cSettings::CodePage.read(), "ISO-8859-2");
    }

private:
    // Members are destroyed in reverse order, so the environment outlives the folder and the
    // window that use it.
    std::unique_ptr<test::IsolatedEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<TfrmHtml2c> m_window;
    // Texts pile up until clear(), so a test that counts them must clear those of its earlier
    // steps.
    MessageBoxCatcher m_boxes;
};

QTEST_MAIN(TstHtml2cWindow)
#include "tst_html2cwindow.moc"
