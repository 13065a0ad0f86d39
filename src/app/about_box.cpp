/*
 * Builds the about dialog: a standard computer icon on the left and, to its right, five
 * word-wrapped labels with the product name, version, notice, license and description taken from
 * kx9_version.h, above an OK button that accepts the dialog.
 */
#include "app/about_box.h"

#include "kx9_version.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace kx9 {

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(tr("バージョン情報"));
    auto *lay = new QGridLayout(this);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    // The icon spans rows 0 to 4, one row per label, so the labels stack beside it.
    lay->addWidget(icon, 0, 0, 5, 1, Qt::AlignTop);
    const struct {
        const char *name;
        QString text;
    } labels[] = {
        {"ProductName", QString::fromUtf8(KX9_PRODUCT_NAME)},
        {"Version", QStringLiteral("     Version ") + QString::fromUtf8(KX9_VERSION)},
        {"Copyright", QString::fromUtf8(KX9_NOTICE)},
        {"License", QString::fromUtf8(KX9_LICENSE)},
        {"Comments", QString::fromUtf8(KX9_DESCRIPTION)},
    };
    int row = 0;
    for (const auto &l : labels) {
        auto *label = new QLabel(l.text, this);
        label->setObjectName(QLatin1String(l.name));
        label->setWordWrap(true);
        lay->addWidget(label, row++, 1);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    // After the loop row is 5, so the button goes under the last label and spans both columns.
    lay->addWidget(ok, row, 0, 1, 2, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kx9
