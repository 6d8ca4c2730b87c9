// Starts the real main window as the application does and reports, once the list shows, what
// it measures: the screen's ratio, the window's size, its picture in device pixels, the
// interface's length unit and the drawn extent of the menu icon and of the first row's arrow
// in device pixels. The high-DPI test runs it on screens of several densities and compares.
#include "modelstations.h"
#include "startup.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

// The first visible item of that name in the window's visual tree: list rows are not in the
// object tree.
QQuickItem *findVisible(QQuickItem *root, const QString &name) {
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name && item->isVisible() && item->mapToScene({}).y() >= 0)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// The box of the pixels within the item's area that differ from the area's corner: what is
// drawn there, in device pixels.
QRect drawnExtent(const QImage &picture, const QQuickItem *item, double ratio) {
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area =
        QRect(QPoint(int(scene.left() * ratio), int(scene.top() * ratio)),
              QPoint(int(scene.right() * ratio) - 1, int(scene.bottom() * ratio) - 1))
            .intersected(picture.rect());
    const QRgb background = picture.pixel(area.topLeft());
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int difference = qAbs(qRed(pixel) - qRed(background)) +
                                   qAbs(qGreen(pixel) - qGreen(background)) +
                                   qAbs(qBlue(pixel) - qBlue(background));
            if (difference > 24)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

double evaluate(QObject *root, const QString &statement) {
    QQmlExpression expression(qmlContext(root), root, statement);
    return expression.evaluate().toDouble();
}

} // namespace

int main(int argc, char *argv[]) {
    configureApplication();
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *model = window->findChild<ModelStations *>(QStringLiteral("modelStations"));
    // The same rows whenever the test runs.
    model->setFixedTime(QDateTime(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC));
    model->updateModel(QString(), false);

    QTimer poll;
    int attempts = 0;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        QQuickItem *arrow = findVisible(window->contentItem(), QStringLiteral("rowArrow"));
        QQuickItem *menu = findVisible(window->contentItem(), QStringLiteral("menuButton"));
        if ((!arrow || !menu || model->rowCount() == 0) && ++attempts < 100)
            return;
        poll.stop();
        if (!arrow || !menu) {
            QCoreApplication::exit(1);
            return;
        }
        const QImage picture = window->grabWindow();
        const double ratio = window->effectiveDevicePixelRatio();
        const QRect menuIcon = drawnExtent(picture, menu, ratio);
        const QRect arrowIcon = drawnExtent(picture, arrow, ratio);
        std::printf("ratio %.17g\nwindow %d %d\npicture %d %d\nunit %.17g\nmenuIcon %d %d\n"
                    "arrowIcon %d %d\n",
                    ratio, window->width(), window->height(), picture.width(), picture.height(),
                    evaluate(window, QStringLiteral("Style.dpi")), menuIcon.width(),
                    menuIcon.height(), arrowIcon.width(), arrowIcon.height());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    poll.start(50);
    return QGuiApplication::exec();
}
