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

// The steps of rendering a handler's view (Qon\Mvc\App): $view->getFile(),
// getMainView(), count(), render() and layout(name), and the setters (their
// result, the view, is dropped).
Value view_get_file(const Value& view);
Value view_get_main_view(const Value& view);
Value view_count(const Value& view);
Value view_render(const Value& view);
Value view_layout(const Value& view, const Value& name);
void view_set_file(const Value& view, const Value& file);
void view_set_silent(const Value& view, const Value& silent);
void view_set_content(const Value& view, const Value& content);
void view_merge(const Value& view, const Value& data);

}  // namespace qon
