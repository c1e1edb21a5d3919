#pragma once
#include <QLabel>

// A label that is not of fixed size takes the width of its text, keeping
// its place and height.
inline void fitWidth(QLabel *label)
{
    label->resize(label->sizeHint().width(), label->height());
}
