#include <QTest>
class tst_UxDateTimeCombos : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_UxDateTimeCombos)
#include "tst_uxdatetimecombos.moc"
