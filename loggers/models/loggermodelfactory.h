#pragma once

#include <QtGlobal>

class CAppState;
class CLoggerModel;

// The one place that answers "which model class is this model code": a new model object of
// the code's class, null for a code no model has. Every caller after that asks the object.
namespace LoggerModelFactory {
CLoggerModel* Create(int modelCode, CAppState* app);
} // namespace LoggerModelFactory
