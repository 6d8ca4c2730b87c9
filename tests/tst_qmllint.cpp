// Runs qmllint over every document in qml/ and fails on any unqualified access or any other
// warning. qmllint learns the native module com.vostrel.Kelvara from type data written here
// from the registered types themselves, so the data cannot fall behind the code.
#include "qmlharness.h"
#include "qmltypes.h"
#include "startup.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString moduleUri = QString::fromLatin1(qmlModuleUri);

// Warnings that come from gaps in Qt 5.15's own type data, not from the documents:
// - the dialogs' standard buttons (Dialog.Ok, .Yes, .No) are an enumeration of
//   QPlatformDialogHelper, which the data for QtQuick.Controls' Dialog does not describe;
// - the attached Overlay.overlay, by which a dialog centres itself in the window, is missing
//   from the data for QQuickOverlay;
// - a list view's positions (ListView.Beginning, .End) belong to QQuickItemView, where
//   qmllint does not look for them;
// - a popup's close policies (Popup.NoAutoClose) are missing from the data for Popup;
// - the accessible roles (Accessible.Button) are an enumeration of QAccessible, which the
//   data for the attached Accessible does not describe;
// - Easing, the global of easing curves, is unknown to qmllint: an unqualified access.
const QRegularExpression knownGap(QStringLiteral(
    "^Warning: Property \"((Ok|Yes|No)\" not found on type \"QtQuick.Controls/Dialog 2.1\"|"
    "overlay\" not found on type \"QQuickOverlay\"|"
    "(Beginning|End)\" not found on type \"QQuickListView\"|"
    "NoAutoClose\" not found on type \"QtQuick.Controls/Popup 2.0\"|"
    "Button\" not found on type \"QQuickAccessibleAttached\")"));
// The unqualified accesses that the list above allows, by the name accessed.
const QStringList knownUnqualified = {QStringLiteral("Easing")};

QString quoted(const QByteArray &text) {
    return QLatin1Char('"') + QString::fromLatin1(text) + QLatin1Char('"');
}

// The type names qmllint knows for the property and parameter types the module uses.
QString typeName(QByteArray name) {
    static const QHash<QByteArray, QString> names = {
        {"QString", "string"}, {"bool", "bool"},    {"int", "int"},
        {"double", "double"},  {"qreal", "double"}, {"QColor", "color"},
        {"QUrl", "url"},       {"QVariant", "var"}, {"QStringList", "QStringList"},
    };
    if (name.endsWith('*'))
        name.chop(1);
    return names.value(name, QString::fromLatin1(name));
}

QString parameters(const QMetaMethod &method, const QString &indent) {
    QString text;
    for (int i = 0; i < method.parameterCount(); ++i)
        text += QStringLiteral("%1Parameter { name: %2; type: %3 }\n")
                    .arg(indent, quoted(method.parameterNames().at(i)),
                         quoted(typeName(method.parameterTypes().at(i)).toLatin1()));
    return text;
}

QString members(const QMetaObject *meta) {
    QString text;
    for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
        const QMetaEnum enumeration = meta->enumerator(i);
        QStringList values;
        for (int k = 0; k < enumeration.keyCount(); ++k)
            values << QStringLiteral("%1: %2")
                          .arg(quoted(enumeration.key(k)))
                          .arg(enumeration.value(k));
        text += QStringLiteral("        Enum { name: %1; values: { %2 } }\n")
                    .arg(quoted(enumeration.name()), values.join(QStringLiteral(", ")));
    }
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        text += QStringLiteral("        Property { name: %1; type: %2%3 }\n")
                    .arg(quoted(property.name()), quoted(typeName(property.typeName()).toLatin1()),
                         property.isWritable() ? QString() : QStringLiteral("; isReadonly: true"));
    }
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.access() != QMetaMethod::Public)
            continue;
        const bool signal = method.methodType() == QMetaMethod::Signal;
        text += QStringLiteral("        %1 {\n            name: %2\n")
                    .arg(signal ? QStringLiteral("Signal") : QStringLiteral("Method"),
                         quoted(method.name()));
        if (!signal && method.returnType() != QMetaType::Void)
            text += QStringLiteral("            type: %1\n")
                        .arg(quoted(typeName(method.typeName()).toLatin1()));
        text += parameters(method, QStringLiteral("            "));
        text += QStringLiteral("        }\n");
    }
    return text;
}

QString component(const QmlTypeEntry &type, const QMetaObject *meta) {
    // qmllint knows the framework's models from QAbstractItemModel up, not the proxies between:
    // their members are described with the type's own.
    const QMetaObject *prototype = meta->superClass();
    QString inherited;
    while (qstrcmp(prototype->className(), "QSortFilterProxyModel") == 0 ||
           qstrcmp(prototype->className(), "QAbstractProxyModel") == 0) {
        inherited += members(prototype);
        prototype = prototype->superClass();
    }
    QString text = QStringLiteral("    Component {\n        name: %1\n        prototype: %2\n")
                       .arg(quoted(meta->className()), quoted(prototype->className()));
    text += QStringLiteral("        exports: [\"%1/%2 1.0\"]\n").arg(moduleUri, type.name);
    text += QStringLiteral("        exportMetaObjectRevisions: [0]\n");
    if (type.singleton)
        text += QStringLiteral("        isCreatable: false\n        isSingleton: true\n");
    else if (!type.maker.isEmpty())
        text += QStringLiteral("        isCreatable: false\n");
    return text + members(meta) + inherited + QStringLiteral("    }\n");
}

} // namespace

class TestQmlLint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void document_data();
    void document();
    void typeDataBesideTheSourcesIsCurrent();

private:
    QTemporaryDir typeData;
    QByteArray types;
    QQmlEngine engine;
};

void TestQmlLint::initTestCase() {
    QVERIFY(typeData.isValid());
    prepareEngine(engine);
    QString types = QStringLiteral("import QtQuick.tooling 1.2\nModule {\n"
                                   "    dependencies: [\"QtQml.Models 2.15\"]\n");
    for (const QmlTypeEntry &type : registerQmlTypes()) {
        // The very objects the documents get, so that the data shows what they really offer.
        QQmlComponent probe(&engine);
        const QString expression = type.singleton         ? type.name
                                   : type.maker.isEmpty() ? type.name + " {}"
                                                          : type.maker + " {}";
        probe.setData(QStringLiteral("import QtQml 2.15\nimport %1 1.0\n"
                                     "QtObject { property QtObject instance: %2 }\n")
                          .arg(moduleUri, expression)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/lint/Probe.qml")));
        QObject *holder = probe.create();
        QVERIFY2(holder, qPrintable(type.name + ": " + probe.errorString()));
        holder->setParent(&engine);
        const QObject *instance = holder->property("instance").value<QObject *>();
        if (instance && !type.maker.isEmpty())
            instance = instance->property(qPrintable(type.makerProperty)).value<QObject *>();
        QVERIFY2(instance, qPrintable(type.name));
        types += component(type, instance->metaObject());
    }
    types += QStringLiteral("}\n");
    this->types = types.toUtf8();

    // The module as qmllint finds it under an import path: the documents of qml/qmldir, with
    // their paths taken back to the sources, and the native types' data.
    QDir folder(typeData.path());
    QVERIFY(folder.mkpath(QStringLiteral("com/vostrel/Kelvara")));
    QVERIFY(QFile::link(QStringLiteral(KELVARA_QML_DIR), folder.filePath(QStringLiteral("qml"))));
    TestSupport::writeFile(folder.filePath(QStringLiteral("com/vostrel/Kelvara/plugins.qmltypes")),
                           types.toUtf8());
    QByteArray qmldir;
    const QList<QByteArray> lines =
        TestSupport::readFile(QStringLiteral(KELVARA_QML_DIR "/qmldir")).split('\n');
    const QRegularExpression document(QStringLiteral("^([A-Z]\\w* [\\d.]+ )"));
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            qmldir += QString::fromUtf8(line).replace(document, "\\1../../../qml/").toUtf8() + '\n';
    }
    // qmllint reads a module's type data only when it names a plugin; the engine never loads
    // this folder.
    qmldir += "plugin kelvara\ntypeinfo plugins.qmltypes\n";
    TestSupport::writeFile(folder.filePath(QStringLiteral("com/vostrel/Kelvara/qmldir")), qmldir);
}

void TestQmlLint::document_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("allowed");
    // The documents, and the tests of them, which use the module as the documents do.
    struct Root {
        QString path;
        QString folder;
        QStringList allowed; // unqualified names that the documents are handed
    };
    const QList<Root> roots = {{KELVARA_QML_DIR, "qml/", {}},
                               {KELVARA_QML_TESTS_DIR, "tests/qml/", QmlHarness::names()}};
    for (const auto &[root, folder, allowed] : roots) {
        QDirIterator files(root, {"*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (files.hasNext())
            paths << files.next();
        paths.sort();
        QVERIFY(!paths.isEmpty());
        for (const QString &path : paths)
            QTest::newRow(qPrintable(folder + path.mid(root.size() + 1))) << path << allowed;
    }
}

void TestQmlLint::document() {
    QFETCH(QString, path);
    QFETCH(QStringList, allowed);
    QProcess lint;
    lint.start(QStringLiteral(KELVARA_QMLLINT),
               {"-U", "-I", QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), "-I",
                typeData.path(), path});
    QVERIFY(lint.waitForFinished(60000));
    const QString output =
        QString::fromLocal8Bit(lint.readAllStandardOutput() + lint.readAllStandardError());
    // A warning starts a line with "warning"; the lines after it show where. A document that
    // does not parse gets an error line instead.
    const QStringList lines = output.split(QLatin1Char('\n'));
    const QRegularExpression unqualified(
        QStringLiteral("^Warning: unqualified access at (\\d+):(\\d+)$"));
    QStringList findings;
    bool knownGapsFound = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (const auto access = unqualified.match(line); access.hasMatch()) {
            // The next line is the document's line; the column is where the name starts.
            const QString source = lines.value(i + 1);
            const int column = access.captured(2).toInt() - 1;
            int end = column;
            while (end < source.size() &&
                   (source.at(end).isLetterOrNumber() || source.at(end) == QLatin1Char('_')))
                ++end;
            const QString name = source.mid(column, end - column);
            if (knownUnqualified.contains(name) || allowed.contains(name))
                knownGapsFound = true;
            else
                findings << line;
            // The document's line and the mark under it are the warning's, whatever they say.
            i += 2;
            continue;
        }
        const bool warning = line.startsWith(QLatin1String("warning"), Qt::CaseInsensitive);
        if (warning && knownGap.match(line).hasMatch()) {
            knownGapsFound = true;
            continue;
        }
        if (warning || line.contains(QLatin1String("error"), Qt::CaseInsensitive) ||
            line.startsWith(QLatin1String("Failed")))
            findings << line;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    // qmllint fails a document with any warning, even one of the known gaps.
    QVERIFY2(lint.exitCode() == 0 || knownGapsFound, qPrintable(output));
}

void TestQmlLint::typeDataBesideTheSourcesIsCurrent() {
    // A plain `qmllint -U` run at the top of the sources reads the type data it finds there,
    // so that it knows the native module as well. KELVARA_WRITE_TYPE_DATA=1 writes it anew
    // (make lint-types).
    const QString path = QStringLiteral(KELVARA_TYPE_DATA);
    if (qEnvironmentVariableIntValue("KELVARA_WRITE_TYPE_DATA") == 1)
        TestSupport::writeFile(path, types);
    QVERIFY2(TestSupport::readFile(path) == types,
             "kelvara.qmltypes is behind the registered types: run make lint-types");
}

KELVARA_TEST_MAIN(TestQmlLint)
#include "tst_qmllint.moc"
