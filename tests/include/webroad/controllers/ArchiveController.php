<?php
namespace Controllers;

class ArchiveController extends \Qon\Mvc\Controller
{
    // The optional segments arrive only when the path has them.
    public function showAction($year, $month = "all", $day = "all")
    {
        $this->view->set("title", "Archive");
        $this->view->set("when", "$year / $month / $day");
    }
}
