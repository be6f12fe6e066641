#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The script sections of the data file: each section's name and its blocks (by Unicode block
// name) in the order the character selector lists them.
struct Section
{
    QString name;
    QStringList blocks;
};

const QList<Section> &sectionAssignment();
