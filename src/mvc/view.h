// Calls on a view that the engines make: by name, or the view's own body
// when the view's class keeps Qon\Mvc\View's method.
#pragma once

#include "support/qon.h"

namespace qon {

// $view->getContent()
Value view_get_content(const Value& view);
// $view->load(path, data) and $view->partial(path, data)
Value view_load(const Value& view, zend_string* path, const Value& data);
Value view_partial(const Value& view, zend_string* path, const Value& data);

}  // namespace qon
