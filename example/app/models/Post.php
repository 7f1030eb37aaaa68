<?php
namespace App\Models;

// A post: a row of the SQLite table "post".
class Post extends \Qon\Mvc\Model
{
    protected $fields = ["id", "title", "body"];
}
