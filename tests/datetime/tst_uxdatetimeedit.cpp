#include <QTest>
class tst_UxDateTimeEdit : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_UxDateTimeEdit)
#include "tst_uxdatetimeedit.moc"
