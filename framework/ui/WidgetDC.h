#pragma once
// Device contexts of widgets. CPaintDC draws on a widget inside its paint
// event; CClientDC draws on it at any other time, through the widget's
// overlay (CDrawOverlay), where its primitives appear when it is destroyed.
#include "framework/DC.h"
#include "framework/DCRecorder.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPainter;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(QWidget* widget);
    ~CPaintDC() override;

private:
    std::unique_ptr<QPainter> m_painter;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(QWidget* widget);
    ~CClientDC() override;

private:
    QPointer<QWidget> m_widget;
    CDCRecorder m_recorder;
};
