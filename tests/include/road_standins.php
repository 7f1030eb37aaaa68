<?php
// Stand-ins for the router and the view of the web road: they record what
// the front controller asks of them, so tests see the calls and arguments.

class StandinLog {
    public static $lines = [];
    public static function add(string $line) { self::$lines[] = $line; }
    public static function take(): string { $out = implode("\n", self::$lines); self::$lines = []; return $out; }
}

function standin_show($v) {
    if (is_object($v)) return get_class($v);
    return str_replace("\n", "", var_export($v, true));
}

// Returns the route (or response) it was given for every URI.
class StandinRouter {
    public $result;
    public function __construct($result = null) { $this->result = $result; }
    public function handle($method = null, $uri = null) {
        StandinLog::add("router.handle(" . standin_show($method) . ", " . standin_show($uri) . ")");
        return $this->result;
    }
}

// A view over Qon\Arr's variables: render() returns the file and variables
// as text, or null for the file "missing" while silent.
class StandinView extends Qon\Arr {
    public $content = null, $file = null, $silent = false, $mainView = "index";
    public function getContent() { return $this->content; }
    public function setContent($content) { StandinLog::add("view.setContent(" . standin_show($content) . ")"); $this->content = $content; return $this; }
    public function getFile() { return $this->file; }
    public function setFile($file) { StandinLog::add("view.setFile(" . standin_show($file) . ")"); $this->file = $file; return $this; }
    public function setSilent($silent) { StandinLog::add("view.setSilent(" . standin_show($silent) . ")"); $this->silent = $silent; return $this; }
    public function getMainView() { return $this->mainView; }
    public function render($file = null, $data = null) {
        $file = $file ?? $this->file;
        if (basename($file) === "missing") {
            if ($this->silent) return null;
            throw new Qon\Exception(["The requested view %s could not be found", $file]);
        }
        return "<$file " . json_encode($this->toArray()) . ">";
    }
    public function layout($file = null, $data = null) {
        return "[layouts/" . ($file ?: $this->mainView) . ": " . $this->content . "]";
    }
}
